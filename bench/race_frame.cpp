// Cost of one race frame headless: race session, player bike, controls and HUD hooks.
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "race/race_session.h"
#include "scenes/scene_catalog.h"

// Measures the frame in the middle of a race: the scene is loaded and run up to the INGAME status
// before timing starts, with a store in memory behind Prefs.
static void BM_RaceFrame(benchmark::State& state) {
  engine::World::current().clear(true);
  engine::ProcessState::resetAll();
  engine::MemoryStore store;
  engine::Prefs::use(&store);
  engine::AppConfig config;
  config.headless = true;
  config.fast = true;
  engine::App app(config, nullptr);
  game::registerScenes();
  engine::SceneManager::loadSceneNow("game");
  // The cap of 400 frames keeps the setup finite if the status never arrives.
  for (int i = 0; i < 400 && game::RaceSession::gameStatus() != game::GameStatus::INGAME; ++i) app.runFrame();
  engine::Input::setKey(engine::Key::UpArrow, true);
  for (auto _ : state) {
    engine::Input::setKey(engine::Key::UpArrow, true);
    app.runFrame();
  }
  // The world is emptied while Prefs still points at the local store.
  engine::World::current().clear(true);
  engine::Prefs::use(nullptr);
}
BENCHMARK(BM_RaceFrame);
