// Headless with a picture: runs like the headless backend and, for the
// screenshot, draws the render pipeline into an off-screen software renderer of
// the window's size (no display or video driver needed).
#pragma once

#include <memory>

#include "engine/app/backend.h"

namespace engine {

class GraphicsDevice;

class ScreenshotBackend : public Backend {
 public:
  ScreenshotBackend();
  ~ScreenshotBackend() override;
  const char* name() const override { return "headless"; }
  bool open(const AppConfig& config) override;
  void pollEvents(App&) override {}
  void render() override {}
  bool saveScreenshot(const std::string& path) override;
  GraphicsDevice* device() const { return device_.get(); }

 private:
  std::unique_ptr<GraphicsDevice> device_;
};

}  // namespace engine
