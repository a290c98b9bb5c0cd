// The real game saves the player's progress to the desktop's games service and
// brings it back: a first run writes the saved game, a second run whose store
// lost that progress restores it and leaves the device's own values alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/asset_paths.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::runRedline;
namespace fs = std::filesystem;

namespace {

// The snapshot's values as the profile stores them, for the fixture player at version 6.
struct Stored {
  // Keyed by the store's own key names and split by value type, so each map can be walked with the
  // matching setter or getter. A key belongs in just one map.
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
};

// One source for three steps: these values seed the store, name the keys to delete before the
// second run, and are the answer it must bring back. A value that doesn't survive the trip
// unchanged can't be listed here, because the last step compares every entry.
Stored fixtureProgress() {
  Stored s;
  s.strings = {{"name", "Mara"},
               {"playerAvatar", "Avatars/player"},
               {"playerCountry", "IT"},
               {"lastSelectedLevel", "Winter"},
               {"lastSelectedLaneType", "Twoway"},
               {"lastSelectedGameMode", "Police"}};
  s.ints = {{"playerVipPoint", 55}, {"currentMissionId", 12}, {"ticketCount", 30}, {"coins", 125000},
            {"highscore", 48210}};
  s.floats = {{"playerLevel", 7.25f}};
  // The bike keys come from the game's own catalogue, and the owned ones are picked by position:
  // the first bike and the tenth. Reordering or extending bikes.json changes the CarPurchased
  // string expected further down.
  auto bikes = nlohmann::json::parse(std::ifstream(engine::AssetPaths::path("bikes.json")))["bikes"];
  for (size_t i = 0; i < bikes.size(); ++i)
    s.ints["carPurchased_" + bikes[i]["model"].get<std::string>()] = (i == 0 || i == 9) ? 1 : 0;
  // The arrays below are matched to this list by index. All seven maps have a race number, but
  // only the first four have police and free-ride records, so those four must stay in front.
  const char* maps[] = {"Village", "Desert", "Winter", "City", "Winter2", "City2", "Desert2"};  // catalogue order
  const int races[] = {5, 3, 1, 0, 0, 0, 0};
  const float police[] = {2.5f, 0, 12.9f, 0}, freeRide[] = {3.75f, 0, 0, 1.5f};
  const int eliminated[] = {4, 0, 2, 0};
  for (int i = 0; i < 7; ++i) s.ints[std::string(maps[i]) + "_currentRace"] = races[i];
  // Index 2, for example, gives policeMaxDist_Winter = 12.9, policeMaxEliminated_Winter = 2 and
  // customMaxDist_Winter = 0.
  for (int i = 0; i < 4; ++i) {
    s.floats[std::string("policeMaxDist_") + maps[i]] = police[i];
    s.ints[std::string("policeMaxEliminated_") + maps[i]] = eliminated[i];
    s.floats[std::string("customMaxDist_") + maps[i]] = freeRide[i];
  }
  return s;
}

// Lends the store to a callback and closes it on return, so the test holds no open handle while
// the game runs on the same folder. The persistence check comes first because values kept only in
// memory would never reach the game's process. ASSERT_TRUE needs a function that returns void.
void withStore(const std::string& dir, const std::function<void(engine::SqliteStore&)>& fn) {
  auto store = engine::SqliteStore::open(dir);
  ASSERT_TRUE(store->persistent());
  fn(*store);
  store->flush();
}

TEST(CloudSaveEndToEnd, TheFirstRunWritesTheSavedGameAndTheSecondRestoresWhatTheStoreLost) {
  const std::string dir = makeTempDir("redline-cloud-save");
  const Stored progress = fixtureProgress();
  const std::string device = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  withStore(dir, [&](engine::SqliteStore& s) {
    for (auto& [k, v] : progress.ints) s.setInt(k, v);
    for (auto& [k, v] : progress.floats) s.setFloat(k, v);
    for (auto& [k, v] : progress.strings) s.setString(k, v);
    // Kept out of fixtureProgress because it comes back changed: the snapshot holds whole
    // kilometres as metres, so 12.9 is saved as 12000 and restored as 12.0.
    s.setFloat("highscoreForMaxDistance", 12.9f);
    s.setInt("version", 6);
    s.setString("deviceUniqueIdentifier", device);
    s.setFloat("sfx", 0.0f);  // sound off on this device
    s.setInt("controlMode", 2);
    s.setString("language", "de");
  });
  // Both runs share these arguments, above all the data folder: the second run finds the saved
  // game there that the first one wrote.
  const std::vector<std::string> run = {"--headless", "--fast", "--scene", "mainmenu", "--data-dir", dir,
                                        "--frames", "30"};

  auto first = runRedline(run);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string saved = dir + "/games_service/Autosaved.sav";
  ASSERT_TRUE(fs::exists(saved)) << first.output;
  // The mask drops special bits such as set-uid. What remains must be exactly read and write for
  // the owner, so one extra bit for group or others fails the test.
  EXPECT_EQ(fs::status(saved).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream in(saved);
  // With exceptions turned off, broken JSON gives a discarded value, which the next line reports
  // as an ordinary test failure.
  auto snapshot = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(snapshot.is_discarded());
  EXPECT_EQ(snapshot["PlayerName"], "Mara");
  EXPECT_EQ(snapshot["Coins"], 125000);
  EXPECT_EQ(snapshot["HighscoreForMaxDistance"], 12000);
  // One digit for each bike in catalogue order: the ones at index 0 and 9 are the two bikes the
  // fixture owns.
  EXPECT_EQ(snapshot["CarPurchased"], "100000000100");
  // Read from the file because the test only requires that it grew past the seeded 6. The later
  // version checks are all relative to it.
  const int savedVersion = snapshot["SavedDataVersion"].get<int>();
  EXPECT_GT(savedVersion, 6);

  // The store loses the progress and its version; the device's own values stay.
  withStore(dir, [&](engine::SqliteStore& s) {
    EXPECT_EQ(s.getInt("version"), savedVersion);
    EXPECT_EQ(s.getInt("SavedPlayerData"), 1);
    for (auto& [k, v] : progress.ints) s.deleteKey(k);
    for (auto& [k, v] : progress.floats) s.deleteKey(k);
    for (auto& [k, v] : progress.strings) s.deleteKey(k);
    s.deleteKey("highscoreForMaxDistance");
    // The second run therefore starts with no version of its own and meets a saved game that has
    // one.
    s.deleteKey("version");
  });

  auto second = runRedline(run);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  withStore(dir, [&](engine::SqliteStore& s) {
    for (auto& [k, v] : progress.ints) {
      EXPECT_TRUE(s.hasKey(k)) << k;
      // Many expected values are 0, such as the bikes not owned, so the fallback of -1 keeps a
      // missing key from passing as a restored zero.
      EXPECT_EQ(s.getInt(k, -1), v) << k;
    }
    // Police and free-ride distances keep their fractions, 12.9 included, unlike the overall best
    // distance checked below.
    for (auto& [k, v] : progress.floats) EXPECT_FLOAT_EQ(s.getFloat(k, -1), v) << k;
    for (auto& [k, v] : progress.strings) EXPECT_EQ(s.getString(k, "?"), v) << k;
    EXPECT_FLOAT_EQ(s.getFloat("highscoreForMaxDistance", -1), 12.0f) << "whole kilometres come back";
    EXPECT_EQ(s.getString("deviceUniqueIdentifier"), device);
    EXPECT_FLOAT_EQ(s.getFloat("sfx", -1), 0.0f);
    EXPECT_EQ(s.getInt("controlMode", -1), 2);
    EXPECT_EQ(s.getString("language"), "de");
    // Restoring moves the local version one past the saved one while the file stays put: if the
    // file says 7, the store must say 8 and the file still 7.
    EXPECT_EQ(s.getInt("version", -1), savedVersion + 1);
  });
  // A new stream is needed, since the first one has already been read through and the file must be
  // looked at as it is after the second run.
  std::ifstream again(saved);
  EXPECT_EQ(nlohmann::json::parse(again)["SavedDataVersion"], savedVersion) << "the older device uploaded nothing";
  fs::remove_all(dir);
}

// Seeds a best score and distance, opens the board on frame 20 and switches to the score tab on
// frame 30. The log lines are searched for anywhere in the output, so the order of the tabs is not
// checked.
TEST(CloudSaveEndToEnd, ARiderOpensTheLeaderboardFromTheHomeScreenAndFindsTheirRankOnBothTabs) {
  const std::string dir = makeTempDir("redline-leaderboard-run");
  withStore(dir, [&](engine::SqliteStore& s) {
    s.setString("name", "Mara");
    s.setString("lastSelectedCarModel", "aprilia_sm750");
    s.setInt("trainingScenario", 0);
    s.setString("nextLoginBonusDate", "2999-01-01");  // no calendar pop-up in the way
    s.setInt("highscore", 100000);
    s.setFloat("highscoreForMaxDistance", 12.9f);
  });
  const std::string script = dir + "/leaderboard.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game reads it.
  std::ofstream(script) << "20 click Canvas/MainMenu/LeaderboardButton\n"
                           "30 click Canvas/LeaderBoard/container/highScoreBtn\n";
  const std::string picture = dir + "/leaderboard.png";
  auto r = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--data-dir", dir, "--frames", "40",
                       "--input-script", script, "--screenshot", picture});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("ReportRank100000/12000"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("10HighScoreleaderboardBack"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("10HighDistanceleaderboardBack"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(picture));
  // The player's best went onto the board kept in the data folder, among the nine rivals.
  auto boards = nlohmann::json::parse(std::ifstream(dir + "/games_service/leaderboards.json"));
  EXPECT_EQ(boards["boards"]["GlobalHighScorePelmarq"].size(), 10u);
  // Board entries are keyed by a user id that the test learns only from this file, after the run.
  auto user = nlohmann::json::parse(std::ifstream(dir + "/games_service/local_user.json"))["id"].get<std::string>();
  EXPECT_EQ(boards["boards"]["GlobalHighScorePelmarq"][user], 100000);
  EXPECT_EQ(boards["boards"]["GlobalHighDistancePelmarq"][user], 12000);
  fs::remove_all(dir);
}

}  // namespace
