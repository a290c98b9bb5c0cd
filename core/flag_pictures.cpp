/*
 * Registers flags as named sprites that are painted from rectangles and circles, with no image
 * files involved. leaderBoardCountries uses the built-in designs and countryTable those passed in;
 * both go through add, which stores a callback that runs FlagPictures::draw at paint time. Sprites
 * are named "Flags/" plus the country code, and both functions hand those names back to the
 * caller, so the calls must come before the names are looked up.
 */
#include "core/flag_pictures.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"

namespace game {

namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;

// Maps 0..255 channels to 0..1 with full opacity.
constexpr Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr Color kWhite = rgb(244, 244, 244);

struct Builtin {
  const char* code;
  FlagLayout layout;
  std::vector<Color> colors;
};

// The leaderboard's pictures for other users.
const std::array<Builtin, 10>& builtins() {
  // Built once, on the first call, and then shared by reference; callers must copy what they want
  // to change.
  static const std::array<Builtin, 10> flags{{
      {"it", FlagLayout::Vertical, {rgb(0, 146, 70), kWhite, rgb(206, 43, 55)}},
      {"de", FlagLayout::Horizontal, {rgb(20, 20, 20), rgb(221, 0, 0), rgb(255, 206, 0)}},
      {"fr", FlagLayout::Vertical, {rgb(0, 85, 164), kWhite, rgb(239, 65, 53)}},
      {"nl", FlagLayout::Horizontal, {rgb(174, 28, 40), kWhite, rgb(33, 70, 139)}},
      {"at", FlagLayout::Horizontal, {rgb(200, 16, 46), kWhite, rgb(200, 16, 46)}},
      {"pl", FlagLayout::Horizontal, {kWhite, rgb(220, 20, 60)}},
      {"lt", FlagLayout::Horizontal, {rgb(253, 185, 19), rgb(0, 106, 68), rgb(193, 39, 45)}},
      {"es", FlagLayout::Band, {rgb(170, 21, 27), rgb(241, 191, 0)}},
      {"se", FlagLayout::NordicCross, {rgb(0, 106, 167), rgb(254, 204, 0)}},
      {"fi", FlagLayout::NordicCross, {kWhite, rgb(0, 47, 108)}},
  }};
  return flags;
}

// The callback outlives this call, so it owns the design through a shared pointer; copies of the
// callback then share one design instead of duplicating its colours. The 48 by 32 size has the
// same 3:2 shape that draw keeps.
void add(const std::string& name, FlagDesign design) {
  auto shared = std::make_shared<const FlagDesign>(std::move(design));
  engine::SpriteRegistry::add({name, {48, 32}, Color::white(), [shared](UiPainter& p, const UiRect& r, const Color& c) {
                                 FlagPictures::draw(*shared, p, r, c);
                               }});
}

}  // namespace

// Least and most colours per layout. draw relies on the lower bound for its fixed indices: Canton
// reads colour(2) and so needs three, while NordicCross reads it only when a third is given. A
// layout with new indices needs its bounds changed here too.
std::pair<size_t, size_t> flagColorCount(FlagLayout layout) {
  switch (layout) {
    case FlagLayout::Vertical:
    case FlagLayout::Horizontal: return {2, 6};
    case FlagLayout::NordicCross: return {2, 3};
    case FlagLayout::Canton: return {3, 3};
    default: return {2, 2};
  }
}

