// Test fixture: a fresh process state, a headless app that steps fixed frames
// without pacing, and a memory store.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/store/memory_store.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs n whole frames of the loop.
  void step(int frames = 1);
  // Runs frames until pred holds or maxFrames pass; true when it held.
  bool stepUntil(const std::function<bool()>& pred, int maxFrames = 6000);

  std::unique_ptr<engine::App> app;
  engine::MemoryStore store;
};

}  // namespace testing_support
