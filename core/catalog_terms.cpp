/*
 * Looks the term up anew on each call, keeping no copy.
 */
#include "core/catalog_terms.h"

#include "engine/i18n/localization.h"

namespace game {

std::string catalogTermText(const std::string& term) { return engine::Localization::get(term); }

}  // namespace game
