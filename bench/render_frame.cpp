// Cost of drawing a race-sized scene: 3,000 triangles and 300 particles at
// 1280x720, in the software renderer and, when the machine has one, an accelerated one.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_renderer.h"

using namespace engine;

namespace {
// 400 boxes of 12 triangles (about 3,000 facing the camera) down a road ahead of the camera, and 300 live particles.
void buildScene() {
  // Both benchmarks come through here in one process, so the scene starts from an emptied world
  // and reset global state rather than from what the previous run left.
  World::current().clear(true);
  ProcessState::resetAll();
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  // The car rows run from z = 5 to z = 479, so the far rows stand well beyond the distance at
  // which the fog ends.
  RenderSettings::setFogDistances(20, 200);
  auto* cam = GameObject::create("cam")->addComponent<Camera>();
  cam->transform().setPosition({0, 3, -5});
  cam->transform().setEulerAngles({8, 0, 0});
  GameObject::create("sun")->addComponent<Light>()->transform().setEulerAngles({50, 30, 0});
  auto box = Mesh::box({1.8f, 1.4f, 4});
  for (int i = 0; i < 400; ++i) {
    auto mat = std::make_shared<Material>("car", Color(0.2f + 0.003f * i, 0.4f, 0.8f - 0.002f * i));
    auto* car = GameObject::create("car");
    // Five columns 3 apart and 80 rows 6 apart: i = 7 is column 2 of row 1, which gives x = 0 and
    // z = 11.
    car->transform().setPosition({static_cast<float>((i % 5) - 2) * 3.0f, 0.7f, 5.0f + static_cast<float>(i / 5) * 6.0f});
    car->transform().setEulerAngles({0, static_cast<float>(i * 7 % 40) - 20.0f, 0});
    car->addComponent<MeshRenderer>(box, mat);
  }
  auto* smoke = GameObject::create("smoke");
  smoke->transform().setPosition({0, 1, 10});
  auto* ps = smoke->addComponent<ParticleSystem>();
  ps->maxParticles = 300;
  // The burst is simulated for only 0.5 of this lifetime, so its particles have not expired when
  // the frames are drawn.
  ps->startLifetime = 100;
  ps->startSize = 0.6f;
  ps->coneAngle = 60;
  ps->emit(300);
  ps->simulate(0.5f);
}

void drawFrames(benchmark::State& state, GraphicsDevice& device) {
  AppConfig config;
  config.headless = config.fast = true;
  App app(config, nullptr);
  buildScene();
  // One game frame runs before the loop, which keeps the first-frame work of the new scene out of
  // the timing.
  app.runFrame();
  // No game frame runs in the loop, so the iterations draw the same still scene and time only
  // render and present.
  for (auto _ : state) {
    SceneRenderer::render(device);
    device.present();
  }
  if (const char* png = std::getenv("REDLINE_BENCH_PNG")) device.savePng(png);
  state.counters["triangles"] = SceneRenderer::lastStats().triangles;
  state.counters["particles"] = SceneRenderer::lastStats().particles;
  World::current().clear(true);
}
}  // namespace

static void BM_SceneFrameSoftware(benchmark::State& state) {
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no software renderer");
    return;
  }
  drawFrames(state, *device);
}
BENCHMARK(BM_SceneFrameSoftware)->Unit(benchmark::kMillisecond);

static void BM_SceneFrameAccelerated(benchmark::State& state) {
  std::string error;
  auto device = GraphicsDevice::createWindow("bench", 1280, 720, false, error);
  bool accelerated = false;
  std::string name = device ? SceneRenderer::rendererName(*device, &accelerated) : error;
  // The flag also stays false when no window could be made. The skip message then carries the
  // creation error, otherwise the name of the unaccelerated renderer.
  if (!accelerated) {
    state.SkipWithError(("no accelerated renderer here (" + name + ")").c_str());
    return;
  }
  state.SetLabel(name);
  drawFrames(state, *device);
}
BENCHMARK(BM_SceneFrameAccelerated)->Unit(benchmark::kMillisecond);
