// The catalogues' one door to translated texts: the current language's text of
// a term, empty when it has none. Until the game's localisation is wired in it
// reads the English tables of assets/i18n/en/.
#pragma once

#include <functional>
#include <string>

namespace game {

std::string catalogTermText(const std::string& term);

// Replaces where texts come from (nullptr goes back to the English tables).
void setCatalogTermSource(std::function<std::string(const std::string&)> source);

}  // namespace game
