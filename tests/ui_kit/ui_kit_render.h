// Renders the UI of a headless test into a picture a person can look at.
#pragma once

#include <memory>
#include <string>

#include "engine/app/screen.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/ui_renderer.h"
#include "tests/support/test_folders.h"

namespace ui_kit_test {

// Pictures go to the temporary folder, never into the source tree.
inline std::string pngPath(const std::string& name) { return testing_support::picturePath("redline-ui-kit", name); }

inline bool renderPng(int width, int height, const std::string& path) {
  auto device = engine::GraphicsDevice::createOffscreen(width, height);
  if (!device) return false;
  device->clear({0.08f, 0.09f, 0.12f, 1});
  engine::UiRenderer::draw(*device);
  return device->savePng(path);
}

}  // namespace ui_kit_test
