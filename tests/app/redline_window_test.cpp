/*
 * Checks that a headless run writes its screenshot at the requested size, and that a run without
 * --headless ends with code 3 and a hint when no visible window can be had.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/png_size.h"
#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::pngSize;
using testing_support::runRedline;
namespace fs = std::filesystem;

TEST(RedlineWindow, HeadlessScreenshotsAreWrittenAtTheWindowSize) {
  auto dir = makeTempDir();
  auto headless = runRedline({"--headless", "--fast", "--frames", "3", "--window", "640x360", "--data-dir", dir,
                              "--screenshot", dir + "/headless.png"});
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  EXPECT_EQ(pngSize(dir + "/headless.png"), std::make_pair(640, 360)) << headless.output;
  fs::remove_all(dir);
}

TEST(RedlineWindow, WithoutADisplayItSuggestsHeadlessAndExitsThree) {
  // SDL's offscreen and dummy drivers open a window that no one sees: the game
  // would run on, invisible.
  struct Case {
    const char* driver;
    const char* says;
  };
  for (const Case& c : {Case{"no-such-driver", "cannot open a window"}, Case{"dummy", "there is no display"},
                        Case{"offscreen", "there is no display"}}) {
    SCOPED_TRACE(c.driver);
    auto dir = makeTempDir();
    setenv("SDL_VIDEODRIVER", c.driver, 1);
    // Leaving out --headless makes the game try for a window; the frame limit keeps the run short
    // should a driver let it start.
    auto r = runRedline({"--frames", "3", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    fs::remove_all(dir);
  }
  // The variable outlives the test, so later tests in this process see dummy instead of offscreen,
  // the loop's last value.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}
