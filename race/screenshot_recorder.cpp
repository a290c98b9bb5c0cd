/*
 * Each frame while recording is on, update() takes the next number, starts a routine and stores
 * the advanced number; the routine waits for the end of the frame and then draws the scene again
 * into a PNG. The on/off flag also drives the engine's capture frame rate.
 */
#include "race/screenshot_recorder.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/png_file.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"

namespace game {

namespace {
constexpr const char* kIdKey = "screenshotID";
}

void ScreenshotRecorder::start() {
  engine::Time::setCaptureFramerate(startOnPlay ? kCaptureFramerate : 0);
  i = engine::Prefs::getInt(kIdKey, 0);
}

void ScreenshotRecorder::update() {
  if (startOnPlay) {
    startRoutine(captureStep(fmt::format("{}-{}", fileName, i)));
    // The number is used up before the picture is written, so a failed write leaves a gap in the
    // numbering.
    i += 1;
    engine::Prefs::setInt(kIdKey, i);
    if (captureOneShot) startOnPlay = false;
  }
  if (engine::Input::getKeyDown(engine::Key::R)) {
    startOnPlay = !startOnPlay;
    engine::Time::setCaptureFramerate(startOnPlay ? kCaptureFramerate : 0);
  }
}

engine::Routine ScreenshotRecorder::captureStep(std::string name) {
  co_await engine::EndOfFrame{};
  writeScreenPng(savePath + "/" + name + ".png");
}

bool ScreenshotRecorder::writeScreenPng(const std::string& path) {
  engine::GraphicsDevice* device = engine::GraphicsDevice::current();
  if (!device) {
    engine::log::warn("No picture to capture {} from", path);
    return false;
  }
  // Drawn again rather than read after presenting: a window's back buffer is
  // undefined once it has been shown.
  device->clear(engine::Color::black());
  engine::RenderPipeline::draw(*device);
  const auto rgba = device->readPixels();
  std::vector<uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  // Drops every fourth byte, the alpha: 8 bytes of RGBA become 6 of RGB.
  for (size_t p = 0; p + 3 < rgba.size(); p += 4) rgb.insert(rgb.end(), {rgba[p], rgba[p + 1], rgba[p + 2]});
  return engine::writePng(path, device->width(), device->height(), rgb, 3);
}

}  // namespace game
