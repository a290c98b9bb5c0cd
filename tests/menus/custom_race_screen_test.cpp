// The custom race screen in the menu scene: settings restored and kept, the
// rows of each mode, the police's lanes, the map's weather limits, and the start.
#include <gtest/gtest.h>

#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/custom_race_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/numerator.h"

using namespace game;

namespace {

// Drives the custom race screen by clicks in the menu scene and compares its widgets with its
// settings, the store and the race it publishes. A test that needs a starting state writes store
// keys and the static GameRoot::currentLevelType first and then calls openFromHome(), because the
// screen takes them in as it opens. chooseMode() then changes the mode through the list, and the
// screen's fields are read directly. The last two tests follow the settings out again, through
// saveValues(), the start button and the close button, into the store, RaceCatalog and GameRoot.
const std::string kBody = "Canvas/CustomRaceScreen/container/box/body/";

class CustomRaceScreenTest : public MenuSceneFixture {
 protected:
  // Comes after a test's own store writes, since it opens the menu. The ASSERT at its end leaves
  // only this helper; the calling test runs on.
  void openFromHome() {
    returningRider();
    store.setFloat("playerLevel", 12);
    open();
    click("Canvas/MainMenu/Modes/BtnCustomRace");
    ASSERT_TRUE(CustomRaceScreen::isOpen());
  }
  CustomRaceScreen* screen() { return CustomRaceScreen::instance(); }
  void chooseMode(const std::string& name) {
    // Each choice closes the list again, so every change of mode takes two clicks. The name is
    // that of the entry's object, such as "nocrash", while the store gets "NoCrash".
    click(kBody + "left/modeSelect");
    click(kBody + "modeList/" + name);
  }
  // activeInHierarchy() takes the parents into account, so a row is hidden as soon as the panel
  // around it is. A null object counts as hidden too.
  bool visible(engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(CustomRaceScreenTest, TheDefaultsShowTheFreeRidesMultiplier) {
  openFromHome();
  EXPECT_FALSE(screen()->settings.isRacing);
  EXPECT_TRUE(visible(screen()->laneSettings));
  EXPECT_FALSE(visible(screen()->racingSettings));
  EXPECT_EQ(screen()->prizeText->text(), "0.95c");
  EXPECT_EQ(screen()->prizeTitle->text(), "Score multiplier");
  EXPECT_EQ(screen()->prizeCoin, 94);
  EXPECT_EQ(screen()->modeLabel->text(), "Free ride");

  chooseMode("normal");
  EXPECT_FALSE(visible(screen()->modeList)) << "the list closes on a choice";
  EXPECT_TRUE(visible(screen()->racingSettings));
  EXPECT_EQ(screen()->rightTitle->text(), "Race settings");
  EXPECT_EQ(screen()->prizeText->text(), "7,125\xC2\xA9");
  EXPECT_TRUE(visible(screen()->raceRacerCountRow));
  EXPECT_TRUE(visible(screen()->raceDistanceRow));
  EXPECT_FALSE(visible(screen()->raceTimeRow));
}

TEST_F(CustomRaceScreenTest, EachModeShowsItsRows) {
  // 300 s fits a timed race, whose slider reaches 600, but is too long for elimination, which
  // makes the clamp to 60 visible.
  store.setFloat("customizableModeRaceTime", 300);
  openFromHome();
  chooseMode("elimination");
  EXPECT_TRUE(visible(screen()->raceTimeRow));
  EXPECT_FALSE(visible(screen()->raceDistanceRow));
  EXPECT_EQ(screen()->settings.raceTime, 60) << "300 s clamped to 60";
  EXPECT_EQ(screen()->raceTimeSlider->maxValue, 60);
  EXPECT_EQ(screen()->raceTimeLabel->text(), "01:00");

  chooseMode("timed");
  EXPECT_TRUE(visible(screen()->raceTimeRow));
  EXPECT_TRUE(visible(screen()->raceDistanceRow));
  EXPECT_FALSE(visible(screen()->raceRacerCountRow));
  // A timed race has no rivals: the racer row goes and the difficulty slider locks. Leaving the
  // mode for notraffic must unlock it and bring racerCount back to 1.
  EXPECT_FALSE(screen()->raceDifficultySlider->interactable());
  EXPECT_EQ(screen()->raceTimeSlider->maxValue, 600);

  chooseMode("notraffic");
  EXPECT_FALSE(screen()->trafficRateSlider->interactable());
  EXPECT_EQ(screen()->trafficRateSlider->value(), 0);
  EXPECT_TRUE(screen()->raceDifficultySlider->interactable());
  EXPECT_EQ(screen()->settings.racerCount, 1) << "back from the clock with a rival";
}

TEST_F(CustomRaceScreenTest, PoliceInAFreeRideHoldsTheRoadOneWay) {
  store.setString("lastSelectedLaneType", "Twoway");
  openFromHome();
  EXPECT_TRUE(screen()->twoWayRow->isOn());
  click(kBody + "left/police/numerator/plus");
  EXPECT_FLOAT_EQ(screen()->settings.policeRate, 0.1f);
  EXPECT_TRUE(screen()->oneWayRow->isOn());
  EXPECT_FALSE(screen()->twoWayRow->interactable());
  // The step down must give exactly 0, compared without a tolerance. The two-way row unlocks with
  // it, but the Twoway the rider came with is not put back.
  click(kBody + "left/police/numerator/minus");
  EXPECT_EQ(screen()->settings.policeRate, 0);
  EXPECT_TRUE(screen()->twoWayRow->interactable());
  EXPECT_TRUE(screen()->oneWayRow->isOn()) << "one-way stays until the player changes it";
  EXPECT_EQ(screen()->settings.laneType, LaneType::Oneway);
}

TEST_F(CustomRaceScreenTest, AMapsWeatherLimitsApplyWhenTheScreenOpens) {
  store.setString("customizableModeWeatherMode", "snow");
  GameRoot::currentLevelType = MapType::City;
  openFromHome();
  EXPECT_TRUE(screen()->weatherOpen->isOn()) << "no snow in the City";
  EXPECT_EQ(screen()->settings.weatherMode, "open");
  EXPECT_FALSE(screen()->weatherSnow->interactable());
  EXPECT_TRUE(screen()->weatherRain->interactable());
  screen()->hide();
  GameRoot::currentLevelType = MapType::Desert;
  // Set while the screen is hidden and the map already changed: rain, which the City allows, has
  // to fall back to open when display() applies the Desert's limits.
  screen()->weatherRain->setIsOn(true);
  CustomRaceScreen::display();
  EXPECT_TRUE(screen()->weatherOpen->isOn());
  EXPECT_FALSE(screen()->weatherRain->interactable());
}

TEST_F(CustomRaceScreenTest, TheStartKeepsTheSettingsAndRidesTheRaceTheyDescribe) {
  // 0 selects miles, so the 5 on the label becomes 5 x 1609.344 = 8046.72 m in the race
  // definition.
  store.setInt("speedUnitKMH", 0);
  store.setString("customizableModeWeatherMode", "rain");
  store.setString("lastSelectedLaneType", "Twoway");
  GameRoot::currentLevelType = MapType::Winter;
  openFromHome();
  chooseMode("normal");
  EXPECT_EQ(screen()->raceDistanceLabel->text(), "5 MI");
  // Called directly, so the store and the catalogue can be checked while the menu is still there;
  // the start button further down loads the game scene.
  screen()->saveValues();
  const RaceDefinition& race = RaceCatalog::instance()->customizedRace;
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::Customized);
  EXPECT_FLOAT_EQ(race.distance, 8046.72f);
  EXPECT_TRUE(race.rain);
  ASSERT_EQ(race.racers.size(), 1u);
  EXPECT_EQ(race.racers[0], RacerLabel::Racer10);
  EXPECT_EQ(store.getString("customizableModeRaceType", ""), "Normal");
  // The fallback is the opposite of the value expected, 0 against 1 here and 1 against 0 after the
  // free ride, so a key that was never written fails the check.
  EXPECT_EQ(store.getInt("customizableModeIsRacing", 0), 1);

  // A free ride on the two-way road the player chose.
  chooseMode("free");
  click(kBody + "right/startButton");
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 5)) << "at once";
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Customizable);
  EXPECT_NE(GameRoot::currentLevelType, MapType::Desert) << "no rain there";
  EXPECT_EQ(GameRoot::currentLaneType, LaneType::Twoway);
  EXPECT_EQ(store.getInt("customizableModeIsRacing", 1), 0);
  EXPECT_EQ(store.getInt("customizableModeIsTried", 0), 1);
  EXPECT_EQ(store.getString("lastSelectedGameMode", ""), "Customizable");
}

TEST_F(CustomRaceScreenTest, ClosingKeepsTheSettingsForTheNextVisit) {
  openFromHome();
  chooseMode("nocrash");
  click("Canvas/CustomRaceScreen/container/box/closeButton");
  EXPECT_FALSE(CustomRaceScreen::isOpen());
  EXPECT_EQ(store.getString("customizableModeRaceType", ""), "NoCrash");
  open();
  click("Canvas/MainMenu/Modes/BtnCustomRace");
  EXPECT_EQ(screen()->settings.raceMode, RaceMode::NoCrash);
  EXPECT_TRUE(screen()->settings.isRacing);
  // The settings alone would not show that the list marks the restored mode, so the entry's toggle
  // is read as well.
  EXPECT_TRUE(screen()->modeList->find("nocrash")->getComponent<engine::Toggle>()->isOn());
}

}  // namespace
