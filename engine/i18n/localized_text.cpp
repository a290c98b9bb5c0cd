/*
 * Writes the translated term into the sibling Text on enable, on a term change and on each
 * language change.
 */
#include "engine/i18n/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::setTerm(const std::string& term) {
  term_ = term;
  // A disabled component only stores the term; onEnable shows it later.
  if (isActiveAndEnabled()) refresh();
}

void LocalizedText::refresh() {
  if (Text* text = getComponent<Text>()) text->setText(Localization::get(term_));
}

void LocalizedText::onEnable() {
  refresh();
  sub_ = Localization::languageChanged.subscribe([this](const std::string&) { refresh(); });
}

void LocalizedText::onDisable() { sub_.reset(); }

}  // namespace engine
