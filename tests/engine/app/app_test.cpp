#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using AppTest = testing_support::EngineFixture;

TEST_F(AppTest, RunEndsAfterItsFramesAndReportsAScreenshotItCouldNotWrite) {
  engine::AppConfig config;
  config.headless = true;
  config.fast = true;
  config.frames = 3;
  app = std::make_unique<engine::App>(config, nullptr);
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(engine::Time::frameCount(), 3);

  // The headless backend draws nothing, so it has no picture to write.
  config.screenshot = "shot.png";
  app = std::make_unique<engine::App>(config, nullptr);
  EXPECT_EQ(app->run(), engine::App::kExitScreenshotFailed);
}

}  // namespace
