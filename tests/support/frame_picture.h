// The whole frame of a headless test, world and interface, drawn as the window
// would show it and written as a PNG to look at; and the pixel checks on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/graphics/graphics_device.h"

namespace testing_support {

// Written under the test temporary folder, in `folder`, never into the source tree.
inline std::unique_ptr<engine::GraphicsDevice> renderFrame(const std::string& folder, const std::string& name,
                                                           int width = 1280, int height = 720) {
  auto device = engine::GraphicsDevice::createOffscreen(width, height);
  if (!device) return device;
  device->clear({0, 0, 0, 1});
  engine::RenderPipeline::draw(*device);
  auto dir = std::filesystem::path(testing::TempDir()) / folder;
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  EXPECT_TRUE(device->savePng(path)) << path;
  testing::Test::RecordProperty(name, path);
  return device;
}

inline bool nearColor(const engine::Color& c, const engine::Color& want, float tolerance = 8 / 255.0f) {
  return std::fabs(c.r - want.r) <= tolerance && std::fabs(c.g - want.g) <= tolerance &&
         std::fabs(c.b - want.b) <= tolerance;
}

// Pixels of a colour inside a window rectangle (x0, y0 inclusive; x1, y1 not): the strokes of a text.
inline int countColor(const engine::GraphicsDevice& d, int x0, int y0, int x1, int y1, const engine::Color& want,
                      float tolerance = 8 / 255.0f) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += nearColor(d.pixel(x, y), want, tolerance) ? 1 : 0;
  return n;
}

}  // namespace testing_support
