/*
 * Runs the real program twice on one data directory and compares what it logs and stores. The
 * first run must report a first launch and load "scenario"; the second must go straight to
 * "mainmenu" with the launch count at 2.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

TEST(BootScene, TwoRunsCountLaunchesAndTheSecondSkipsTheFirstLaunch) {
  auto dir = makeTempDir();
  const std::vector<std::string> args = {"--headless", "--fast", "--frames", "200", "--data-dir", dir};

  auto first = runRedline(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("FIRST_LAUNCH"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("Loading scene \"scenario\""), std::string::npos) << first.output;
  {
    // The store is opened only between runs, and the block closes it before the next process
    // starts. The flush makes sure that process finds the changed value.
    auto store = engine::SqliteStore::open(dir);
    EXPECT_EQ(store->getInt("launchCount", 0), 1);
    EXPECT_EQ(store->getString("firstlaunch_check_version", ""), "1.0.0");
    store->setInt("scenarioVideo", 0);  // what the intro does once it has played
    store->flush();
  }

  auto second = runRedline(args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.output.find("FIRST_LAUNCH"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("Loading scene \"mainmenu\""), std::string::npos) << second.output;
  {
    auto store = engine::SqliteStore::open(dir);
    EXPECT_EQ(store->getInt("launchCount", 0), 2);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
