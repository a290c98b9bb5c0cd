#include "engine/sdl/screenshot_backend.h"

#include <SDL.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

ScreenshotBackend::ScreenshotBackend() = default;
ScreenshotBackend::~ScreenshotBackend() = default;

bool ScreenshotBackend::open(const AppConfig& config) {
  // Anything that asks SDL for video on the way gets the dummy driver, never a display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  device_ = GraphicsDevice::createOffscreen(config.width, config.height);
  if (!device_) log::error("Cannot make the off-screen picture for the screenshot");
  return device_ != nullptr;
}

bool ScreenshotBackend::saveScreenshot(const std::string& path) {
  if (!device_) return false;
  device_->clear(Color::black());
  RenderPipeline::draw(*device_);
  return device_->savePng(path);
}

}  // namespace engine
