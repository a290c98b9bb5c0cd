// Term tables per language. assets/i18n/<code>.json holds a flat object
// {"term": "text"}; every assets/i18n/<code>/*.json is merged over it, so each
// part of the game keeps its terms in its own file. The current language is
// persisted in the store under "language".
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Localization {
 public:
  static constexpr const char* kPrefsKey = "language";
  static constexpr const char* kDefaultLanguage = "en";

  // Raised with the new code after the current language changed.
  static inline Event<const std::string&> languageChanged;

  static std::string language();
  // Switches and persists; an unknown code (no table) is logged and ignored.
  static bool setLanguage(const std::string& code);
  // The text of a term in the current language, or in `code` without switching.
  // A missing term gives "" and a debug line.
  static std::string get(const std::string& term);
  static std::string get(const std::string& term, const std::string& code);
  static bool has(const std::string& term, const std::string& code);
  // Codes that have a table, sorted.
  static std::vector<std::string> languages();

  // Folder of the tables (AssetPaths' i18n by default); tests point it elsewhere.
  static void setFolder(const std::string& folder);
  static std::string folder();
  // Drops the loaded tables; they load again on the next lookup.
  static void reload();
};

}  // namespace engine
