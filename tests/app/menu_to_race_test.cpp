// The real game from its start, worked by clicks on the menu's objects: a new
// player's first free ride and back home, and a rider's first mission whose
// results lead back to the mission map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/support/log_story.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::expectInOrder;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

// Boot waits a second (60 frames) before the first scene (a new player's is
// the intro, skipped here); a map or mission
// chosen shows the pre-race advert panel for 5 s (300 frames), then loads the
// race 2 s (120 frames) later; its countdown takes 3 s more.
TEST(RedlineMenuToRace, ANewPlayerNamesARiderRidesFreeOnTheVillageAndGoesHome) {
  const std::string dir = makeTempDir("redline-menu");
  // The coach's first guide is read tap by tap and ends on the garage, where the
  // guide points at the first bike, bought for nothing; then the garage is left.
  std::ofstream(dir + "/play.txt") << "70 click IntroUI/SkipButton\n"
                                   << "80 click Canvas/ProfileDialog/container/box/body/okButton\n"
                                   << "160 click Canvas/TutorialTrainer/container/box\n"
                                   << "170 click Canvas/TutorialTrainer/container/box\n"
                                   << "180 click Canvas/TutorialTrainer/container/box\n"
                                   << "190 click Canvas/TutorialTrainer/container/box\n"
                                   << "200 click Canvas/TutorialTrainer/container/box\n"
                                   << "210 click Canvas/TutorialTrainer/container/box\n"
                                   << "280 click Canvas/TutorialTrainer/container/eventButton\n"
                                   << "400 click Canvas/GarageScreen/container/BuyButton\n"
                                   << "410 click Canvas/GarageScreen/container/BackButton\n"
                                   << "430 click Canvas/MainMenu/Modes/BtnFreeRide\n"
                                   << "440 click Canvas/FreeRideMapSelectScreen/container/maps/Village\n"
                                   << "880 key down UpArrow\n"
                                   // A first race teaches the controls: the back key does each step.
                                   << "1010 back\n"
                                   << "1015 back\n"
                                   << "1020 back\n"
                                   << "1025 back\n"
                                   << "1050 back\n"
                                   << "1060 click RaceUI/statsPanel/container/box/buttons/home\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "1", "--frames", "1110", "--data-dir", dir, "--input-script",
                       dir + "/play.txt", "--screenshot", dir + "/home.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  expectInOrder(r.output, {"Loading scene \"scenario\"", "Loading scene \"mainmenu\"", "guide: Scenario",
                           "menu screen: CARSELECT", "hide: Scenario", "guide: FirstMotoBuy", "hide: FirstMotoBuy",
                           "Loading scene \"game\"",
                           "game scene: mode FreeRide, map Village", "racingTutorialCompleted",
                           "run ended (left for the menu)", "Loading scene \"mainmenu\"",
                           "main menu opens on PLAYNOWSCREEN"});

  auto store = engine::SqliteStore::open(dir);
  ASSERT_TRUE(store->persistent());
  const std::string name = store->getString("name", "");
  EXPECT_EQ(name.rfind("Rider ", 0), 0u) << name;
  EXPECT_EQ(store->getInt("scenarioVideo", 1), 0);
  EXPECT_EQ(store->getString("lastSelectedGameMode", ""), "FreeRide");
  EXPECT_EQ(store->getString("lastSelectedLevel", ""), "Village");
  EXPECT_EQ(store->getInt("playCount", 0), 1);
  EXPECT_EQ(store->getString("lastSelectedCarModel", ""), "aprilia_sm750");
  EXPECT_EQ(store->getInt("carPurchased_aprilia_sm750", 0), 1);
  EXPECT_EQ(store->getInt("coins", -1), 0) << "the first bike costs nothing";
  store.reset();
  fs::remove_all(dir);
}

TEST(RedlineMenuToRace, ARidersFirstMissionEndsBackOnTheMissionMap) {
  const std::string dir = makeTempDir("redline-menu");
  {
    auto store = engine::SqliteStore::open(dir);
    store->setString("name", "Rider 5555");
    store->setString("lastSelectedCarModel", "harley_fat_boy");
    store->setFloat("playerLevel", 5);
    store->setInt("tutorialControls", 0);
    store->setInt("trainingScenario", 0);
    store->setInt("scenarioVideo", 0);
    store->setString("nextLoginBonusDate", "2099-01-01");  // the calendar stays shut
    store->flush();
  }
  // Full throttle, weaving a lane left and right every two seconds, until the
  // kilometre of mission 1 is ridden; then the results' next.
  std::ostringstream script;
  script << "80 click Canvas/MainMenu/Modes/BtnMissions\n"
         << "90 click Canvas/MissionMapScreen/container/info/buttonRace\n"
         << "540 key down UpArrow\n";
  bool left = true;
  for (int f = 720; f < 2100; f += 120, left = !left)
    script << f << " key down " << (left ? "LeftArrow" : "RightArrow") << "\n"
           << f + 40 << " key up " << (left ? "LeftArrow" : "RightArrow") << "\n";
  script << "2290 click RaceUI/PromotionPopup/container/box/closeButton\n"
         << "2310 click RaceUI/gameOverScreen/container/box/nextButton\n";
  std::ofstream(dir + "/mission.txt") << script.str();

  auto r = runRedline({"--headless", "--fast", "--seed", "12", "--frames", "2400", "--data-dir", dir, "--input-script",
                       dir + "/mission.txt", "--screenshot", dir + "/missions.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  expectInOrder(r.output, {"Loading scene \"mainmenu\"", "Loading scene \"game\"",
                           "game scene: mode Missions, map Village, weather", "lane Oneway",
                           "run ended (mission completed)", "Loading scene \"mainmenu\"",
                           "main menu opens on MISSIONS_MENU"});

  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getString("lastSelectedGameMode", ""), "Missions");
  EXPECT_EQ(store->getString("lastSelectedLaneType", ""), "Oneway");
  EXPECT_EQ(store->getInt("currentMissionId", 1), 2);
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
