// A free ride in the City loaded as the "game" scene and ridden into INGAME by
// a player past the controls tutorial, with adverts the test controls: the
// ground of the tests of a run's end.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/game_root.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "platform/advert_network.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "scenes/scene_catalog.h"
#include "services/ad_manager.h"
#include "tests/support/engine_fixture.h"

namespace game {

class RaceEndFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameRoot::currentGameType = GameMode::FreeRide;
    GameRoot::currentLevelType = MapType::City;
    GameRoot::currentWeatherType = WeatherType::Day;
    store.setInt("tutorialControls", 0);
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    step();
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    ASSERT_NE(ExtraLifeDialog::instance, nullptr);
  }
  // Adverts that load at once and play for half a second (or never load).
  void useAdverts(platform::AdFill fill) {
    auto net = std::make_unique<platform::AdvertNetwork>(fill);
    net->loadSeconds = 0;
    net->showSeconds = 0.5;
    auto* ads = AdManager::Instance();
    ads->setNetwork(std::move(net));
    step(3);  // initialised, then every kind answered
  }
};

}  // namespace game
