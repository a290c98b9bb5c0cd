#include "core/catalog_terms.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "core/catalog_loader.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

namespace {

std::function<std::string(const std::string&)> source;
const bool registered = engine::ProcessState::add("CatalogTerms", [] { source = nullptr; });

const std::map<std::string, std::string>& englishTable() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> out;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(CatalogLoader::assetRoot()) / "i18n" / "en";
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      auto json = nlohmann::json::parse(in, nullptr, false);
      if (!json.is_object()) {
        engine::log::error("{}: not a table of terms", entry.path().string());
        continue;
      }
      for (const auto& [key, value] : json.items())
        if (value.is_string()) out.emplace(key, value.get<std::string>());
    }
    return out;
  }();
  return table;
}

}  // namespace

std::string catalogTermText(const std::string& term) {
  (void)registered;
  if (source) return source(term);
  const auto& table = englishTable();
  auto it = table.find(term);
  return it == table.end() ? std::string() : it->second;
}

void setCatalogTermSource(std::function<std::string(const std::string&)> s) { source = std::move(s); }

}  // namespace game
