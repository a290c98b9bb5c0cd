// The scene's one modal message box: a title, a message and pooled buttons,
// each grey or yellow, each closing the box and then running its action. All
// modal questions and notices of the menus and the race go through it.
//
//   MessagePopup::display(title, message);               // opens at the end of the frame
//   MessagePopup::addButton(no, nullptr, MessageButtonColor::GRAY);
//   MessagePopup::addButton(yes, [] { ... }, MessageButtonColor::YELLOW);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

enum class MessageButtonColor { GRAY, YELLOW };

// One pooled button: its object, its background (which carries the Button) and its label.
struct MessagePopupButton {
  engine::GameObject* gameObject = nullptr;
  engine::Image* buttonSprite = nullptr;
  engine::Text* buttonLabel = nullptr;
};

class MessagePopup : public engine::Component {
 public:
  // The box set when it woke; while none is, the scene is searched and the result kept.
  static MessagePopup* instance();
  static bool isOpen();
  // Empties the box now and shows it with these texts at the end of the frame.
  static void display(const std::string& title, const std::string& message);
  // One more button after those shown; logged and skipped when the pool has none free.
  static void addButton(const std::string& text, std::function<void()> buttonDelegate, MessageButtonColor color);
  // Closes the box (cancelling a display still waiting) and returns the buttons to the pool.
  static void hide();

  // The box's own close control.
  void buttonCloseClicked();

  // Builds the box under parent (its own canvas, drawn over the scene's) and
  // registers it as the template "UI/MessagePopup".
  static engine::GameObject* build(engine::GameObject* parent = nullptr);
  static void registerTemplate();
  static constexpr const char* kTemplatePath = "UI/MessagePopup";
  static constexpr int kPoolSize = 3;

  engine::Text* titleLabel = nullptr;
  engine::Text* messageLabel = nullptr;
  const engine::Sprite* yellowSprite = nullptr;
  const engine::Sprite* graySprite = nullptr;
  std::vector<MessagePopupButton> usableButtons;
  std::vector<MessagePopupButton> activeButtons;
  engine::GameObject* container = nullptr;

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine showAtEndOfFrame(std::string title, std::string message);
  void show(const std::string& title, const std::string& message);
  engine::RoutineHandle pending_;
  std::vector<engine::Subscription> clicks_;
  engine::Subscription closeClick_;
};

}  // namespace game
