/*
 * Builds a headless app in an emptied world for a test, with preferences going to the fixture's
 * own memory store, and undoes it afterwards.
 */
#include "tests/support/engine_fixture.h"

#include "engine/app/data_folder.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "tests/support/test_folders.h"

namespace testing_support {

void EngineFixture::SetUp() {
  engine::World::current().clear(true);
  engine::ProcessState::resetAll();
  engine::Prefs::use(&store);
  // A test that moved the data folder elsewhere leaves it there: back to the scratch one.
  engine::DataFolder::set(scratchDataFolder());
  engine::AppConfig config;
  config.headless = true;
  config.fast = true;
  app = std::make_unique<engine::App>(config, nullptr);
}

void EngineFixture::TearDown() {
  engine::World::current().clear(true);
  // The world is emptied while the app still exists, and Prefs is taken off the store before the
  // fixture that holds it goes away.
  app.reset();
  engine::Prefs::use(nullptr);
  engine::ProcessState::resetAll();
}

void EngineFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) app->runFrame();
}

// pred is asked once more after the last frame, so a condition met by frame maxFrames still
// counts.
bool EngineFixture::stepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    app->runFrame();
  }
  return pred();
}

}  // namespace testing_support
