// The shipped term tables: German carries every term of English, with the same
// placeholders, so no text of the game shows blank or loses its figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/catalog_loader.h"

namespace fs = std::filesystem;

namespace {

// <code>.json, then every <code>/*.json over it in name order, as the game merges them.
std::map<std::string, std::string> table(const std::string& code) {
  const fs::path root = fs::path(game::CatalogLoader::assetRoot()) / "i18n";
  std::vector<fs::path> files{root / (code + ".json")};
  std::vector<fs::path> parts;
  for (const auto& e : fs::directory_iterator(root / code)) parts.push_back(e.path());
  std::sort(parts.begin(), parts.end());
  files.insert(files.end(), parts.begin(), parts.end());
  std::map<std::string, std::string> terms;
  for (const auto& f : files) {
    std::ifstream in(f);
    const auto json = nlohmann::json::parse(in);
    for (auto it = json.begin(); it != json.end(); ++it) terms[it.key()] = it.value().get<std::string>();
  }
  return terms;
}

// "{7}", "%1", "(.)", "[name]": what the game fills in; "*" between two lines
// and "<"...">" round a highlight: what it lays out.
std::multiset<std::string> placeholders(const std::string& text) {
  static const std::regex mark(R"(\{\d+\}|%\d|\(\.\)|\[\w+\]|\*|<|>)");
  std::multiset<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) out.insert(it->str());
  return out;
}

TEST(TermTables, GermanCarriesEveryEnglishTermWithItsPlaceholders) {
  const auto english = table("en"), german = table("de");
  ASSERT_GT(english.size(), 100u);
  for (const auto& [term, text] : english) {
    SCOPED_TRACE(term);
    auto it = german.find(term);
    ASSERT_NE(it, german.end()) << "no German text";
    EXPECT_FALSE(it->second.empty());
    EXPECT_EQ(placeholders(it->second), placeholders(text));
  }
  for (const auto& [term, text] : german) EXPECT_TRUE(english.count(term)) << term << ": German only";
  EXPECT_EQ(english.at("nativelanguages"), "English");
  EXPECT_EQ(german.at("nativelanguages"), "Deutsch");
}

}  // namespace
