// The settings screen in the menu: each option stored as it is chosen, the
// quality's shader detail, the language list and switch, the reset question
// and the restore; drawn as a player sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/menu_sound_manager.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/quality_settings.h"
#include "engine/i18n/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_kit/toggle_switch.h"
#include "menus/settings_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/localized_select_box.h"
#include "ui_kit/message_popup.h"

using namespace game;

namespace {

// Works the settings screen through clicks in the menu scene and checks the value stored, the
// engine's state and what the screen then shows. openSettings() goes in by the main menu's button,
// and choose() opens a list and picks a row by its value. A choice is written as it is made, so
// the tests read the store straight after the click. Quality and language also reach beyond the
// screen, through static engine settings and events. The reset goes through a popup question
// before anything is cleared.
class SettingsScreenTest : public MenuSceneFixture {
 protected:
  // Localization is static and outlives a test, so the folder of made-up languages is dropped here
  // and the texts are read again before the scene is taken down.
  void TearDown() override {
    engine::Localization::setFolder("");
    engine::Localization::reload();
    MenuSceneFixture::TearDown();
  }
  void openSettings() {
    returningRider();
    open();
    step(2);
    click("Canvas/MainMenu/SettingsButton");
    // A failed assertion here leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(SettingsScreen::isOpen());
  }
  // Opens a list by its box and clicks one of its rows.
  void choose(const std::string& list, const std::string& value) {
    click(kBody + list);
    // The open list hangs directly on the Canvas, not in the settings box, and is named after its
    // box: "controlList" opens "controlListOptions".
    click("Canvas/" + list + "Options/contents/" + value);
  }
  std::string text(const std::string& path) { return at(path)->getComponent<engine::Text>()->text(); }
  SettingsScreen* screen() { return SettingsScreen::instance(); }
  static inline const std::string kBody = "Canvas/SettingsScreen/container/box/body/";
};

TEST_F(SettingsScreenTest, EachChoiceIsStoredUnderItsKeyAsItIsMade) {
  openSettings();
  click(kBody + "sfxToggle");
  click(kBody + "musicToggle");
  click(kBody + "speedUnitMPH");
  click(kBody + "trafficLeft");
  choose("controlList", "wheel");
  choose("accelerationList", "auto");
  choose("cameraList", "top");
  screen()->sensitivitySlider->setValue(8.5f);
  // The default of -1 tells a key that was never written from a stored 0, which is what several of
  // these choices write.
  EXPECT_FLOAT_EQ(store.getFloat("sfx", -1), 0.0f);
  EXPECT_FLOAT_EQ(store.getFloat("music", -1), 0.0f);
  // Each pair of unit and traffic buttons shares one key, named after the other choice, so picking
  // MPH or left stores 0.
  EXPECT_EQ(store.getInt("speedUnitKMH", -1), 0);
  EXPECT_EQ(store.getInt("trafficDirRight", -1), 0);
  EXPECT_EQ(store.getInt("controlMode", -1), 1);
  EXPECT_EQ(store.getInt("accelerationMode", -1), 1);
  EXPECT_EQ(store.getInt("cameraMode", -1), 0);
  EXPECT_FLOAT_EQ(store.getFloat("sensitivity", -1), 8.5f);

  // Closed and opened again, the controls show what is stored.
  click("Canvas/SettingsScreen/container/box/closeButton");
  EXPECT_FALSE(SettingsScreen::isOpen());
  // The unit is changed behind the closed screen, and the profile's caches are dropped so that it
  // reads the store again. The KMH button can then be on only if opening refreshes the controls.
  store.setInt("speedUnitKMH", 1);
  PlayerProfile::instance()->resetCaches();
  click("Canvas/MainMenu/SettingsButton");
  EXPECT_FALSE(screen()->sfxToggle->isChecked());
  EXPECT_TRUE(screen()->speedUnitKMHToggle->isOn());
  EXPECT_FALSE(screen()->speedUnitMPHToggle->isOn());
  EXPECT_EQ(screen()->controlList->value, "wheel");
  EXPECT_EQ(screen()->cameraList->value, "top");
}

TEST_F(SettingsScreenTest, QualitySetsTheShaderDetailOfItsLevelAndTheCurrentOneChangesNothing) {
  // Starts on high, so the first row chosen is a real change.
  store.setInt("qualityLevel", 2);
  openSettings();
  int raised = 0;
  auto sub = PlayerProfile::qualityChanged.subscribe([&](int) { ++raised; });
  struct Case {
    const char* value;
    int level, lod;
  };
  // High comes last because it is the starting level: chosen first, it would raise no event. Ultra
  // and high share the detail of 500, so only the level tells them apart.
  for (const Case& c : {Case{"low", 0, 200}, Case{"medium", 1, 250}, Case{"ultra", 3, 500}, Case{"high", 2, 500}}) {
    SCOPED_TRACE(c.value);
    choose("qualityList", c.value);
    EXPECT_EQ(store.getInt("qualityLevel", -1), c.level);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), c.level);
    EXPECT_EQ(engine::QualitySettings::globalMaximumLOD(), c.lod);
  }
  EXPECT_EQ(raised, 4);
  // The quality stored already: no event, nothing set.
  engine::QualitySettings::setGlobalMaximumLOD(123);
  screen()->qualityChanged("high");
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(engine::QualitySettings::globalMaximumLOD(), 123);
}

