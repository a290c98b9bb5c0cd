// A picture that images and raw images draw. Its pixels are an engine Texture,
// the same object a material draws with, so the two share one upload; the grey
// copy for the desaturated material is made per device on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/device_textures.h"

namespace engine {

class Texture;

class UiTexture {
 public:
  // Pixels short of width * height * 4 bytes are padded with transparent black, longer ones cut.
  UiTexture(int width, int height, std::vector<uint8_t> rgba);
  // Shows `texture` (null stands for one transparent pixel). A render target
  // shows what was drawn into it; its grey copy comes from its pixels in memory.
  explicit UiTexture(std::shared_ptr<Texture> texture);

  // A PNG (or any SDL_image format); null with an error line when it cannot be read.
  static std::shared_ptr<UiTexture> load(const std::string& path);
  // Encoded picture bytes (PNG, JPEG, GIF, BMP, ...); null with an error line naming `what`.
  static std::shared_ptr<UiTexture> decode(std::string_view bytes, const std::string& what);
  static std::shared_ptr<UiTexture> solid(int width, int height, const Color& color);

  int width() const;
  int height() const;
  const std::vector<uint8_t>& pixels() const;
  // The picture as a texture for materials.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Replaces the pixels (same size) with a texture of its own; uploads again on
  // the next draw. A material given texture() before keeps the old pixels.
  void setPixels(std::vector<uint8_t> rgba);
  SDL_Texture* get(GraphicsDevice& device, bool desaturated);

 private:
  std::shared_ptr<Texture> texture_;
  DeviceTextures grey_;
};

}  // namespace engine
