// One frame of the main menu drawn at 1280x720 by the software renderer: the
// home screen over the road the rider's bike has ridden in on, and the garage
// over its showroom; each whole (3D and interface) and the 3D pass alone. The
// scene is frozen once the bike has arrived, so every iteration draws the same
// frame. The budget is 16.7 ms a frame.
//
//   REDLINE_BENCH_PNG=/tmp/menu.png bench_menu_frame   also writes the picture
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "menus/main_menu_controller.h"
#include "scenes/scene_catalog.h"

using namespace engine;

namespace {

void drawMenu(benchmark::State& state, bool sceneOnly) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  const bool garage = state.range(0) == 1;
  log::setLevel(log::Level::Warning);
  MemoryStore store;
  store.setString("name", "Rider 5555");
  store.setString("lastSelectedCarModel", "ducati_panigale_v4");
  store.setInt("carPurchased_ducati_panigale_v4", 1);
  store.setInt("trainingScenario", 0);
  store.setString("nextLoginBonusDate", "2099-01-01");
  Prefs::use(&store);
  AppConfig config;
  config.headless = config.fast = true;
  {
    App app(config, nullptr);
    World::current().clear(true);
    ProcessState::resetAll();
    game::registerScenes();
    SceneManager::loadSceneNow("mainmenu");
    for (int i = 0; i < 120; ++i) app.runFrame();
    if (garage)
      if (auto* c = game::MainMenuController::instance()) c->buttonGarageClicked("mainButton");
    for (int i = 0; i < 60; ++i) app.runFrame();
    for (auto _ : state) {
      if (sceneOnly) {
        SceneRenderer::render(*device);
      } else {
        device->clear(Color::black());
        RenderPipeline::draw(*device);
      }
    }
    const auto& stats = SceneRenderer::lastStats();
    state.counters["triangles"] = stats.triangles;
    state.counters["overdraw"] = static_cast<double>(stats.shadedPixels) / (1280.0 * 720.0);
    state.counters["budget_ms"] = 16.7;
    state.SetLabel(garage ? "garage" : "home");
    if (const char* png = std::getenv("REDLINE_BENCH_PNG"); png && !sceneOnly) device->savePng(png);
    World::current().clear(true);
  }
  Prefs::use(nullptr);
}

void BM_MenuFrame(benchmark::State& state) { drawMenu(state, false); }
BENCHMARK(BM_MenuFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_MenuFrame3D(benchmark::State& state) { drawMenu(state, true); }
BENCHMARK(BM_MenuFrame3D)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
