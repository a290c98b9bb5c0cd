// --show-fps: the real game shows its frame rate over every screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/texture.h"
#include "tests/support/run_redline.h"

namespace {

// Green label pixels where the frame rate stands (top left, beside the race's buttons).
int greenPixelsInTheCorner(const std::string& png) {
  auto tex = engine::Texture::load(png);
  if (!tex) return -1;
  int green = 0;
  const auto& px = tex->pixels();
  for (int y = 30; y < 62; ++y)
    for (int x = 182; x < 302; ++x) {
      const size_t i = (static_cast<size_t>(y) * tex->width() + x) * 4;
      green += px[i + 1] > 200 && px[i] < 80 && px[i + 2] < 80;
    }
  return green;
}

TEST(FpsOverlay, TheShowFpsFlagPutsAGreenFrameRateOverTheScreen) {
  const auto dir = testing_support::makeTempDir();
  for (bool shown : {true, false}) {
    const std::string png = dir + (shown ? "/fps.png" : "/plain.png");
    std::vector<std::string> args{"--headless", "--fast", "--frames", "60", "--data-dir", dir, "--screenshot", png};
    if (shown) args.push_back("--show-fps");
    const auto run = testing_support::runRedline(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int green = greenPixelsInTheCorner(png);
    if (shown) EXPECT_GT(green, 30) << "60 frames a second read green";
    else EXPECT_EQ(green, 0);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
