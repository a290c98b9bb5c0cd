// Named sprites and named colours. Shapes: "panel", "button", "frame", "bar",
// "circle", "square"; each also in a named colour as "<shape>_<colour>"
// ("button_green", "panel_dark"). Icons: "icon_<name>" (play, pause, back,
// close, check, plus, minus, star, lock, arrow_left, arrow_right, arrow_up,
// arrow_down, menu, heart, coin). Glyph icons: "glyph_<character>" draws one
// character of the font ("glyph_★").
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace engine {

class SpriteRegistry {
 public:
  // The sprite by name, built on first use; null (with a warning once) when unknown.
  static const Sprite* find(const std::string& name);
  // The same without the warning: for pictures that may be missing (a stand-in shows then).
  static const Sprite* findOptional(const std::string& name);
  // Adds a sprite under a new name; an existing one is kept (images point at it).
  static void add(Sprite sprite);
  // The added sprites whose names start with `prefix` (a resource folder such as "Icons/"), by name.
  static std::vector<const Sprite*> folder(const std::string& prefix);
  // "white", "black", "grey", "dark", "red", "green", "blue", "yellow", "orange",
  // "purple", "cyan", "pink", "gold", "panel" and "#RRGGBB".
  static bool namedColor(const std::string& name, Color& out);
  static std::vector<std::string> shapeNames();
  static std::vector<std::string> iconNames();
};

}  // namespace engine
