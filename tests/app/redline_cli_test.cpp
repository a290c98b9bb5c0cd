#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::runRedline;
namespace fs = std::filesystem;

TEST(RedlineCli, HeadlessRunsTheBootSceneForTheGivenFramesAndExitsZero) {
  auto dir = makeTempDir();
  auto r = runRedline({"--headless", "--fast", "--frames", "30", "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Loading scene \"boot\""), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(dir + "/prefs.db"));
  EXPECT_EQ(fs::status(dir + "/prefs.db").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  fs::remove_all(dir);
}

TEST(RedlineCli, BadFlagsAndValuesExitWithUsageError) {
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-flag"},
      {"--headless", "--frames", "-3"},
      {"--headless", "--window", "wide"},
      {"--headless", "--log-level", "loud"},
      {"--headless", "--mode", "Karting"},
      {"--headless", "--frames", "1", "--scene", "nowhere"},
  };
  for (const auto& args : cases) {
    auto r = runRedline(args);
    EXPECT_EQ(r.exitCode, 2) << args.back() << "\n" << r.output;
  }
}

TEST(RedlineCli, ACorruptStoreIsMovedAsideAndTheGameStillStarts) {
  auto dir = makeTempDir();
  {
    std::ofstream f(dir + "/prefs.db", std::ios::binary);
    f << std::string(4096, '\x5a');
  }
  auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  bool movedAside = false;
  for (auto& e : fs::directory_iterator(dir))
    movedAside |= e.path().filename().string().rfind("prefs.db.broken-", 0) == 0;
  EXPECT_TRUE(movedAside) << r.output;
  EXPECT_NE(r.output.find("[error]"), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(RedlineCli, AnInputScriptWithABadLineIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 key down Space\nnot a line\n", "line 2"},
      {"9223372036854775807 key tap Space\n", "line 1: frame 9223372036854775807 is out of range"},
  };
  auto dir = makeTempDir();
  std::string script = dir + "/bad.txt";
  for (auto [text, message] : cases) {
    std::ofstream(script) << text;
    auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir, "--input-script", script});
    EXPECT_EQ(r.exitCode, 2) << text;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
  }
  fs::remove_all(dir);
}

// The boot scene waits a second (60 frames), then the stand-in menu is up.
TEST(RedlineCli, AScriptedClickOnTheFreeRideButtonStartsARace) {
  auto dir = makeTempDir();
  std::ofstream(dir + "/click.txt") << "90 dump-ui\n90 click InterimMenu/freeRide\n";
  auto r = runRedline({"--headless", "--fast", "--frames", "100", "--data-dir", dir, "--input-script", dir + "/click.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("dump-ui InterimMenu/freeRide at 640 450"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Loading scene \"game\""), std::string::npos) << r.output;
  fs::remove_all(dir);
}

TEST(RedlineCli, AScriptedClickOnNoSuchObjectNamesThePathAndExitsFour) {
  auto dir = makeTempDir();
  std::ofstream(dir + "/click.txt") << "90 click InterimMenu/noSuchButton\n";
  auto r = runRedline({"--headless", "--fast", "--frames", "500", "--data-dir", dir, "--input-script", dir + "/click.txt"});
  EXPECT_EQ(r.exitCode, 4) << r.output;
  EXPECT_NE(r.output.find("[error] Input script: frame 90: cannot click InterimMenu/noSuchButton"), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("Loading scene \"game\""), std::string::npos) << r.output;
  fs::remove_all(dir);
}