TEST_F(SettingsScreenTest, TheLanguageSwitchRetranslatesTheScreensAndTheMissions) {
  openSettings();
  // The options hold language codes, and nativeLanguages holds the names to show at the same
  // positions.
  EXPECT_EQ(screen()->languageList->options, (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(screen()->nativeLanguages, (std::vector<std::string>{"Deutsch", "English"}));
  EXPECT_EQ(screen()->languageList->value, "en");
  const Mission* first = MissionCatalog::instance()->GetMissionById(1);
  ASSERT_NE(first, nullptr);
  // The title is copied before the switch and the mission is looked up anew afterwards, so the
  // comparison does not hang on the old object staying as it was.
  const std::string english = first->title;
  choose("languageList", "de");
  EXPECT_EQ(engine::Localization::language(), "de");
  EXPECT_EQ(store.getString("language", ""), "de");
  EXPECT_EQ(text("Canvas/SettingsScreen/container/box/title"), "Einstellungen");
  EXPECT_EQ(text("Canvas/MainMenu/SettingsButton/label"), "Einstellungen");
  EXPECT_NE(MissionCatalog::instance()->GetMissionById(1)->title, english) << "the missions follow";
}

// Each language is listed by its own name, read without switching to it; two
// with one name, or one with none, stay apart by their codes.
TEST_F(SettingsScreenTest, LanguagesWithTheSameOrNoNameOfTheirOwnStayApart) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "redline-settings-languages";
  std::filesystem::create_directories(folder);
  // "aa" has no name of its own and is shown by its code; "bb" and "cc" share one name.
  std::ofstream(folder / "aa.json") << R"({"settings": "A"})";
  std::ofstream(folder / "bb.json") << R"({"settings": "B", "nativelanguages": "Same"})";
  std::ofstream(folder / "cc.json") << R"({"settings": "C", "nativelanguages": "Same"})";
  engine::Localization::setFolder(folder.string());
  // Set before the subscription below, so that this switch is not counted.
  engine::Localization::setLanguage("bb");
  int switches = 0;
  auto sub = engine::Localization::languageChanged.subscribe([&](const std::string&) { ++switches; });
  openSettings();
  EXPECT_EQ(switches, 0) << "listing the languages switches none";
  LocalizedSelectBox* list = screen()->languageList;
  // The values stay distinct even where the shown names match, which is why "cc" can be chosen
  // beside "bb".
  EXPECT_EQ(list->options, (std::vector<std::string>{"aa", "bb", "cc"}));
  EXPECT_EQ(screen()->nativeLanguages, (std::vector<std::string>{"aa", "Same", "Same"}));
  EXPECT_EQ(list->value, "bb");
  choose("languageList", "cc");
  EXPECT_EQ(engine::Localization::language(), "cc");
  choose("languageList", "aa");
  EXPECT_EQ(engine::Localization::language(), "aa");
  EXPECT_EQ(switches, 2);
}

TEST_F(SettingsScreenTest, CancelInTheResetQuestionKeepsEveryValueAndResetClearsThemForTheIntro) {
  openSettings();
  // Values to lose, written straight into the store, so that both answers can be checked against
  // them.
  store.setInt("coins", 4200);
  store.setString("lastSelectedCarModel", "harley_fat_boy");
  MenuSoundManager::startMenuMusic();
  ASSERT_TRUE(MenuSoundManager::instance()->menuMusicSource->isPlaying());
  click(kBody + "buttons/resetButton");
  // The question is looked at one frame after the click.
  step();
  ASSERT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(MessagePopup::instance()->titleLabel->text(), "Warning");
  EXPECT_FALSE(MenuSoundManager::instance()->menuMusicSource->isPlaying()) << "the music stops for the question";
  testing_support::renderFrame("redline-settings", "reset_question.png");

  answerPopup(MessageButtonColor::GRAY);  // Cancel
  EXPECT_FALSE(MessagePopup::isOpen());
  EXPECT_EQ(store.getInt("coins", 0), 4200);
  EXPECT_EQ(store.getString("name", ""), "Rider 4242");
  EXPECT_FALSE(MenuSoundManager::instance()->menuMusicSource->isPlaying()) << "and stays stopped";
  // Cancel must not have asked for a scene either; the reset ends in a scene change.
  EXPECT_FALSE(engine::SceneManager::loadPending());

  // The question is asked a second time in the same scene, so this also shows that a cancelled
  // reset can be taken up again.
  click(kBody + "buttons/resetButton");
  step();
  answerPopup(MessageButtonColor::YELLOW);  // Reset
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "scenario") << "the intro plays again";
  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_EQ(store.getString("name", ""), "");
}

TEST_F(SettingsScreenTest, TheScreenDrawn) {
  openSettings();
  auto menu = testing_support::renderFrame("redline-settings", "settings_menu.png");
  ASSERT_TRUE(menu);
  EXPECT_TRUE(shown(kBody + "buttons/resetButton")) << "the reset is there in the menu";
  click(kBody + "qualityList");
  // Taken with the list open to show how it lies over the box; the picture is only to look at and
  // nothing is compared.
  testing_support::renderFrame("redline-settings", "settings_quality_open.png");
}

}  // namespace
