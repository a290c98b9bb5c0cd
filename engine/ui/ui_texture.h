// A picture in memory (RGBA) that images and raw images draw, uploaded per
// device on first use; a grey copy serves the desaturated material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/device_textures.h"

namespace engine {

class UiTexture {
 public:
  UiTexture(int width, int height, std::vector<uint8_t> rgba);
  // A PNG (or any SDL_image format); null with an error line when it cannot be read.
  static std::shared_ptr<UiTexture> load(const std::string& path);
  static std::shared_ptr<UiTexture> solid(int width, int height, const Color& color);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  // Replaces the pixels (same size); uploads again on the next draw.
  void setPixels(std::vector<uint8_t> rgba);
  SDL_Texture* get(GraphicsDevice& device, bool desaturated);

 private:
  int width_, height_;
  std::vector<uint8_t> rgba_;
  DeviceTextures textures_;
};

}  // namespace engine
