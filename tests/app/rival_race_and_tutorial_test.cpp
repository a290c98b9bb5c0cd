// The real game, headless: a first free ride that teaches the controls, the
// coach's story from boot, and a race against a rival ridden to its finish and
// through its results panel.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/support/log_story.h"
#include "tests/support/run_redline.h"

using testing_support::countOf;
using testing_support::expectInOrder;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

TEST(RedlineTutorial, AFirstRaceTeachesTheControlsByKeysClickAndTiltThenRidesAtFullSpeed) {
  const std::string dir = makeTempDir("redline-tutorial");
  ASSERT_FALSE(dir.empty());
  const std::string script = dir + "/learn.txt";
  // "go" shows at frame 85; each spotlight closes in over 0.6 s before its touch area waits.
  std::ofstream(script) << "# gas by its key, brake by a press on the spotlight, then tilt right and left\n"
                        << "130 key down UpArrow\n"
                        << "140 key up UpArrow\n"
                        << "190 click Tutorial/eventButton\n"
                        << "240 tilt 0.2 0 -1\n"
                        << "270 tilt 0 0 -1\n"
                        << "300 tilt -0.2 0 -1\n"
                        << "330 tilt 0 0 -1\n"
                        << "360 key down UpArrow\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "5", "--frames", "900", "--scene", "game", "--mode", "FreeRide",
                       "--map", "City", "--data-dir", dir, "--input-script", script});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  expectInOrder(r.output, {"countdown ended", "controls tutorial: step 1", "controls tutorial: step 2",
                           "controls tutorial: step 3", "controls tutorial: step 4", "racingTutorialCompleted"});
  EXPECT_EQ(countOf(r.output, "racingTutorialCompleted"), 1);
  EXPECT_EQ(countOf(r.output, "[error]"), 0) << r.output;

  // Full speed afterwards: the bike covers far more than the slow-motion lesson allows.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.output, m, std::regex(R"(distance ridden ([0-9.]+) km)"))) << r.output;
  EXPECT_GT(std::stof(m[1]), 0.3f) << r.output;

  auto store = engine::SqliteStore::open(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("tutorialStep", 0), 5);
  EXPECT_EQ(store->getInt("tutorialControls", 1), 0);
}

TEST(RedlineTutorial, FromBootTheCoachsStoryIsClickedThroughAndClosedByTheGarageButton) {
  const std::string dir = makeTempDir("redline-coach");
  ASSERT_FALSE(dir.empty());
  // The intro's skip, the name's OK, six taps on the box (each line shown at once, then the
  // next), and the catcher over the garage button the coach points at.
  std::ofstream script(dir + "/story.txt");
  script << "66 click IntroUI/SkipButton\n80 click Canvas/ProfileDialog/container/box/body/okButton\n";
  for (int f = 160; f <= 210; f += 10) script << f << " click Canvas/TutorialTrainer/container/box\n";
  script << "280 click Canvas/TutorialTrainer/container/eventButton\n";
  script.close();
  auto r = runRedline({"--headless", "--fast", "--seed", "1", "--frames", "320", "--data-dir", dir, "--input-script",
                       dir + "/story.txt"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  expectInOrder(r.output, {"mainmenu scene started", "guide: Scenario", "menu screen: CARSELECT", "hide: Scenario",
                           "hideDelayed: Scenario"});
  EXPECT_EQ(countOf(r.output, "guide: Scenario"), 1);
  EXPECT_EQ(countOf(r.output, "[error]"), 0) << r.output;
  auto store = engine::SqliteStore::open(dir);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("trainingScenario", 1), 0);
}

TEST(RedlineRivalRace, ThrottleAndNitroHeldToTheFinishThenThePanelsContinueToTheResults) {
  const std::string dir = makeTempDir("redline-rival-race");
  ASSERT_FALSE(dir.empty());
  {
    // A player who has been through the controls tutorial.
    auto store = engine::SqliteStore::open(dir);
    store->setInt("tutorialControls", 0);
    store->setInt("tutorialStep", 5);
    store->flush();
  }
  const std::string script = dir + "/race.txt";
  // With this seed the race is over by frame 4200 (the rival first, the player
  // after a good few crashes into the traffic).
  std::ofstream(script) << "1 key down UpArrow\n"
                        << "1 key down LeftShift\n"
                        << "4600 click RaceUI/raceEndPanel/clickArea/continueButton\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "3", "--frames", "4700", "--scene", "game", "--mode", "Racing",
                       "--map", "Village", "--data-dir", dir, "--input-script", script});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string& out = r.output;
  expectInOrder(out, {"countdown ended", "rival race: place 1 ", "rival race: place 2 ", "rival race ",
                      "run ended (race end)", "coins credited for the run"});

  // Every racer has one place, and no place is given twice.
  std::set<int> places;
  int listed = 0;
  const std::regex place(R"(rival race: place ([0-9]+) )");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), place); it != std::sregex_iterator(); ++it, ++listed)
    places.insert(std::stoi((*it)[1]));
  EXPECT_EQ(listed, 2) << out;
  EXPECT_EQ(places, (std::set<int>{1, 2})) << out;
  const bool won = out.find("rival race won") != std::string::npos;
  EXPECT_TRUE(won || out.find("rival race lost") != std::string::npos) << out;
  EXPECT_EQ(countOf(out, "[error]"), 0) << out;

  auto store = engine::SqliteStore::open(dir);
  ASSERT_TRUE(store);
  if (won) {
    EXPECT_EQ(store->getInt("wins", 0), 1);
  } else {
    EXPECT_EQ(store->getInt("Village_1_loseRaceCount", 0), 1);
  }
}

}  // namespace
