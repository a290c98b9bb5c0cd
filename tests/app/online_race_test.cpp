// Online races through the real binary: a ride against a shipped run to the
// result panel, continue, the results and the menu, the player's run kept and
// pooled by the next launch; and the recorder that makes the shipped runs
// giving the same file for the same recipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

// Each search restarts one character past the last hit, so overlapping matches count too. No match
// gives 0.
int countOf(const std::string& out, const std::string& line) {
  int n = 0;
  for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
  return n;
}
// Binary mode keeps the bytes as they are on disk, which a same-file comparison needs. A file that
// cannot be opened reads as an empty string, not as an error.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RedlineOnlineRace, AThrottleRideAgainstAShippedRunEndsInTheResultsAndKeepsTheRunForTheNextLaunch) {
  const std::string dir = makeTempDir("redline-online-e2e");
  ASSERT_FALSE(dir.empty());
  {
    // The block ends the store handle's life after the flush, before the game is launched on the
    // same directory.
    auto store = engine::SqliteStore::open(dir);
    store->setInt("tutorialControls", 0);
    store->flush();
  }
  // Village's first room, 4 km: with the throttle held the race is over well before frame 7200.
  const std::string script = dir + "/throttle.txt";
  // Each line starts with the frame it acts on. The key is never released, so the throttle stays
  // down all race. At 60 frames a second, frame 7200 is 120 s in, so 4000 m needs a mean of about
  // 33 m/s. The clicks follow the order in which the panels cover each other, and the last leaves
  // 60 of the 7360 frames for the menu to load.
  std::ofstream(script) << "1 key down UpArrow\n"
                        << "7200 click RaceUI/onlineRaceEnd/clickArea\n"
                        << "7250 click RaceUI/PromotionPopup/container/box/closeButton\n"
                        << "7300 click RaceUI/gameOverScreen/container/box/homeButton\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "1", "--frames", "7360", "--scene", "game", "--mode",
                       "Multiplayer", "--map", "Village", "--data-dir", dir, "--input-script", script});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string& out = r.output;
  const std::vector<std::string> story = {"online match: run village_lena of Lena Brandt in room 5",
                                          "countdown ended",
                                          "online race won by",
                                          "online run handed over: ",
                                          "online run kept as " + dir + "/recordings/room5-",
                                          "coins credited for the run",
                                          "Loading scene \"mainmenu\""};
  // Moves past each hit, so a line logged earlier than its predecessor in the story counts as
  // missing.
  size_t from = 0;
  for (const auto& line : story) {
    size_t at = out.find(line, from);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
    from = at + 1;
  }
  // The story only proves that a winner was announced at least once; this rules out a second
  // announcement.
  EXPECT_EQ(countOf(out, "online race won by"), 1) << out;
  EXPECT_EQ(countOf(out, "[error]"), 0) << out;
  size_t kept = 0;
  // Adds 1 for each .json file and 0 for anything else. The iterator throws if the folder does not
  // exist, but the story above has already required the line naming a file in it.
  for (const auto& e : fs::directory_iterator(dir + "/recordings")) kept += e.path().extension() == ".json";
  EXPECT_EQ(kept, 1u);

  // The next launch races against a pool with the player's run in it.
  auto again = runRedline({"--headless", "--fast", "--frames", "5", "--scene", "game", "--mode", "Multiplayer",
                           "--map", "Village", "--data-dir", dir});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  // The number of shipped runs is left open, so adding some does not break the test; the player's
  // share must be exactly the one run kept above.
  EXPECT_TRUE(std::regex_search(again.output, std::regex("opponent pool: \\d+ shipped runs, 1 of the player's")))
      << again.output;
  fs::remove_all(dir);
}

TEST(RedlineOnlineRace, OneRecipeRecordedTwiceGivesTheSameFile) {
  const std::string dir = makeTempDir("redline-recorder");
  ASSERT_FALSE(dir.empty());
  fs::create_directories(dir + "/recipes");
  // Works on a copy, so the folder holds this one recipe and the bad one can be added later
  // without touching the source tree.
  fs::copy_file(REDLINE_TEST_SOURCE_DIR "/../tools/opponent_runs/city_ana.json", dir + "/recipes/city_ana.json");
  // Separate output folders keep the second recording from overwriting the first.
  for (const char* out : {"/first", "/second"}) {
    auto r = runRedline({"--record-opponents", dir + "/recipes", "--record-into", dir + out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("1 opponent runs recorded"), std::string::npos) << r.output;
  }
  const std::string first = contents(dir + "/first/city_ana.json");
  // Two missing files would both read as empty and compare equal, so the first must have content.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, contents(dir + "/second/city_ana.json"));

  // A recipe that names no room of the game records nothing and says why.
  std::ofstream(dir + "/recipes/zz_bad.json") << R"({"room": 999, "seed": 1, "speed": 1, "rider": {"Name": "X"},
      "bike": {"model": "yamaha_mt07"}})";
  // The folder now holds the good recipe and the bad one: the good one is still recorded, and a
  // single failure is enough for exit code 1.
  auto bad = runRedline({"--record-opponents", dir + "/recipes", "--record-into", dir + "/third"});
  EXPECT_EQ(bad.exitCode, 1) << bad.output;
  EXPECT_NE(bad.output.find("room 999 is not one of the game's rooms"), std::string::npos) << bad.output;
  EXPECT_NE(bad.output.find("1 opponent runs recorded into " + dir + "/third, 1 failed"), std::string::npos)
      << bad.output;
  fs::remove_all(dir);
}

TEST(RedlineOnlineRace, TheRoomFlagPicksTheRoomAndItsMap) {
  const std::string dir = makeTempDir("redline-room");
  ASSERT_FALSE(dir.empty());
  struct Case {
    std::vector<std::string> room;
    int exitCode;
    const char* line;
  };
  // Three outcomes: a known id wins over the Village given by --map, an unknown number falls back
  // and still exits with 0, and text that is no number is refused with exit code 2.
  for (const Case& c : {Case{{"--room", "14"}, 0, "in room 14 (Desert Run)"},
                        Case{{"--room", "9999"}, 0, "--room 9999: no such room, the map's first is raced"},
                        Case{{"--room", "five"}, 2, "--room must be the id of a room"}}) {
    std::vector<std::string> args{"--headless", "--fast", "--frames", "3", "--scene", "game", "--mode", "Multiplayer",
                                  "--map", "Village", "--data-dir", dir};
    args.insert(args.end(), c.room.begin(), c.room.end());
    auto r = runRedline(args);
    // EXPECT, not ASSERT, so one failing case does not keep the others from running or the folder
    // from being removed.
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
  }
  fs::remove_all(dir);
}

}  // namespace
