// A whole minute of a headless race (3600 frames of 1/60 s) in the mode with the
// most traffic: a police chase in the City at full police difficulty (5 police
// cars), 5 sport cars and the closest spawn spacing. The rider holds the
// throttle in its lane, blinking the whole time so that the traffic it rides
// through never ends the minute early. Reports frames a second and the process's peak
// memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/app/app.h"
#include "engine/app/launch_options.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "scenes/scene_catalog.h"

namespace {
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
}  // namespace

static void BM_RaceMinute(benchmark::State& state) {
  using namespace game;
  for (auto _ : state) {
    engine::World::current().clear(true);
    engine::ProcessState::resetAll();
    engine::MemoryStore store;
    store.setInt("tutorialControls", 0);
    engine::Prefs::use(&store);
    engine::LaunchOptions::set("mode", "Police");
    engine::LaunchOptions::set("map", "City");
    engine::AppConfig config;
    config.headless = true;
    config.fast = true;
    engine::App app(config, nullptr);
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    // Past the countdown: the status starts out as a race's, so the bike tells.
    app.runFrame();
    for (int i = 0; i < 600 && !(RaceSession::carController && RaceSession::gameStatus() == GameStatus::INGAME); ++i)
      app.runFrame();
    BikeController* bike = RaceSession::carController;
    TrafficManager* traffic = TrafficManager::instance();
    if (!bike || !traffic || RaceSession::gameStatus() != GameStatus::INGAME) {
      state.SkipWithError(!bike ? "no player bike" : !traffic ? "no traffic" : "the police chase did not start");
      break;
    }
    bike->invulnerableDuration = 1e9f;
    bike->makeInvulnerable();
    traffic->currentSpawnDistance = 40;
    traffic->policeDifficulty = 0.9f;
    traffic->maxSportAICount = 5;

    size_t most = 0;
    int inRace = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 3600; ++frame) {
      traffic->maxPoliceCount = 5;
      engine::Input::setKey(engine::Key::UpArrow, true);
      app.runFrame();
      most = std::max(most, traffic->activeAI.size());
      inRace += RaceSession::gameStatus() == GameStatus::INGAME;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.SetIterationTime(seconds);
    state.counters["fps"] = 3600 / seconds;
    state.counters["frames_in_race"] = inRace;
    state.counters["most_vehicles"] = static_cast<double>(most);
    state.counters["peak_MB"] = peakMegabytes();
    engine::World::current().clear(true);
    engine::Prefs::use(nullptr);
    engine::LaunchOptions::clear();
  }
}
BENCHMARK(BM_RaceMinute)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
