// A drop-down list of the application root's countries, each with its flag and
// its name in the current language (the code is the term). Choosing a country
// always raises the event, the one already chosen too.
#pragma once

#include <string>
#include <vector>

#include "core/scene_records.h"
#include "engine/core/event.h"
#include "ui_kit/select_box_base.h"

namespace engine {
class Image;
}

namespace game {

class SelectBoxOption;

class CountrySelectBox : public SelectBoxBase {
 public:
  std::string value;  // the chosen country's code
  SelectBoxOption* currentOption = nullptr;
  engine::Image* flag = nullptr;
  std::vector<SelectBoxOption*> selectBoxOptions;
  engine::Event<const std::string&> eventListener;

  // Every time the box is enabled: builds the rows the first time, re-translates them later.
  void Init() override;
  void setValue(const std::string& newValue);
  void optionSelected(SelectBoxOption* selectedOption) override;
  const std::string& selectedValue() const override { return value; }
  // The first country of the table with this code, or null.
  static const CountryInfo* getCountryDataFromCode(const std::string& code);

  void onEnable() override { Init(); }

  // A box under `parent` ("label", "flag", "bg", "list/mask/contents"), centred at `pos`.
  static CountrySelectBox* build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                 engine::Vector2 size);

 private:
  void showChoice();
};

}  // namespace game
