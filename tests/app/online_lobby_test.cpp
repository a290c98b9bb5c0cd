// The real game opened on the online lobby (--scene mainmenu --mode
// Multiplayer) and worked by clicks: a room and a find lead, after the wait,
// the advert panel and the versus screen, to a custom race of the room against
// three rivals; a find cancelled by the back button and the back key starts none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/support/output_lines.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::countOf;
using testing_support::inOrder;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

const std::string kLobby = "Canvas/OnlineLobbyScreen/container";

std::string riderFolder() {
  const std::string dir = makeTempDir("redline-lobby");
  auto store = engine::SqliteStore::open(dir);
  store->setString("name", "Rider 5555");
  store->setString("lastSelectedCarModel", "aprilia_sm750");
  store->setFloat("playerLevel", 4.5f);
  store->setInt("trainingScenario", 0);
  store->setInt("tutorialControls", 0);
  store->setInt("scenarioVideo", 0);
  store->setString("nextLoginBonusDate", "2099-01-01");  // the calendar stays shut
  store->flush();
  return dir;
}

TEST(RedlineOnlineLobby, ARoomAndAFindLeadThroughTheAdvertAndTheVersusScreenToTheRoomsRace) {
  const std::string dir = riderFolder();
  // Find on frame 20; the wait is 5 to 9 s, then 5 s of advert and 2 s of versus
  // screen: the race cannot load before frame 20 + 300 + 300 + 120, and has by 20 + 540 + 420.
  std::ofstream(dir + "/race.txt") << "10 click " << kLobby << "/rooms/City/button\n"
                                   << "20 click " << kLobby << "/FindButton/button\n"
                                   << "739 dump-ui\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "3", "--scene", "mainmenu", "--mode", "Multiplayer",
                       "--data-dir", dir, "--input-script", dir + "/race.txt", "--frames", "1040"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(inOrder(r.output, {"main menu opens on ONLINE_RACES_MENU", "searching rivals for room 1 (City Sprint)",
                                 "online lobby race: room 1 (City Sprint), Customizable on City, 3 rivals "
                                 "(Racer1, Racer2, Racer3), 3000 m, prize 500 coins 50 XP",
                                 "Showing banner view.", "dump-ui on frame 739", "Loading scene \"game\"",
                                 "game scene: mode Customizable, map City"}));
  EXPECT_EQ(countOf(r.output, "Loading scene \"game\""), 1);

  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getString("lastSelectedGameMode", ""), "Customizable");
  EXPECT_EQ(store->getString("lastSelectedLevel", ""), "City");
  EXPECT_EQ(store->getInt("customizableModeIsRacing", 0), 1);
  store.reset();
  fs::remove_all(dir);
}

TEST(RedlineOnlineLobby, AFindCancelledByTheBackButtonOrTheBackKeyStartsNoRace) {
  const std::string dir = riderFolder();
  std::ofstream(dir + "/cancel.txt") << "20 click " << kLobby << "/FindButton/button\n"
                                     << "200 click " << kLobby << "/BackButton\n"
                                     << "260 click " << kLobby << "/FindButton/button\n"
                                     << "400 back\n";
  auto r = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--mode", "Multiplayer", "--data-dir", dir,
                       "--input-script", dir + "/cancel.txt", "--frames", "1000"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(countOf(r.output, "opponent search cancelled"), 2) << r.output;
  EXPECT_EQ(countOf(r.output, "Loading scene \"game\""), 0) << r.output;
  EXPECT_EQ(countOf(r.output, "online lobby race"), 0);
  auto store = engine::SqliteStore::open(dir);
  EXPECT_NE(store->getString("lastSelectedGameMode", ""), "Customizable");
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
