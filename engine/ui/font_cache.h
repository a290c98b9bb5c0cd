// The DejaVu fonts through SDL2_ttf: metrics by pixel size and line textures
// (white, tinted when drawn) cached per device. A font that cannot be opened
// is logged once; text then measures roughly and draws nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ui/device_textures.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
 public:
  static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static FontCache& instance();
  ~FontCache();

  // Other font files (tests of a missing font); drops what was loaded.
  void setFontFiles(const std::string& regular, const std::string& bold);
  bool available(bool bold, int px);
  // Whether the font has a glyph of its own for the character (not the empty box).
  bool provides(bool bold, uint32_t codepoint);
  int lineHeight(bool bold, int px);
  int ascent(bool bold, int px);
  int measure(bool bold, int px, const std::string& utf8);

  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  Line line(GraphicsDevice& device, bool bold, int px, const std::string& utf8);
  void clear();

 private:
  FontCache() = default;
  TTF_Font* font(bool bold, int px);

  std::string regular_ = kRegular, bold_ = kBold;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> failed_;  // font files that did not open, logged once
  std::unordered_map<std::string, int> widths_;
  std::unordered_map<std::string, std::pair<int, int>> lineSizes_;
  DeviceTextures textures_;
};

}  // namespace engine
