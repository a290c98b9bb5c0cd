// A picture a material can draw with: RGBA pixels kept in memory and uploaded
// to the renderer of the device that first draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class GraphicsDevice;

// A smaller copy of a texture's picture: RGBA rows.
struct TextureLevel {
  int width = 1, height = 1;
  std::vector<uint8_t> rgba;
};

class Texture {
 public:
  // Pixels are RGBA bytes row by row from the top; a size that does not match
  // width * height * 4 is logged and replaced by white.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // An image file (PNG and what SDL_image reads); null with an error in the log when it cannot be read.
  static std::shared_ptr<Texture> load(const std::string& path);
  // Encoded picture bytes (PNG, JPEG, GIF, BMP, ...); null with an error line naming `what`.
  static std::shared_ptr<Texture> decode(std::string_view bytes, const std::string& what);
  static std::shared_ptr<Texture> solid(const Color& color, int width = 1, int height = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // The pixels as drawn now, for the CPU rasteriser: for a render texture what
  // was last rendered into it.
  virtual const std::vector<uint8_t>& currentPixels() const { return pixels_; }
  // No texel is see-through (every alpha 255), so nothing behind it shows.
  virtual bool opaque() const;
  // The picture halved again and again down to one texel a side, each texel
  // the mean of four weighted by their alpha, for surfaces seen from afar; made
  // on first use. None for a picture that changes (a render texture).
  virtual const std::vector<TextureLevel>& smallerLevels() const;

  // The texture on the device's renderer, made on first use; null when SDL refuses.
  virtual SDL_Texture* bind(GraphicsDevice& device);
  // smallerLevels()[level - 1] on the device's renderer (level 0 or past the
  // smallest: bind()), made on first use.
  SDL_Texture* bindSmaller(GraphicsDevice& device, int level);

 protected:
  Texture(int width, int height);
  // Frees the SDL texture unless its renderer went first (which freed it already).
  void release();
  SDL_Texture* sdl_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  GraphicsDevice* device_ = nullptr;
  std::weak_ptr<const void> deviceLife_;
  int width_ = 1, height_ = 1;

 private:
  std::vector<uint8_t> pixels_;
  mutable int opaque_ = -1;  // unknown until asked
  mutable bool levelsMade_ = false;
  mutable std::vector<TextureLevel> levels_;
  std::vector<SDL_Texture*> smallerSdl_;  // on the renderer of sdl_
};

}  // namespace engine
