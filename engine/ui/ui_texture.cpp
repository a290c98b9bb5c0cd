/*
 * Holds a picture as a shared engine Texture and hands out SDL textures for it: the Texture's own,
 * or a grey copy computed from the pixels in memory. Replacing the pixels swaps the Texture and
 * clears the grey copies, so the next desaturated draw builds one from the new picture.
 */
#include "engine/ui/ui_texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

std::shared_ptr<Texture> sized(int width, int height, std::vector<uint8_t> rgba) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Four bytes a pixel: 2 x 3 needs 24. The cast makes the product a size_t, not an int.
  rgba.resize(static_cast<size_t>(width) * height * 4, 0);
  return std::make_shared<Texture>(width, height, std::move(rgba));
}

}  // namespace

UiTexture::UiTexture(int width, int height, std::vector<uint8_t> rgba)
    : texture_(sized(width, height, std::move(rgba))) {}

UiTexture::UiTexture(std::shared_ptr<Texture> texture)
    : texture_(texture ? std::move(texture) : sized(1, 1, {})) {}

std::shared_ptr<UiTexture> UiTexture::load(const std::string& path) {
  auto texture = Texture::load(path);
  // A null passed on to the constructor would become a one-pixel picture, so failure is returned
  // here.
  return texture ? std::make_shared<UiTexture>(std::move(texture)) : nullptr;
}

std::shared_ptr<UiTexture> UiTexture::decode(std::string_view bytes, const std::string& what) {
  auto texture = Texture::decode(bytes, what);
  return texture ? std::make_shared<UiTexture>(std::move(texture)) : nullptr;
}

std::shared_ptr<UiTexture> UiTexture::solid(int width, int height, const Color& c) {
  return std::make_shared<UiTexture>(Texture::solid(c, width, height));
}

int UiTexture::width() const { return texture_->width(); }
int UiTexture::height() const { return texture_->height(); }
const std::vector<uint8_t>& UiTexture::pixels() const { return texture_->pixels(); }

void UiTexture::setPixels(std::vector<uint8_t> rgba) {
  texture_ = sized(width(), height(), std::move(rgba));
  grey_.clear();
}

SDL_Texture* UiTexture::get(GraphicsDevice& device, bool desaturated) {
  if (!desaturated) return texture_->bind(device);
  grey_.use(device);
  if (SDL_Texture* t = grey_.find("grey")) return t;
  std::vector<uint8_t> px = pixels();
  for (size_t i = 0; i < px.size(); i += 4) {
    // The weights add up to 1 and 0.5 rounds to nearest: pure red gives 76.245 + 0.5, stored as
    // 76. Alpha, at i + 3, is left alone.
    auto luma = static_cast<uint8_t>(0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2] + 0.5f);
    px[i] = px[i + 1] = px[i + 2] = luma;
  }
  SDL_Texture* t =
      SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(), height());
  // Nothing is stored on failure, so the next call tries again.
  if (!t) {
    log::error("Cannot make a texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, px.data(), width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  grey_.put("grey", t);
  return t;
}

}  // namespace engine
