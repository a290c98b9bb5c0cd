// A race frame of each theme drawn at 1280x720: the level, its sky and the race
// camera in the TOP view, in the software renderer and, where the machine has
// one, an accelerated renderer. The budget is 16.7 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game_root.h"
#include "engine/app/app.h"
#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/scene_renderer.h"
#include "race/bike_controller.h"
#include "race/looks/theme_templates.h"
#include "race/race_environment.h"
#include "race/race_session.h"

using namespace engine;

namespace {

// Builds the level, a bike and the race camera by hand instead of loading the game scene, then
// times only the drawing. Both benchmarks share it and differ in the device they pass.
void drawRace(benchmark::State& state, GraphicsDevice& device, game::MapType map) {
  World::current().clear(true);
  ProcessState::resetAll();
  AppConfig config;
  config.headless = config.fast = true;
  App app(config, nullptr);
  // These are statics that the App config does not carry, so they are set before the theme and the
  // camera are built.
  game::GameRoot::currentLevelType = map;
  game::GameRoot::currentWeatherType = game::WeatherType::Night;
  LaunchOptions::set("camera", "TOP");
  game::registerThemeTemplates();
  Resources::instantiate("Theme/" + game::enumName(map));
  auto* bike = GameObject::create("bike")->addComponent<game::BikeController>();
  // The bike is there for the race session to point at; disabled, it does not ride off during the
  // frames below.
  bike->setEnabled(false);
  game::RaceSession::carController = bike;
  game::buildRaceCamera();
  for (int i = 0; i < 30; ++i) app.runFrame();
  // No frame of the loop runs in here, so the world stands still and each iteration draws the same
  // scene.
  for (auto _ : state) RenderPipeline::draw(device);
  state.counters["triangles"] = SceneRenderer::lastStats().triangles;
  state.counters["budget_ms"] = 16.7;
  state.SetLabel(SceneRenderer::rendererName(device));
  // The static pointer would otherwise outlast this benchmark and be seen by the next.
  game::RaceSession::carController = nullptr;
  LaunchOptions::clear();
}

void BM_RaceFrameSoftware(benchmark::State& state) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  drawRace(state, *device, static_cast<game::MapType>(state.range(0)));
}
// The range 0 to 3 is cast straight to MapType, so it depends on the order of that enum.
BENCHMARK(BM_RaceFrameSoftware)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_RaceFrameAccelerated(benchmark::State& state) {
  std::string error;
  auto device = GraphicsDevice::createWindow("bench", 1280, 720, false, error);
  bool accelerated = false;
  // The comma expression calls rendererName only for its output flag and then tests it. The null
  // check stands first, so the device is not dereferenced when no window was made.
  if (!device || (SceneRenderer::rendererName(*device, &accelerated), !accelerated)) {
    state.SkipWithError("no accelerated renderer on this machine");
    return;
  }
  drawRace(state, *device, static_cast<game::MapType>(state.range(0)));
}
BENCHMARK(BM_RaceFrameAccelerated)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
