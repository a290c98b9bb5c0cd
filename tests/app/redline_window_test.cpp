#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/png_size.h"
#include "tests/support/run_redline.h"

using testing_support::makeTempDir;
using testing_support::pngSize;
using testing_support::runRedline;
namespace fs = std::filesystem;

TEST(RedlineWindow, ScreenshotsAreWrittenAtTheWindowSizeHeadlessOrInAWindow) {
  auto dir = makeTempDir();
  auto headless = runRedline({"--headless", "--fast", "--frames", "3", "--window", "640x360", "--data-dir", dir,
                              "--screenshot", dir + "/headless.png"});
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  EXPECT_EQ(pngSize(dir + "/headless.png"), std::make_pair(640, 360)) << headless.output;
  // ctest runs on SDL's dummy video driver: a window opens without a display.
  auto window = runRedline({"--fast", "--frames", "3", "--data-dir", dir, "--screenshot", dir + "/window.png"});
  EXPECT_EQ(window.exitCode, 0) << window.output;
  EXPECT_EQ(pngSize(dir + "/window.png"), std::make_pair(1280, 720)) << window.output;
  fs::remove_all(dir);
}

TEST(RedlineWindow, WithoutADisplayItSuggestsHeadlessAndExitsThree) {
  auto dir = makeTempDir();
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  auto r = runRedline({"--frames", "3", "--data-dir", dir});
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("cannot open a window"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  fs::remove_all(dir);
}
