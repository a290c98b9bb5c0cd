/*
 * Builds a row per option once, then keeps the value, the head's label and the current row in
 * step. Rows and head both get their words from showOn, which picks a raw text or a localisation
 * term by the prefix. Clicks and setValue meet in optionSelected, which raises the event only for
 * a changed value.
 */
#include "ui_kit/localized_select_box.h"

#include "engine/core/game_object.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_kit/select_list_resize_notifier.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

std::string LocalizedSelectBox::rawText(const std::string& v) const {
  // An empty text counts as none, so the value itself is shown rather than a blank row.
  auto it = optionTexts.find(v);
  return it != optionTexts.end() && !it->second.empty() ? it->second : v;
}

// A raw value as its text, else the term <prefix>_<value>, kept on the current language.
void LocalizedSelectBox::showOn(engine::Text* text, const std::string& v) const {
  if (!text) return;
  auto* term = text->gameObject()->getComponent<engine::LocalizedText>();
  if (localizationPrefix.empty()) {
    // Clears a term set under an earlier prefix before the raw text is written.
    if (term) term->setTerm("");
    text->setText(rawText(v));
    return;
  }
  if (!term) term = text->gameObject()->addComponent<engine::LocalizedText>();
  // With the prefix "quality", the value "high" becomes the term "quality_high".
  term->setTerm(localizationPrefix + "_" + v);
}

void LocalizedSelectBox::Init() {
  // A set label means the rows are built, so options added after that get no row.
  if (label || !findParts("contents")) return;
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    GameObject* row = addRow(option, i);
    auto* rowOption = row->addComponent<LocalizedSelectBoxOption>();
    rowOption->parentSelectBox = this;
    rowOption->value = option;
    if (auto* text = row->find("label")) showOn(text->getComponent<engine::Text>(), option);
    if (option == value) currentOption = rowOption;
    selectBoxOptions.push_back(rowOption);
  }
  finishRows(options.size());
  // The initial value is shown without an event; one that matches no option leaves the label as it
  // was.
  if (currentOption) showOn(label, currentOption->value);
  list->setActive(false);
}

void LocalizedSelectBox::setValue(const std::string& newValue) {
  // The box may have woken without options, so the rows may still have to be built before the
  // search.
  Init();
  for (auto* option : selectBoxOptions)
    if (option->value == newValue) {
      optionSelected(option);
      return;
    }
}

void LocalizedSelectBox::optionSelected(SelectBoxOption* selectedOption) {
  // The cast gives null for a null pointer and for a row of another kind, and both are ignored.
  auto* option = dynamic_cast<LocalizedSelectBoxOption*>(selectedOption);
  if (!option) return;
  if (isOpen) close();
  // Compares values, not rows, so a second row with the same value changes nothing either. The
  // list has already closed by here.
  if (currentOption && currentOption->value == option->value) return;
  value = option->value;
  showOn(label, value);
  eventListener.raise(value);
  currentOption = option;
}

LocalizedSelectBox* LocalizedSelectBox::build(GameObject* parent, const std::string& name, engine::Vector2 pos,
                                              engine::Vector2 size) {
  GameObject* go = buildFrame(parent, name, pos, size);
  auto* box = go->addComponent<LocalizedSelectBox>();
  UiBuild::label(go, "label", "", 24, TextAnchor::MiddleLeft, Color::white(), true, false, 16);
  auto* contents = uiStretched("contents", go->find("list"));
  contents->addComponent<SelectListResizeNotifier>()->parentSelectBox = box;
  box->listItem = [](GameObject* rows) {
    GameObject* row = buildRow(rows);
    UiBuild::label(row, "label", "", 24, TextAnchor::MiddleLeft, Color::white(), false, false, 16);
    return row;
  };
  // The options are still empty at this point, so awake builds no rows; the caller fills them
  // before first use.
  go->setActive(true);
  return box;
}

}  // namespace game
