/*
 * Manages an SDL target texture that is created on first use, drawn into through a Scope and read
 * back to memory on request. Each Scope raises a draw counter, and currentPixels compares it with
 * the count of its last copy to decide whether a new readback is needed.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/png_file.h"

namespace engine {
namespace {
int checkedSize(int v, const char* what) {
  // Runs before the Texture base is built, so the base receives a size of at least 1.
  if (v < 1) log::warn("Render texture {} of {} raised to 1", what, v);
  return std::max(1, v);
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : Texture(checkedSize(width, "width"), checkedSize(height, "height")) {}

// The pointer alone is not enough: once the device's lifetime has expired, the texture counts as
// gone.
bool RenderTexture::isCreated() const { return sdl_ && !deviceLife_.expired(); }

bool RenderTexture::create(GraphicsDevice& device) {
  // Repeated calls with the same device are cheap; another device drops the old texture and makes
  // a new one.
  if (isCreated() && device_ == &device) return true;
  release();
  sdl_ = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!sdl_) {
    log::error("Cannot create a {}x{} render texture: {}", width_, height_, SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  device_ = &device;
  renderer_ = device.renderer();
  deviceLife_ = device.lifetime();
  return true;
}

SDL_Texture* RenderTexture::bind(GraphicsDevice& device) { return create(device) ? sdl_ : nullptr; }

RenderTexture::Scope::Scope(RenderTexture& texture, GraphicsDevice& device) {
  if (!texture.create(device)) return;
  // Marks the copy in memory as outdated, so the next currentPixels reads again.
  ++texture.drawn_;
  renderer_ = device.renderer();
  // Remembering the earlier target lets scopes nest; the destructor puts it back, but only if the
  // switch succeeded.
  previous_ = SDL_GetRenderTarget(renderer_);
  ok_ = SDL_SetRenderTarget(renderer_, texture.sdl_) == 0;
  if (!ok_) log::error("Cannot render into a texture: {}", SDL_GetError());
}

RenderTexture::Scope::~Scope() {
  if (ok_) SDL_SetRenderTarget(renderer_, previous_);
}

std::vector<uint8_t> RenderTexture::readPixels() const {
  if (!isCreated()) {
    log::error("Render texture read back before anything rendered into it");
    return {};
  }
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // SDL reads from the current target, so this texture is bound for the read and the previous
  // target restored afterwards, even when reading fails.
  SDL_SetRenderTarget(renderer_, sdl_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
    log::error("Cannot read back a render texture: {}", SDL_GetError());
    out.clear();
  }
  SDL_SetRenderTarget(renderer_, previous);
  return out;
}

const std::vector<uint8_t>& RenderTexture::currentPixels() const {
  if (copied_ != drawn_) {
    copy_ = isCreated() ? readPixels() : std::vector<uint8_t>{};
    // Recorded even when the copy came out empty, so a failed read is not retried until the next
    // draw.
    copied_ = drawn_;
  }
  return copy_;
}

void RenderTexture::keepPixels(const uint8_t* rows, int pitch) {
  const size_t row = static_cast<size_t>(width_) * 4;
  copy_.resize(row * height_);
  // Copies row by row because source rows may be padded: at width 3 a row holds 12 bytes while the
  // pitch may be 16.
  for (int y = 0; y < height_; ++y) std::memcpy(copy_.data() + y * row, rows + static_cast<size_t>(y) * pitch, row);
  // Counts the supplied pixels as current, so currentPixels returns them without a readback.
  copied_ = drawn_;
}

Color RenderTexture::pixel(int x, int y) const {
  // Reads back the whole texture for one pixel; for many pixels, call readPixels once.
  auto px = readPixels();
  if (px.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // Four bytes per pixel, row by row: at width 4, pixel (1, 2) starts at byte 36.
  size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  return Color::fromBytes(px[i], px[i + 1], px[i + 2], px[i + 3]);
}

bool RenderTexture::savePng(const std::string& path) const {
  auto px = readPixels();
  return !px.empty() && writePng(path, width_, height_, px);
}

}  // namespace engine
