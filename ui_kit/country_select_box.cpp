/*
 * Builds one row per country, each with its flag and translated name, and keeps the chosen code,
 * the current row and the head's label in step. The first Init makes the rows and restores a
 * preset value silently. Later ones translate the rows again and pass the value through setValue
 * and optionSelected, so enabling the box again raises the event for a choice already made. A
 * click on a row and a call to setValue end in the same optionSelected.
 */
#include "ui_kit/country_select_box.h"

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_kit/select_box_option.h"
#include "ui_kit/select_box_resize_notifier.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

namespace {

// A null country hides the flag object and leaves its old sprite alone; a null image is ignored,
// so a box without a flag still works.
void showFlag(engine::Image* image, const CountryInfo* country) {
  if (!image) return;
  image->gameObject()->setActive(country != nullptr);
  if (country) image->setSprite(country->flag);
}

engine::Text* rowLabel(GameObject* row) {
  auto* go = row->find("label");
  return go ? go->getComponent<engine::Text>() : nullptr;
}

}  // namespace

// Gives null without an application root too, so callers treat that like an unknown code.
const CountryInfo* CountrySelectBox::getCountryDataFromCode(const std::string& code) {
  auto* root = GameRoot::instance();
  return root ? root->getCountryFromCode(code) : nullptr;
}

void CountrySelectBox::Init() {
  // The label doubles as the mark that the rows exist: null means build, set means refresh. When
  // the parts are not found nothing is built.
  if (!label) {
    if (!findParts("mask/contents")) return;
    if (auto* go = gameObject()->find("flag")) flag = go->getComponent<engine::Image>();
    const auto* root = GameRoot::instance();
    // Stands in for the table when there is no root, giving a box with no rows. It is declared
    // outside the loop because countries may refer to it.
    const std::vector<CountryInfo> none;
    const auto& countries = root ? root->countries : none;
    for (size_t i = 0; i < countries.size(); ++i) {
      const CountryInfo& c = countries[i];
      GameObject* row = addRow(c.code, i);
      if (auto* text = rowLabel(row)) text->setText(engine::Localization::get(c.code));
      if (auto* f = row->find("flag"))
        if (auto* image = f->getComponent<engine::Image>()) image->setSprite(c.flag);
      auto* option = row->addComponent<SelectBoxOption>();
      option->parentSelectBox = this;
      option->value = c.code;
      // Only the pointer is set here, not the event raised, so a value given before the first
      // build shows up without notifying listeners.
      if (c.code == value) currentOption = option;
      selectBoxOptions.push_back(option);
    }
    finishRows(countries.size());
    list->setActive(false);
    // Fills the head from the restored row, or with the invitation when no row matched.
    showChoice();
    return;
  }
  for (auto* option : selectBoxOptions) {
    if (auto* text = rowLabel(option->gameObject())) text->setText(engine::Localization::get(option->value));
    if (option->value == value) currentOption = option;
  }
  // The label is set by now, so setValue does not call back into Init. A match rewrites the head
  // in the new language and raises the event.
  setValue(value);
  // With no choice made setValue finds no row, so the invitation has to be translated here.
  if (!currentOption) showChoice();
}

// Selects the first row with this code as a click would. An unknown code leaves the value, the
// head and the listeners untouched.
void CountrySelectBox::setValue(const std::string& newValue) {
  if (!label) Init();
  for (auto* option : selectBoxOptions)
    if (option->value == newValue) {
      optionSelected(option);
      return;
    }
}

void CountrySelectBox::optionSelected(SelectBoxOption* option) {
  if (!option) return;
  // The list closes and both fields change before the event, so a listener that reads the box sees
  // the finished choice.
  if (isOpen) close();
  value = option->value;
  currentOption = option;
  showChoice();
  eventListener.raise(value);
}

// The chosen country's name and flag; with none chosen, the invitation to choose.
void CountrySelectBox::showChoice() {
  if (!label) return;
  const CountryInfo* country = currentOption ? getCountryDataFromCode(currentOption->value) : nullptr;
  label->setText(engine::Localization::get(country ? country->code : "choosecountry"));
  showFlag(flag, country);
  // Without a flag the words take its place.
  auto* rt = engine::RectTransform::of(label->gameObject());
  // The words start at 80 beside a shown flag and at 20 without one; the height is kept.
  rt->setAnchoredPosition({country && flag ? 80.0f : 20.0f, rt->anchoredPosition().y});
}

CountrySelectBox* CountrySelectBox::build(GameObject* parent, const std::string& name, engine::Vector2 pos,
                                          engine::Vector2 size) {
  GameObject* go = buildFrame(parent, name, pos, size);
  auto* box = go->addComponent<CountrySelectBox>();
  uiImage(uiNode("flag", go, {0, 0.5f}, {40, 0}, {48, 32}), "square")->raycastTarget = false;
  uiText(uiNode("label", go, {0, 0.5f}, {80, 0}, {size.x - 120, size.y}, {0, 0.5f}), "", 24, TextAnchor::MiddleLeft,
         Color::white(), true);
  auto* mask = uiStretched("mask", go->find("list"));
  uiImage(mask, "square", Color::clear());  // takes the drags that scroll the list
  mask->addComponent<engine::RectMask2D>();
  auto* scroll = mask->addComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  auto* contents = uiStretched("contents", mask);
  scroll->content = engine::RectTransform::of(contents);
  scroll->viewport = engine::RectTransform::of(mask);
  contents->addComponent<SelectBoxResizeNotifier>()->parentSelectBox = box;
  // The row recipe. Init looks up "flag" and "label" by these names to fill them, so renaming one
  // here leaves it blank.
  box->listItem = [](GameObject* rows) {
    GameObject* row = buildRow(rows);
    uiImage(uiNode("flag", row, {0, 0.5f}, {40, 0}, {48, 32}), "square")->raycastTarget = false;
    uiText(uiNode("label", row, {0, 0.5f}, {80, 0}, {360, CountrySelectBox::kRowHeight}, {0, 0.5f}), "", 24,
           TextAnchor::MiddleLeft, Color::white(), false);
    return row;
  };
  // Enabling runs Init, which needs the label, the list and the row recipe, so this stays last.
  go->setActive(true);
  return box;
}

}  // namespace game
