/*
 * Looks terms up in per-language tables that are read from disk on first use and then cached.
 * Lookups and language switches go through table(), which loads a language or reports that it has
 * none. The current language is not cached here: it is read from Prefs on each call, so a switch
 * takes effect with the next lookup.
 */
#include "engine/i18n/localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
using Table = std::unordered_map<std::string, std::string>;

struct State {
  std::string folder;  // empty: the assets folder
  std::map<std::string, Table> tables;
};
State g_state;
const bool registered = ProcessState::add("Localization", [] {
  g_state = State{};
  Localization::languageChanged.clear();
});

// Codes become file and folder names, so dots and separators are refused: "pt-BR" passes, "a/b"
// does not. The limit is 16 characters.
bool validCode(const std::string& code) {
  return !code.empty() && code.size() <= 16 &&
         std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; });
}

void mergeFile(const fs::path& file, Table& into) {
  std::ifstream in(file);
  if (!in) {
    log::warn("Localization: cannot read {}", file.string());
    return;
  }
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log::error("Localization: {} is not a JSON object of terms; skipped", file.string());
    return;
  }
  for (auto& [term, value] : j.items()) {
    if (!value.is_string()) {
      log::warn("Localization: term '{}' in {} is not a string; skipped", term, file.string());
      continue;
    }
    // Assignment lets a later file override a term from an earlier one.
    into[term] = value.get<std::string>();
  }
}

// The pointer stays valid while other languages load, since std::map does not move its elements,
// but reload() and setFolder() end its life. A language with nothing on disk is not remembered, so
// the disk is checked again next time. A file that fails to parse still leaves a cached, empty
// table.
const Table* table(const std::string& code) {
  if (!validCode(code)) return nullptr;
  if (auto it = g_state.tables.find(code); it != g_state.tables.end()) return &it->second;
  fs::path dir = Localization::folder();
  // The error_code overloads report file system trouble as false or an empty listing instead of
  // throwing.
  std::error_code ec;
  fs::path main = dir / (code + ".json");
  fs::path parts = dir / code;
  bool hasMain = fs::is_regular_file(main, ec), hasParts = fs::is_directory(parts, ec);
  if (!hasMain && !hasParts) return nullptr;
  Table t;
  if (hasMain) mergeFile(main, t);
  if (hasParts) {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(parts, ec))
      if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());  // a stable merge order whatever the file system lists
    for (auto& f : files) mergeFile(f, t);
  }
  return &(g_state.tables[code] = std::move(t));
}
}  // namespace

std::string Localization::folder() { return g_state.folder.empty() ? AssetPaths::path("i18n") : g_state.folder; }

// Cached tables came from the previous folder, so they are dropped as well.
void Localization::setFolder(const std::string& folder) {
  g_state.folder = folder;
  reload();
}

void Localization::reload() { g_state.tables.clear(); }

std::string Localization::language() {
  std::string code = Prefs::getString(kPrefsKey, kDefaultLanguage);
  // A stored code of invalid form falls back to the default; whether a table exists is not checked
  // here.
  return validCode(code) ? code : kDefaultLanguage;
}

bool Localization::setLanguage(const std::string& code) {
  if (!table(code)) {
    log::warn("Localization: no term table for language '{}'", code);
    return false;
  }
  // Without a stored key, choosing the default "en" goes on to store it, but raises no event
  // because the language stays the same.
  if (code == language() && Prefs::hasKey(kPrefsKey)) return true;
  bool changed = code != language();
  // Stored before the event, so listeners that call get() already read the new language.
  Prefs::setString(kPrefsKey, code);
  if (changed) languageChanged.raise(code);
  return true;
}

std::string Localization::get(const std::string& term) { return get(term, language()); }

std::string Localization::get(const std::string& term, const std::string& code) {
  if (const Table* t = table(code)) {
    if (auto it = t->find(term); it != t->end()) return it->second;
    log::debug("Localization: no term '{}' in '{}'", term, code);
  } else {
    log::debug("Localization: no table for '{}' (term '{}')", code, term);
  }
  return {};
}

bool Localization::has(const std::string& term, const std::string& code) {
  const Table* t = table(code);
  return t && t->count(term) > 0;
}

std::vector<std::string> Localization::languages() {
  // The set sorts the codes and merges "en.json" and the folder "en" into one entry.
  std::set<std::string> codes;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder(), ec)) {
    std::string stem = e.path().stem().string();
    if ((e.is_regular_file() && e.path().extension() == ".json") || e.is_directory())
      if (validCode(stem)) codes.insert(stem);
  }
  return {codes.begin(), codes.end()};
}

}  // namespace engine
