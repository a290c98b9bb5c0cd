#include "engine/ui/ui_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"

namespace engine {

UiTexture::UiTexture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(1, width)), height_(std::max(1, height)), rgba_(std::move(rgba)) {
  rgba_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<UiTexture> UiTexture::load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log::error("Cannot read the picture {}: {}", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    log::error("Cannot convert the picture {}: {}", path, SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  auto out = std::make_shared<UiTexture>(rgba->w, rgba->h, std::move(px));
  SDL_FreeSurface(rgba);
  return out;
}

std::shared_ptr<UiTexture> UiTexture::solid(int width, int height, const Color& c) {
  auto b = [](float f) { return static_cast<uint8_t>(mathf::clamp01(f) * 255.0f + 0.5f); };
  std::vector<uint8_t> px(static_cast<size_t>(std::max(1, width)) * std::max(1, height) * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = b(c.r);
    px[i + 1] = b(c.g);
    px[i + 2] = b(c.b);
    px[i + 3] = b(c.a);
  }
  return std::make_shared<UiTexture>(width, height, std::move(px));
}

void UiTexture::setPixels(std::vector<uint8_t> rgba) {
  rgba.resize(rgba_.size(), 0);
  rgba_ = std::move(rgba);
  textures_.clear();
}

SDL_Texture* UiTexture::get(GraphicsDevice& device, bool desaturated) {
  textures_.use(device);
  const char* key = desaturated ? "grey" : "rgba";
  if (SDL_Texture* t = textures_.find(key)) return t;
  std::vector<uint8_t> px = rgba_;
  if (desaturated)
    for (size_t i = 0; i < px.size(); i += 4) {
      auto luma = static_cast<uint8_t>(0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2] + 0.5f);
      px[i] = px[i + 1] = px[i + 2] = luma;
    }
  SDL_Texture* t = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (!t) {
    log::error("Cannot make a texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, px.data(), width_ * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.put(key, t);
  return t;
}

}  // namespace engine
