/*
 * Writes small language tables to a temporary folder and checks look-up, handling of bad files and
 * switching of the language. Localization is static state that SetUp points at the folder, and
 * each test starts in English. A switch stores the new code in the preferences and raises
 * languageChanged, and a LocalizedText then updates the Text beside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/i18n/localized_text.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A language is made of a main table, code.json, and optional part files in a folder named after
// the code.
class LocalizationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-i18n");
    write("en.json", R"({"play": "Play", "quit": "Quit"})");
    write("en/catalog.json", R"({"bike_1": "Bullet", "quit": "Leave"})");
    write("de.json", R"({"play": "Spielen", "bike_1": "Kugel"})");
    write("fr.json", R"({"play": "Jouer", )");  // cut off
    write("fr/menus.json", R"({"quit": "Quitter", "count": 3})");
    Localization::setFolder(dir);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(dir);
  }
  void write(const std::string& name, const std::string& text) {
    // An ofstream does not create missing folders, so the write would fail without this. The
    // temporary stream closes at the end of its statement, so the file is complete before anything
    // reads it.
    fs::create_directories(fs::path(dir + "/" + name).parent_path());
    std::ofstream(dir + "/" + name) << text;
  }
  std::string dir;
};

TEST_F(LocalizationTest, TablesMergeTheirPartsAndLookUpInAnyLanguage) {
  EXPECT_EQ(Localization::language(), "en");
  EXPECT_EQ(Localization::get("play"), "Play");
  EXPECT_EQ(Localization::get("bike_1"), "Bullet") << "from en/catalog.json";
  EXPECT_EQ(Localization::get("quit"), "Leave") << "a part overrides the main table";
  EXPECT_EQ(Localization::get("bike_1", "de"), "Kugel");
  EXPECT_EQ(Localization::language(), "en") << "looking up another language does not switch";
  // The list is sorted, and "fr" is in it although its main table can't be parsed.
  EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"de", "en", "fr"}));

  log::Capture capture;
  // The messages about missing terms are looked for at Debug level; the level is set back at the
  // end because it outlasts the test.
  log::setLevel(log::Level::Debug);
  EXPECT_EQ(Localization::get("nowhere"), "");
  // There is no fallback between languages: English has "quit", yet German gives an empty string.
  EXPECT_EQ(Localization::get("quit", "de"), "");
  EXPECT_TRUE(capture.contains("no term 'nowhere' in 'en'"));
  EXPECT_TRUE(capture.contains("no term 'quit' in 'de'"));
  log::setLevel(log::Level::Info);
}

TEST_F(LocalizationTest, BadFilesAreLoggedAndSkipped) {
  log::Capture capture;
  EXPECT_EQ(Localization::get("quit", "fr"), "Quitter") << "the good file still loads";
  EXPECT_EQ(Localization::get("play", "fr"), "");
  // A number is not accepted as a term, but only that entry is skipped; "quit" in the same file
  // still loads.
  EXPECT_EQ(Localization::get("count", "fr"), "");
  EXPECT_TRUE(capture.contains("fr.json is not a JSON object of terms"));
  EXPECT_TRUE(capture.contains("term 'count'"));
  EXPECT_FALSE(Localization::setLanguage("xx"));
  // A code containing a path is refused like an unknown one, and the current language stays.
  EXPECT_FALSE(Localization::setLanguage("../en"));
  EXPECT_EQ(Localization::language(), "en");
}

TEST_F(LocalizationTest, TheLanguageIsPersistedAndBoundTextsFollowIt) {
  auto* go = GameObject::create("label");
  auto* text = go->addComponent<Text>();
  go->addComponent<LocalizedText>("play");
  EXPECT_EQ(text->text(), "Play");
  std::vector<std::string> changes;
  auto sub = Localization::languageChanged.subscribe([&](const std::string& code) { changes.push_back(code); });

  EXPECT_TRUE(Localization::setLanguage("de"));
  // Choosing the current language again still returns true, so the result doesn't tell whether
  // anything changed.
  EXPECT_TRUE(Localization::setLanguage("de"));
  EXPECT_EQ(changes, (std::vector<std::string>{"de"})) << "raised on a change only";
  EXPECT_EQ(store.getString(Localization::kPrefsKey), "de");
  EXPECT_EQ(text->text(), "Spielen");

  go->setActive(false);
  // The label is inactive during this switch and must catch up when it is enabled, or it would
  // still read "Spielen".
  Localization::setLanguage("en");
  go->setActive(true);
  EXPECT_EQ(text->text(), "Play") << "refreshed when enabled again";
}

}  // namespace
