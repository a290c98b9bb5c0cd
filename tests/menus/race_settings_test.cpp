// The settings in a race: the pause panel's button opens them over the pause,
// without the reset; a choice there reaches the race at once; the back key
// closes them before it resumes the race.
#include <gtest/gtest.h>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/core/scene_manager.h"
#include "menus/settings_screen.h"
#include "race/race_session.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_stats_panel.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/ui_driver.h"

using namespace game;

namespace {

class RaceSettingsTest : public testing_support::EngineFixture {
 protected:
  void click(const std::string& path) { testing_support::UiDriver(*app).clickPath(path); }
  bool shown(const std::string& path) {
    auto* go = engine::GameObject::findInScene(path);
    return go && go->activeInHierarchy();
  }
};

TEST_F(RaceSettingsTest, ThePausesSettingsButtonOpensTheSettingsWithoutTheResetAndBackClosesThem) {
  engine::Screen::setSize(1280, 720);
  GameRoot::currentGameType = GameMode::FreeRide;
  GameRoot::currentLevelType = MapType::City;
  GameRoot::currentWeatherType = WeatherType::Evening;
  registerScenes();
  engine::SceneManager::loadSceneNow("game");
  PlayerProfile::instance()->setShouldDisplayTutorialForControls(false);
  step();  // the session builds the race: the countdown runs
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
  click("RaceUI/controls/pauseButton");
  ASSERT_TRUE(RaceStatsPanel::isOpen);
  click("RaceUI/statsPanel/container/box/buttons/settings");
  ASSERT_TRUE(SettingsScreen::isOpen());
  const std::string body = "RaceUI/SettingsScreen/container/box/body/";
  EXPECT_FALSE(shown(body + "buttons/resetButton"));
  EXPECT_TRUE(shown(body + "buttons/restoreButton"));
  ASSERT_TRUE(testing_support::renderFrame("redline-settings", "settings_race.png"));

  click(body + "controlList");
  click("RaceUI/controlListOptions/contents/buttons");
  EXPECT_EQ(RaceControls::instance->controlMode, ControlMode::BUTTONS) << "the race follows at once";

  testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
  EXPECT_FALSE(SettingsScreen::isOpen());
  EXPECT_TRUE(RaceStatsPanel::isOpen) << "the pause stays under them";
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
}

}  // namespace
