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
  auto dir = makeTempDir();
  std::string script = dir + "/bad.txt";
  std::ofstream(script) << "1 key down Space\nnot a line\n";
  auto r = runRedline({"--headless", "--fast", "--frames", "5", "--data-dir", dir, "--input-script", script});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
  fs::remove_all(dir);
}
