// The real game from the menu to a race through the map and mode screen and
// the custom race, worked by clicks: a career race on the Village, a mission
// ride on a bought evening, and a race against the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

const std::string kMap = "Canvas/MapModeScreen/container/";
const std::string kCustom = "Canvas/CustomRaceScreen/container/box/body/";

// A named rider with a bike, at level 12 with 5000 coins, past the guides.
std::string riderAtLevel12() {
  const std::string dir = makeTempDir("redline-map-mode");
  auto store = engine::SqliteStore::open(dir);
  store->setString("name", "Rider 1212");
  store->setString("lastSelectedCarModel", "harley_fat_boy");
  store->setFloat("playerLevel", 12);
  store->setInt("coins", 5000);
  store->setInt("tutorialControls", 0);
  store->setInt("trainingScenario", 0);
  store->setInt("scenarioVideo", 0);
  store->setString("nextLoginBonusDate", "2099-01-01");  // the calendar stays shut
  store->flush();
  return dir;
}

testing_support::RunResult play(const std::string& dir, const std::string& script, int frames) {
  std::ofstream(dir + "/script.txt") << script;
  return runRedline({"--headless", "--fast", "--scene", "mainmenu", "--data-dir", dir, "--input-script",
                     dir + "/script.txt", "--frames", std::to_string(frames)});
}

// A start shows the pre-race advert panel for 5 s (300 frames); a career race
// then loads 2 s (120 frames) later, a ride or a custom race at once.
TEST(RedlineMapMode, PlayNowAVillageRaceAndItsStart) {
  const std::string dir = riderAtLevel12();
  auto r = play(dir,
                "80 click Canvas/MainMenu/PlayButton\n"
                "90 click " + kMap + "mapScroll/mapImage/racePoints/Village/0\n"
                "100 click " + kMap + "panels/raceInfoContainer/raceButton\n",
                560);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Loading scene \"game\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("game scene: mode Racing, map Village"), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(RedlineMapMode, AnEveningBoughtForTheMissionsRide) {
  const std::string dir = riderAtLevel12();
  const std::string weather = kMap + "panels/weathersContainer/";
  auto r = play(dir,
                "80 click Canvas/MainMenu/PlayButton\n"
                "90 click " + kMap + "mapScroll/mapImage/modes/Missions\n"
                "100 click " + weather + "slots/Evening\n"
                "110 click " + weather + "weatherBuyButton\n"
                "120 click " + weather + "weatherNextButton\n",
                460);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("game scene: mode Missions, map Village, weather Evening"), std::string::npos) << r.output;
  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getInt("coins", -1), 1000);
  EXPECT_EQ(store->getInt("Village_Evening_Unlocked", 0), 1);
  EXPECT_EQ(store->getString("Village_lastSelectedWeather", ""), "Evening");
  store.reset();
  fs::remove_all(dir);
}

TEST(RedlineMapMode, ACustomRaceAgainstTheClock) {
  const std::string dir = riderAtLevel12();
  auto r = play(dir,
                "80 click Canvas/MainMenu/Modes/BtnCustomRace\n"
                "90 click " + kCustom + "left/modeSelect\n"
                "100 click " + kCustom + "modeList/timed\n"
                "110 click " + kCustom + "right/startButton\n",
                450);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("game scene: mode Customizable"), std::string::npos) << r.output;
  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getString("customizableModeRaceType", ""), "Timed");
  EXPECT_EQ(store->getInt("customizableModeIsRacing", 0), 1);
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
