// Until the menus exist, the screen after start-up and after a race leads into a free ride.
#include <gtest/gtest.h>

#include "core/game_root.h"
#include "engine/app/screen.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "race/race_session.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

using namespace game;

namespace {

// Both tests start on the menu and differ only in the input, a click or the Return key; the shared
// check follows the way into the race.
class InterimMenuTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    registerScenes();
    // Set to something other than FreeRide on purpose, so that the later check proves the menu
    // changed it.
    GameRoot::currentGameType = GameMode::Missions;
    engine::SceneManager::loadSceneNow("mainmenu");
    step();
  }
  void expectFreeRideLoaded() {
    ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 5));
    EXPECT_EQ(GameRoot::currentGameType, GameMode::FreeRide);
    EXPECT_EQ(GameRoot::currentLaneType, LaneType::Oneway);
    // The scene is active before its session need exist, so the session gets a few frames of its
    // own before the mode is read.
    ASSERT_TRUE(stepUntil([] { return RaceSession::instance() != nullptr; }, 5));
    EXPECT_EQ(RaceSession::gameMode, GameMode::FreeRide);
  }
};

TEST_F(InterimMenuTest, TheButtonStartsAFreeRide) {
  testing_support::UiDriver(*app).clickPath("InterimMenu/freeRide");
  expectFreeRideLoaded();
}

TEST_F(InterimMenuTest, ReturnStartsAFreeRide) {
  testing_support::UiDriver(*app).tapKey(engine::Key::Return);
  expectFreeRideLoaded();
}

}  // namespace
