// Cost of one frame of the loop with many live objects, and of a store flush.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/store/sqlite_store.h"

using namespace engine;

namespace {
// Gives each object two kinds of work per frame, an update that turns it and a coroutine that
// resizes it, so the benchmark covers both paths.
class Spinner : public Component {
 public:
  float angle = 0;
  void start() override { startRoutine(pulse()); }
  void update() override { transform().setLocalEulerAngles({0, angle += 1.0f, 0}); }
  Routine pulse() {
    for (;;) {
      // Hands control back to the engine; without it the endless loop would never return.
      co_await NextFrame{};
      transform().setLocalScale(Vector3::one() * (1.0f + 0.01f * static_cast<float>(angle)));
    }
  }
};
}  // namespace

static void BM_FrameWithThousandObjects(benchmark::State& state) {
  World::current().clear(true);
  ProcessState::resetAll();
  AppConfig config;
  config.headless = config.fast = true;
  App app(config, nullptr);
  for (int i = 0; i < 1000; ++i) GameObject::create("obj" + std::to_string(i))->addComponent<Spinner>();
  // One frame outside the timing, so that first-frame work is not measured.
  app.runFrame();
  for (auto _ : state) app.runFrame();
  World::current().clear(true);
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

static void BM_StoreFlushHundredKeys(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "redline-bench-store";
  std::filesystem::remove_all(dir);
  auto store = SqliteStore::open(dir.string());
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Adding the round changes every value in every iteration: key0 is 1, then 2, so each flush
    // has new data to write.
    for (int i = 0; i < 100; ++i) store->setInt("key" + std::to_string(i), round + i);
    store->flush();
  }
  // The store is released before its folder is deleted from under it.
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreFlushHundredKeys)->Unit(benchmark::kMicrosecond);
