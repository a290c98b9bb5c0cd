// The catalogues' one door to translated texts: the current language's text of
// a term, empty when it has none.
#pragma once

#include <string>

namespace game {

std::string catalogTermText(const std::string& term);

}  // namespace game
