// What the two drop-down lists share (the language and option lists, the
// country list): a box showing the choice, and the list it opens. A click on
// the box opens the list, or closes it when open; opening lays a backdrop over
// the whole canvas (a click on it closes the list) and moves the list under the
// nearest canvas, so it draws over everything and nothing clips it. There the
// list is named after its box ("<box>Options"), so each one has its own path.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "ui_kit/select_box_parent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SelectBoxBase : public engine::Component, public engine::PointerHandler, public SelectBoxParent {
 public:
  using RowBuilder = std::function<engine::GameObject*(engine::GameObject* contents)>;

  float maxHeight = 288;  // greatest height of the open list
  RowBuilder listItem;    // builds one row (a "label" text child; the country list's also a "flag")
  engine::Text* label = nullptr;
  engine::GameObject* bg = nullptr;
  engine::GameObject* list = nullptr;
  engine::GameObject* listContents = nullptr;
  bool isOpen = false;

  virtual void Init() = 0;
  // The value of the chosen row (its row's name).
  virtual const std::string& selectedValue() const = 0;
  void close();
  void resizeContents() override;
  engine::GameObject* findCanvasParent() const;

  int pointerEvents() const override { return engine::kPointerClick; }
  void onPointerClick(const engine::PointerEventData&) override;
  void onDestroy() override;

  static constexpr float kRowHeight = 52;

 protected:
  // Finds "label", "bg", "list" and the rows' parent under the list; false (nothing kept) when one is missing.
  bool findParts(const std::string& contentsPath);
  // A row from `listItem`, named `name`, placed as row `index` of the contents.
  engine::GameObject* addRow(const std::string& name, size_t index);
  // Rows laid out: the contents as tall as they are.
  void finishRows(size_t count);
  // The look both lists share, for their builders: the box (inactive, to wake
  // once its parts are there) with its arrow, its backdrop and its list, and a row.
  static engine::GameObject* buildFrame(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                        engine::Vector2 size);
  static engine::GameObject* buildRow(engine::GameObject* rows);

 private:
  void open();
  void placeList();
  engine::Weak<engine::GameObject> movedList_, movedBg_;
};

}  // namespace game