void FlagPictures::draw(const FlagDesign& f, UiPainter& p, const UiRect& r, const Color& tint) {
  const auto [least, most] = flagColorCount(f.layout);
  if (f.colors.size() < least || f.colors.size() > most) return;  // the loader lets no such design through
  auto colour = [&](size_t i) { return f.colors[i] * tint; };
  // Flags keep 3:2 inside whatever rect they get; canvas y runs upwards.
  const float w = std::min(r.width, r.height * 1.5f), h = w / 1.5f;
  // Centres the flag in the given rect. A 90 by 30 rect gives w = 45 and h = 30, with 22.5 free on
  // each side; a 48 by 48 rect gives 48 by 32, with 8 free above and below.
  const UiRect box{r.center().x - w / 2, r.center().y - h / 2, w, h};
  const float n = static_cast<float>(f.colors.size());
  switch (f.layout) {
    case FlagLayout::Vertical:
      for (size_t i = 0; i < f.colors.size(); ++i) p.fillRect({box.x + w * i / n, box.y, w / n, h}, colour(i));
      break;
    case FlagLayout::Horizontal:
      // Since y grows upwards, stripes are placed down from yMax: with three colours and h = 30,
      // the first covers 20 to 30 above the box's lower edge.
      for (size_t i = 0; i < f.colors.size(); ++i)  // the first colour on top
        p.fillRect({box.x, box.yMax() - h * (i + 1) / n, w, h / n}, colour(i));
      break;
    case FlagLayout::Band:
      p.fillRect(box, colour(0));
      // The second colour fills the middle half, leaving a quarter of the height above and below.
      p.fillRect({box.x, box.y + h / 4, w, h / 2}, colour(1));
      break;
    case FlagLayout::NordicCross:
      p.fillRect(box, colour(0));
      // The upright spans 5/16 to 7/16 of the width, left of the centre, while the crossbar spans
      // 4/10 to 6/10 of the height.
      p.fillRect({box.x + w * 5 / 16, box.y, w * 2 / 16, h}, colour(1));
      p.fillRect({box.x, box.y + h * 4 / 10, w, h * 2 / 10}, colour(1));
      // An optional third colour draws a cross half as thick on the same centre lines, 3/8 of the
      // width and half the height. It has to come after the second colour, or it would be covered.
      if (f.colors.size() > 2) {
        p.fillRect({box.x + w * 11 / 32, box.y, w * 1 / 16, h}, colour(2));
        p.fillRect({box.x, box.y + h * 9 / 20, w, h * 1 / 10}, colour(2));
      }
      break;
    case FlagLayout::Cross:
      p.fillRect(box, colour(0));
      // Both bars are centred and stop short of the edges, so the cross floats on the background.
      p.fillRect({box.x + w * 0.42f, box.y + h * 0.18f, w * 0.16f, h * 0.64f}, colour(1));
      p.fillRect({box.x + w * 0.28f, box.y + h * 0.38f, w * 0.44f, h * 0.24f}, colour(1));
      break;
    case FlagLayout::Disc:
      p.fillRect(box, colour(0));
      p.circle(box.center(), h * 0.3f, colour(1));
      break;
    case FlagLayout::Canton: {
      // At least two stripes are drawn, which also keeps a count of 0 from being used as a
      // divisor.
      const int stripes = std::max(2, f.stripes);
      for (int i = 0; i < stripes; ++i)
        p.fillRect({box.x, box.yMax() - h * (i + 1) / stripes, w, h / stripes}, colour(static_cast<size_t>(i % 2)));
      // Rounding up gives the canton the larger half: 13 stripes make it 7 deep, so its lower edge
      // meets a stripe edge. It is painted last to lie over the stripes.
      const int cantonStripes = (stripes + 1) / 2;
      p.fillRect({box.x, box.yMax() - h * cantonStripes / stripes, w * 0.4f, h * cantonStripes / stripes}, colour(2));
      break;
    }
  }
}

std::vector<std::string> FlagPictures::leaderBoardCountries() {
  std::vector<std::string> names;
  for (const Builtin& b : builtins()) {
    std::string name = std::string("Flags/") + b.code;
    // Must run before the name is moved into the list, as add still reads it.
    add(name, {b.layout, b.colors, 0});
    names.push_back(std::move(name));
  }
  return names;
}

// Works on copies, so the entries passed in stay unchanged. Any flag name already in the info is
// replaced by the sprite's name, and the table keeps the order of the input.
std::vector<CountryInfo> FlagPictures::countryTable(const std::vector<CountryEntry>& countries) {
  std::vector<CountryInfo> table;
  table.reserve(countries.size());
  for (const CountryEntry& c : countries) {
    CountryInfo info = c.info;
    info.flag = "Flags/" + info.code;
    add(info.flag, c.flag);
    table.push_back(std::move(info));
  }
  return table;
}

}  // namespace game
