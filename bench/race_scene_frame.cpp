// One frame of the real race drawn at 1280x720 by the software renderer: the
// "game" scene in free ride six seconds into the ride at full throttle (road
// tiles, traffic, the bike, its mirror camera, particles), with the HUD on top,
// and the 3D pass alone. The scene is frozen, so every iteration draws the same
// frame. Off-screen is what tests and screenshots use; the window variant draws
// into a window surface as the game does without a graphics card. The budget is
// 16.7 ms a frame; "overdraw" counts the pixels the rasteriser shaded per pixel.
// The fill variant times the rasteriser's fill of the same frame drawn on the
// drawing thread alone and in bands on every core, one after the other in each
// iteration, and checks that the two pictures are the same pixel for pixel.
//
//   REDLINE_BENCH_PNG=/tmp/race.png bench_race_scene_frame   also writes the picture
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/game_types.h"
#include "engine/app/app.h"
#include "engine/app/launch_options.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/input.h"
#include "engine/render/scene_renderer.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "scenes/scene_catalog.h"

using namespace engine;

namespace {

constexpr game::MapType kMaps[] = {game::MapType::City, game::MapType::Village, game::MapType::Winter,
                                   game::MapType::Desert};

// Six seconds of full throttle in a fresh race; false when the bike crashed on the way.
bool ride(App& app, game::MapType map, uint64_t seed) {
  World::current().clear(true);
  ProcessState::resetAll();
  LaunchOptions::set("mode", "FreeRide");
  LaunchOptions::set("map", game::enumName(map));
  Random::seed(seed);
  SceneManager::loadSceneNow("game");
  for (int i = 0; i < 400 && game::RaceSession::gameStatus() != game::GameStatus::INGAME; ++i) app.runFrame();
  for (int i = 0; i < 360; ++i) {
    Input::setKey(Key::UpArrow, true);
    app.runFrame();
  }
  auto* bike = game::RaceSession::carController;
  return game::RaceSession::gameStatus() == game::GameStatus::INGAME && bike &&
         bike->carStatus != game::BikeStatus::CRASHED;
}

enum class Pass { Whole, Scene, Fill };

void drawRace(benchmark::State& state, GraphicsDevice& device, Pass pass) {
  auto map = kMaps[state.range(0)];
  log::setLevel(log::Level::Warning);
  MemoryStore store;
  Prefs::use(&store);
  AppConfig config;
  config.headless = config.fast = true;
  {
    App app(config, nullptr);
    game::registerScenes();
    // The frame of a crash (a dimmed screen and a dialog) is not the one to time.
    uint64_t seed = 1;
    while (!ride(app, map, seed) && seed < 8) ++seed;
    double oneThreadMs = 0, poolMs = 0, sortMs = 0;
    bool identical = true;
    for (auto _ : state) {
      if (pass == Pass::Fill) {
        SceneRenderer::setFillThreads(1);
        SceneRenderer::render(device);
        oneThreadMs += SceneRenderer::lastStats().fillMs;
        state.PauseTiming();
        const auto alone = device.readPixels();
        state.ResumeTiming();
        SceneRenderer::setFillThreads(0);
        SceneRenderer::render(device);
        poolMs += SceneRenderer::lastStats().fillMs;
        sortMs += SceneRenderer::lastStats().sortMs;
        state.PauseTiming();
        identical = identical && device.readPixels() == alone;
        state.ResumeTiming();
      } else if (pass == Pass::Scene) {
        SceneRenderer::render(device);
      } else {
        device.clear(Color::black());
        RenderPipeline::draw(device);
      }
      device.present();
    }
    if (pass == Pass::Fill) {
      const auto n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
      state.counters["fill_ms_1_thread"] = oneThreadMs / n;
      state.counters["fill_ms_pool"] = poolMs / n;
      state.counters["sort_ms"] = sortMs / n;
      state.counters["pool_threads"] = SceneRenderer::fillThreads();
      state.counters["bands"] = SceneRenderer::lastStats().fillBands;
      state.counters["pool_share"] = oneThreadMs > 0 ? poolMs / oneThreadMs : 0;  // target: at most 0.25
      state.counters["identical"] = identical ? 1 : 0;
      if (!identical) state.SkipWithError("the banded fill's picture differs from the one-thread fill's");
    }
    const auto& stats = SceneRenderer::lastStats();
    state.counters["triangles"] = stats.triangles;
    state.counters["batches"] = stats.batches;
    state.counters["overdraw"] = static_cast<double>(stats.shadedPixels) / (1280.0 * 720.0);
    state.counters["seed"] = static_cast<double>(seed);
    state.counters["budget_ms"] = 16.7;
    state.SetLabel(game::enumName(map) + " " + SceneRenderer::rendererName(device));
    if (const char* png = std::getenv("REDLINE_BENCH_PNG"); png && pass == Pass::Whole) device.savePng(png);
    World::current().clear(true);
  }
  Prefs::use(nullptr);
  LaunchOptions::clear();
}

void BM_RaceSceneOffscreen(benchmark::State& state) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  drawRace(state, *device, Pass::Whole);
}
BENCHMARK(BM_RaceSceneOffscreen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The 3D pass alone, without the HUD.
void BM_RaceSceneOffscreen3D(benchmark::State& state) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  drawRace(state, *device, Pass::Scene);
}
BENCHMARK(BM_RaceSceneOffscreen3D)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The 3D pass drawn twice an iteration, its fill on one thread and on the pool.
void BM_RaceSceneFill(benchmark::State& state) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  drawRace(state, *device, Pass::Fill);
  SceneRenderer::setFillThreads(0);
}
BENCHMARK(BM_RaceSceneFill)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A window as the game makes it (on a machine without a graphics card: SDL's
// software renderer, the picture drawn straight into the window's surface); the
// dummy video driver stands in when there is no display.
void BM_RaceSceneSoftwareWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  std::string error;
  auto device = GraphicsDevice::createWindow("bench", 1280, 720, false, error);
  if (!device) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  drawRace(state, *device, Pass::Whole);
}
BENCHMARK(BM_RaceSceneSoftwareWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
