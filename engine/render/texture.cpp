/*
 * Turns image files, encoded bytes or a plain colour into RGBA pixels in memory, then copies them
 * to an SDL renderer when a draw first asks. The pixels stay the master copy, so bind() can
 * rebuild the SDL textures for another device or renderer. Opacity and the halved copies are
 * worked out once and cached, which holds because the pixels do not change after construction.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

// Leaves pixels_ empty, so a derived class built this way must override whatever reads them, such
// as bind() and smallerLevels().
Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(width, height) {
  // Uses the sides already raised to at least 1: a 0x5 request becomes 1x5 and gets 20 bytes of
  // white.
  size_t want = static_cast<size_t>(width_) * height_ * 4;
  if (width <= 0 || height <= 0 || rgba.size() != want) {
    log::warn("Texture of {}x{} with {} bytes of pixels; using white", width, height, rgba.size());
    rgba.assign(want, 255);
  }
  pixels_ = std::move(rgba);
}

Texture::~Texture() { release(); }

void Texture::release() {
  // SDL frees a renderer's textures along with it, so after the device's end the pointers are only
  // forgotten.
  if (!deviceLife_.expired())
    for (SDL_Texture* t : smallerSdl_)
      if (t) SDL_DestroyTexture(t);
  smallerSdl_.clear();
  if (sdl_ && !deviceLife_.expired()) SDL_DestroyTexture(sdl_);
  sdl_ = nullptr;
  renderer_ = nullptr;
  device_ = nullptr;
}

bool Texture::opaque() const {
  if (opaque_ < 0) {
    bool all = true;
    for (size_t i = 3; i < pixels_.size() && all; i += 4) all = pixels_[i] == 255;
    opaque_ = all ? 1 : 0;
  }
  return opaque_ == 1;
}

namespace {

// The decoded picture as RGBA rows; null (logged, naming `what`) when SDL_image could not read it.
std::shared_ptr<Texture> fromSurface(SDL_Surface* loaded, const std::string& what) {
  // Takes ownership of the surface and frees it on both paths below.
  if (!loaded) {
    log::error("Cannot read the picture {}: {}", what, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log::error("Cannot convert the picture {}: {}", what, SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row because a surface's pitch may exceed width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  auto t = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px));
  SDL_FreeSurface(rgba);
  return t;
}

}  // namespace

const std::vector<TextureLevel>& Texture::smallerLevels() const {
  // A flag rather than a test for an empty list, since a 1x1 picture has no smaller levels.
  if (levelsMade_) return levels_;
  levelsMade_ = true;
  int w = width_, h = height_;
  const uint8_t* from = pixels_.data();
  // Sides halve rounding down but stop at 1: 5x3 gives 2x1, then 1x1.
  while (w > 1 || h > 1) {
    TextureLevel next;
    next.width = std::max(1, w / 2);
    next.height = std::max(1, h / 2);
    next.rgba.resize(static_cast<size_t>(next.width) * next.height * 4);
    for (int y = 0; y < next.height; ++y)
      for (int x = 0; x < next.width; ++x) {
        uint32_t sum[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
          // The clamp matters once a side is down to 1: its single row or column is then read
          // twice.
          int sx = std::min(2 * x + (k & 1), w - 1), sy = std::min(2 * y + (k >> 1), h - 1);
          const uint8_t* p = from + (static_cast<size_t>(sy) * w + sx) * 4;
          // Weighting by alpha keeps the hidden colour of clear texels out of the mean: one opaque
          // red texel among three clear ones gives red 255 with alpha 64.
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
          sum[3] += p[3];
        }
        uint8_t* out = &next.rgba[(static_cast<size_t>(y) * next.width + x) * 4];
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
        out[3] = static_cast<uint8_t>((sum[3] + 2) / 4);
      }
    levels_.push_back(std::move(next));
    w = levels_.back().width;
    h = levels_.back().height;
    from = levels_.back().rgba.data();
  }
  return levels_;
}

std::shared_ptr<Texture> Texture::load(const std::string& path) { return fromSurface(IMG_Load(path.c_str()), path); }

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, const std::string& what) {
  // SDL_RWFromConstMem takes its size as an int.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    log::error("Cannot read the picture {}: {} bytes", what, bytes.size());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, even when reading fails.
  return fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, what);
}

std::shared_ptr<Texture> Texture::solid(const Color& c, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  auto b = [](float f) { return static_cast<uint8_t>(mathf::clamp01(f) * 255.0f + 0.5f); };
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = b(c.r);
    px[i + 1] = b(c.g);
    px[i + 2] = b(c.b);
    px[i + 3] = b(c.a);
  }
  return std::make_shared<Texture>(width, height, std::move(px));
}

SDL_Texture* Texture::bind(GraphicsDevice& device) {
  // The addresses alone are not enough: a new device could sit where a destroyed one was, so its
  // lifetime is checked too.
  if (sdl_ && device_ == &device && renderer_ == device.renderer() && !deviceLife_.expired()) return sdl_;
  release();
  sdl_ = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
  // Nothing is recorded on failure, so the next call tries again.
  if (!sdl_) {
    log::error("Cannot upload a {}x{} texture: {}", width_, height_, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(sdl_, nullptr, pixels_.data(), width_ * 4);
  SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  device_ = &device;
  renderer_ = device.renderer();
  deviceLife_ = device.lifetime();
  return sdl_;
}

SDL_Texture* Texture::bindSmaller(GraphicsDevice& device, int level) {
  const auto& levels = smallerLevels();
  SDL_Texture* full = bind(device);  // also forgets the copies of a device that is gone
  if (!full || level <= 0 || level > static_cast<int>(levels.size())) return full;
  // Fills with nulls after a release() and changes nothing otherwise; level 3 lives in slot 2.
  smallerSdl_.resize(levels.size(), nullptr);
  SDL_Texture*& t = smallerSdl_[static_cast<size_t>(level - 1)];
  if (t) return t;
  const TextureLevel& l = levels[static_cast<size_t>(level - 1)];
  t = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, l.width, l.height);
  // Falls back to the full picture, and the null slot lets a later call retry.
  if (!t) return full;
  SDL_UpdateTexture(t, nullptr, l.rgba.data(), l.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace engine
