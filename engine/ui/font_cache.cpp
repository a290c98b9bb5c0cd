/*
 * Turns a weight, a pixel size and a string into metrics or a white texture, and remembers the
 * results. The queries get their font from one lazy opener, which returns null after a failure;
 * callers then estimate, or return an empty line. Widths and textures share one key format but
 * live in separate maps with separate limits. Texture lookups need the device set first, and each
 * cached texture has its size in a parallel map that is emptied along with it.
 */
#include "engine/ui/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/mark_pictures.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {
// Every distinct string makes a texture; past this many the cache starts over.
constexpr size_t kMaxTextures = 4096;
// Widths are plain integers, so far more of them are kept than textures.
constexpr size_t kMaxWidths = 65536;

// Bold 16 px "Hi" becomes "b16|Hi". The bar ends the number, so "6" at size 1 ("r1|6") cannot be
// confused with text at size 16.
std::string key(bool bold, int px, const std::string& s) {
  std::string k = fmt::format("{}{}|", bold ? 'b' : 'r', px);
  k.append(s);
  return k;
}

// A line holding coin or ticket marks: its text runs rendered by the font and
// the marks drawn between them, white as the font draws.
SDL_Surface* withMarks(TTF_Font* font, int px, const std::string& s) {
  // The first pass renders the runs and sums their widths, since the surface must be sized before
  // anything is copied in. A run that fails to render stays null and takes no width.
  const auto runs = MarkPictures::split(s);
  std::vector<SDL_Surface*> parts(runs.size(), nullptr);
  int width = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].mark) {
      width += MarkPictures::advance(runs[i].mark, px);
    } else if ((parts[i] = TTF_RenderUTF8_Blended(font, runs[i].text.c_str(), SDL_Color{255, 255, 255, 255}))) {
      width += parts[i]->w;
    }
  }
  const int height = std::max(1, TTF_FontHeight(font));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (size_t i = 0; i < runs.size() && out; ++i) {
    if (runs[i].mark) {
      // SDL gives the pitch in bytes while draw() counts 32-bit pixels, hence the division by 4.
      MarkPictures::draw(runs[i].mark, px, TTF_FontAscent(font), static_cast<uint32_t*>(out->pixels), out->pitch / 4,
                         out->w, out->h, x);
      x += MarkPictures::advance(runs[i].mark, px);
    } else if (parts[i]) {
      // Copies the alpha unchanged; blending onto the transparent black surface would darken the
      // soft edges of the letters.
      SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
      SDL_Rect at{x, 0, parts[i]->w, parts[i]->h};
      SDL_BlitSurface(parts[i], nullptr, out, &at);
      x += parts[i]->w;
    }
  }
  // Also reached when the surface could not be made, so the parts are freed either way; SDL
  // ignores null ones.
  for (SDL_Surface* p : parts) SDL_FreeSurface(p);
  return out;
}
}  // namespace

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  textures_.clear();
  // At exit SDL_ttf may already be shut down; fonts are freed only while it runs.
  if (TTF_WasInit())
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

void FontCache::setFontFiles(const std::string& regular, const std::string& bold) {
  clear();
  regular_ = regular;
  bold_ = bold;
  // clear() leaves the failures alone, so this is what lets a file that failed before be tried
  // again.
  failed_.clear();
}

void FontCache::clear() {
  textures_.clear();
  if (TTF_WasInit())
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
  widths_.clear();
  lineSizes_.clear();
}

// Sizes are clamped before the lookup, so 600 and 512 share one open font.
TTF_Font* FontCache::font(bool bold, int px) {
  px = std::clamp(px, 1, 512);
  auto k = std::make_pair(bold, px);
  if (auto it = fonts_.find(k); it != fonts_.end()) return it->second;
  const std::string& file = bold ? bold_ : regular_;
  // Failure is recorded per file, not per size: after one failed open, only sizes already loaded
  // are still served.
  if (failed_.count(file)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error("Cannot start SDL_ttf: {}", TTF_GetError());
    failed_[file] = true;
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f) {
    log::error("Cannot open the font {}: {}; text will not show", file, TTF_GetError());
    failed_[file] = true;
    return nullptr;
  }
  fonts_[k] = f;
  return f;
}

bool FontCache::available(bool bold, int px) { return font(bold, px) != nullptr; }

bool FontCache::provides(bool bold, uint32_t codepoint) {
  TTF_Font* f = font(bold, 16);
  return f && TTF_GlyphIsProvided32(f, codepoint) != 0;
}

int FontCache::lineHeight(bool bold, int px) {
  TTF_Font* f = font(bold, px);
  return f ? TTF_FontLineSkip(f) : static_cast<int>(px * 1.17f);
}

int FontCache::ascent(bool bold, int px) {
  TTF_Font* f = font(bold, px);
  return f ? TTF_FontAscent(f) : px;
}

int FontCache::measure(bool bold, int px, const std::string& s) {
  if (s.empty()) return 0;
  std::string k = key(bold, px, s);
  if (auto it = widths_.find(k); it != widths_.end()) return it->second;
  TTF_Font* f = font(bold, px);
  int w = 0, h = 0;
  if (MarkPictures::anyIn(s)) {
    // Plain runs hold no marks, so the recursion goes one level deep, and each run's width is
    // cached under its own key too.
    for (const MarkPictures::Run& run : MarkPictures::split(s))
      w += run.mark ? MarkPictures::advance(run.mark, px) : measure(bold, px, run.text);
  } else if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) {
    // Rough guess of 0.55 em a character: 10 characters at 20 px give 110.
    w = static_cast<int>(RichText::codepoints(s) * px * 0.55f);
  }
  if (widths_.size() > kMaxWidths) widths_.clear();
  widths_[k] = w;
  return w;
}

FontCache::Line FontCache::line(GraphicsDevice& device, bool bold, int px, const std::string& s) {
  if (s.empty()) return {};
  // Must come before find(), because textures belong to one device's renderer.
  textures_.use(device);
  std::string k = key(bold, px, s);
  if (SDL_Texture* t = textures_.find(k)) {
    auto size = lineSizes_[k];
    return {t, size.first, size.second};
  }
  TTF_Font* f = font(bold, px);
  if (!f) return {};
  SDL_Surface* surface = MarkPictures::anyIn(s) ? withMarks(f, px, s)
                                                : TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log::warn("Cannot render text '{}': {}", s, TTF_GetError());
    return {};
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(device.renderer(), surface);
  Line out{t, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!t) return {};
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Both maps are emptied together so sizes and textures keep matching; the device is then set
  // again before put().
  if (textures_.size() >= kMaxTextures) {
    textures_.clear();
    textures_.use(device);
    lineSizes_.clear();
  }
  textures_.put(k, t);
  lineSizes_[k] = {out.width, out.height};
  return out;
}

}  // namespace engine
