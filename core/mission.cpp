/*
 * Builds a mission from one table row and turns its title template into the text shown. Rules are
 * parsed before the title is translated, because the translation fills its placeholders from them.
 * The finished and collected flags are not held in the object; their accessors go straight to the
 * store under keys made from the id.
 */
#include "core/mission.h"

#include <utility>

#include <fmt/format.h>

#include "core/catalog_terms.h"
#include "engine/store/key_value_store.h"

namespace game {

namespace {

// Resumes after the inserted text, so a replacement that contains the searched text is not
// expanded again. An empty search text would match everywhere without end.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// Members initialise in declaration order with fallbackTitle_ last, so title copies the argument
// before it is moved away.
Mission::Mission(int id_, MissionType type_, MapType mapType_, std::string fallbackTitle, MissionPrizeType prizeType_,
                 int prizeValue_, const std::string& rulesText)
    : id(id_), type(type_), mapType(mapType_), title(fallbackTitle), prizeType(prizeType_), prizeValue(prizeValue_),
      fallbackTitle_(std::move(fallbackTitle)) {
  rules.ParseRules(rulesText);
  TranslateTitle();
}

std::string Mission::titleTerm() const { return "mission" + std::to_string(static_cast<int>(type)); }

void Mission::TranslateTitle() {
  std::string text = catalogTermText(titleTerm());
  if (text.empty()) text = fallbackTitle_;
  // The doubled braces print as single ones: rule type 5 with value 3 searches for "{5}" and turns
  // "Ride {5} km" into "Ride 3 km".
  for (const auto& [ruleType, value] : rules.GetRulesArray())
    replaceAll(text, fmt::format("{{{}}}", static_cast<int>(ruleType)), std::to_string(value));
  title = std::move(text);
}

bool Mission::isFinished() const { return engine::Prefs::getInt("missFinish" + std::to_string(id), 0) == 1; }
void Mission::setIsFinished(bool value) const { engine::Prefs::setInt("missFinish" + std::to_string(id), value ? 1 : 0); }
bool Mission::isCollected() const { return engine::Prefs::getInt(collectedKey(id), 0) == 1; }
void Mission::setIsCollected(bool value) const { engine::Prefs::setInt(collectedKey(id), value ? 1 : 0); }

}  // namespace game
