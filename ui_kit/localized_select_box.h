// A drop-down list of string values, each shown raw, by a text given for it,
// or through the localisation term <prefix>_<value>. Choosing the value
// already selected raises nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "ui_kit/select_box_base.h"
#include "ui_kit/select_box_option.h"

namespace game {

class LocalizedSelectBox;

// One row of the list; its parent is the LocalizedSelectBox.
class LocalizedSelectBoxOption : public SelectBoxOption {};

class LocalizedSelectBox : public SelectBoxBase {
 public:
  LocalizedSelectBoxOption* currentOption = nullptr;
  std::vector<std::string> options;  // set before first use
  // Shown in place of a raw value (an empty prefix): a language's own name for its code.
  std::map<std::string, std::string> optionTexts;
  std::string localizationPrefix;  // empty: values shown raw
  std::string value;               // the selection; its first value is the initial one
  std::vector<LocalizedSelectBoxOption*> selectBoxOptions;
  engine::Event<const std::string&> eventListener;

  // Once: builds the rows (later calls return at once).
  void Init() override;
  // Selects the first row with this value, as a click would; no such row changes nothing.
  void setValue(const std::string& newValue);
  void optionSelected(SelectBoxOption* selectedOption) override;
  const std::string& selectedValue() const override { return value; }

  // A box woken before its owner gave it options builds its rows at first use.
  void awake() override {
    if (!options.empty()) Init();
  }

  // A box under `parent` (its "label", "bg", "list" and "list/contents"), centred at `pos`.
  static LocalizedSelectBox* build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                   engine::Vector2 size);

 private:
  std::string rawText(const std::string& v) const;
  void showOn(engine::Text* text, const std::string& v) const;
};

}  // namespace game
