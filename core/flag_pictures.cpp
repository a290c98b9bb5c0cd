#include "core/flag_pictures.h"

#include <algorithm>
#include <array>

#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"

namespace game {

namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;

enum class Layout { Vertical, Horizontal, SpainBands, NordicCross };

struct Flag {
  const char* code;
  Layout layout;
  std::array<Color, 3> colors;  // left to right or top to bottom; a cross: field, cross
  int stripes;
};

constexpr Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr Color kWhite = rgb(244, 244, 244);
const std::array<Flag, 10> kFlags{{
    {"it", Layout::Vertical, {rgb(0, 146, 70), kWhite, rgb(206, 43, 55)}, 3},
    {"de", Layout::Horizontal, {rgb(20, 20, 20), rgb(221, 0, 0), rgb(255, 206, 0)}, 3},
    {"fr", Layout::Vertical, {rgb(0, 85, 164), kWhite, rgb(239, 65, 53)}, 3},
    {"nl", Layout::Horizontal, {rgb(174, 28, 40), kWhite, rgb(33, 70, 139)}, 3},
    {"at", Layout::Horizontal, {rgb(200, 16, 46), kWhite, rgb(200, 16, 46)}, 3},
    {"pl", Layout::Horizontal, {kWhite, rgb(220, 20, 60), kWhite}, 2},
    {"lt", Layout::Horizontal, {rgb(253, 185, 19), rgb(0, 106, 68), rgb(193, 39, 45)}, 3},
    {"es", Layout::SpainBands, {rgb(170, 21, 27), rgb(241, 191, 0), rgb(170, 21, 27)}, 3},
    {"se", Layout::NordicCross, {rgb(0, 106, 167), rgb(254, 204, 0), kWhite}, 0},
    {"fi", Layout::NordicCross, {kWhite, rgb(0, 47, 108), kWhite}, 0},
}};

void draw(const Flag& f, UiPainter& p, const UiRect& r, const Color& tint) {
  // Flags keep 3:2 inside whatever rect they get.
  float w = std::min(r.width, r.height * 1.5f), h = w / 1.5f;
  UiRect box{r.center().x - w / 2, r.center().y - h / 2, w, h};
  switch (f.layout) {
    case Layout::Vertical:
      for (int i = 0; i < f.stripes; ++i)
        p.fillRect({box.x + w * i / f.stripes, box.y, w / f.stripes, h}, f.colors[i] * tint);
      break;
    case Layout::Horizontal:
      for (int i = 0; i < f.stripes; ++i)  // the first colour on top
        p.fillRect({box.x, box.yMax() - h * (i + 1) / f.stripes, w, h / f.stripes}, f.colors[i] * tint);
      break;
    case Layout::SpainBands:
      p.fillRect(box, f.colors[0] * tint);
      p.fillRect({box.x, box.y + h / 4, w, h / 2}, f.colors[1] * tint);
      break;
    case Layout::NordicCross:
      p.fillRect(box, f.colors[0] * tint);
      p.fillRect({box.x + w * 5 / 16, box.y, w * 2 / 16, h}, f.colors[1] * tint);
      p.fillRect({box.x, box.y + h * 4 / 10, w, h * 2 / 10}, f.colors[1] * tint);
      break;
  }
}

}  // namespace

std::vector<std::string> FlagPictures::leaderBoardCountries() {
  std::vector<std::string> names;
  for (const Flag& f : kFlags) {
    std::string name = std::string("Flags/") + f.code;
    const Flag* flag = &f;
    engine::SpriteRegistry::add(
        {name, {48, 32}, Color::white(), [flag](UiPainter& p, const UiRect& r, const Color& c) { draw(*flag, p, r, c); }});
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace game
