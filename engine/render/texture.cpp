#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(width, height) {
  size_t want = static_cast<size_t>(width_) * height_ * 4;
  if (width <= 0 || height <= 0 || rgba.size() != want) {
    log::warn("Texture of {}x{} with {} bytes of pixels; using white", width, height, rgba.size());
    rgba.assign(want, 255);
  }
  pixels_ = std::move(rgba);
}

Texture::~Texture() { release(); }

void Texture::release() {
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
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  auto t = std::make_shared<Texture>(rgba->w, rgba->h, std::move(px));
  SDL_FreeSurface(rgba);
  return t;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& path) { return fromSurface(IMG_Load(path.c_str()), path); }

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, const std::string& what) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    log::error("Cannot read the picture {}: {} bytes", what, bytes.size());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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
  if (sdl_ && device_ == &device && renderer_ == device.renderer() && !deviceLife_.expired()) return sdl_;
  release();
  sdl_ = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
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

}  // namespace engine
