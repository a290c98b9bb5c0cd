/*
 * Draws the map and mode pictures from plain shapes and glyphs, and enters them by name in the
 * sprite registry. registerAll is the way in: it goes through the career data, the race modes and
 * fixed lists of names, and gives each sprite a closure that calls the matching draw function.
 * When a sprite is painted, that function gets the painter, the rectangle to fill and the tint.
 * The draw functions keep no state between calls, so a picture depends only on its arguments and
 * on the sprites the registry holds at that moment. Y grows upwards throughout.
 */
#include "scenes/map_mode_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/catalog_loader.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"
#include "scenes/menu_sprites.h"

namespace game {

using engine::Color;
using engine::Sprite;
using engine::UiPainter;
using engine::UiRect;
using engine::Vector2;

namespace {

Color rgb(int r, int g, int b) { return Color::fromBytes(r, g, b); }

void add(const std::string& name, Vector2 size, Sprite::Draw draw) {
  // An empty name is passed over, so a map or a weather with no picture named in the career data
  // registers nothing.
  if (name.empty()) return;
  engine::SpriteRegistry::add(Sprite{name, size, Color::white(), std::move(draw)});
}

// A thick segment from a to b.
void stroke(UiPainter& p, Vector2 a, Vector2 b, float width, const Color& c) {
  // d runs along the segment and n is d turned a quarter, half the width long. For a segment to
  // the right with width 4, d is (1, 0) and n is (0, 2), so the corners lie 2 above and 2 below
  // the line. The ends are cut square at a and b.
  Vector2 d = (b - a).normalized();
  Vector2 n{-d.y * width / 2, d.x * width / 2};
  p.fan({a + n, b + n, b - n, a - n}, c);
}

// The largest centred square that fits: a 160 by 120 rectangle gives a side of 120, starting 20 in
// from the left. The icons are laid out in fractions of this side, so they keep their shape in a
// stretched rectangle.
UiRect square(const UiRect& r) {
  float s = std::min(r.width, r.height);
  return {r.center().x - s / 2, r.center().y - s / 2, s, s};
}

// The slash across an icon that says "without".
void slash(UiPainter& p, const UiRect& s, const Color& c) {
  // From lower left to upper right, 12% in from each corner.
  stroke(p, {s.x + s.width * 0.12f, s.y + s.height * 0.12f}, {s.xMax() - s.width * 0.12f, s.yMax() - s.height * 0.12f},
         s.width * 0.1f, c);
}

// The glyph is looked up at each draw, not at registration, so the glyph sprites may be registered
// after these pictures. One that isn't found leaves the spot blank.
void glyph(UiPainter& p, const std::string& text, const UiRect& r, const Color& c) {
  if (const Sprite* g = engine::SpriteRegistry::find("glyph_" + text)) g->draw(p, r, c);
}

// ---- The strip: sky, the far hills, the ground and the map's own scenery ----

struct StripLook {
  // The rows in stripLook fill these by position. All six are colours, so a change of order here
  // would swap colours there without a compile error. night comes last with a default, so that
  // only the night map has to name it.
  Color skyTop, skyLow, hills, ground, field, mark;
  bool night = false;
};

StripLook stripLook(MapType map) {
  switch (map) {
    case MapType::Village: return {rgb(84, 150, 220), rgb(180, 216, 240), rgb(96, 150, 96), rgb(74, 132, 62), rgb(86, 146, 70), rgb(40, 104, 48)};
    case MapType::Desert: return {rgb(214, 158, 92), rgb(246, 212, 150), rgb(206, 150, 92), rgb(204, 164, 100), rgb(214, 176, 112), rgb(120, 150, 70)};
    case MapType::Winter: return {rgb(130, 166, 210), rgb(214, 228, 244), rgb(170, 186, 212), rgb(226, 234, 244), rgb(238, 244, 250), rgb(54, 96, 80)};
    case MapType::City: return {rgb(52, 70, 120), rgb(160, 128, 150), rgb(62, 66, 88), rgb(64, 66, 76), rgb(72, 74, 84), rgb(40, 44, 62)};
    case MapType::Winter2: return {rgb(60, 76, 130), rgb(176, 150, 180), rgb(120, 130, 170), rgb(200, 210, 230), rgb(214, 222, 238), rgb(40, 70, 70)};
    case MapType::City2: return {rgb(10, 12, 34), rgb(44, 36, 80), rgb(26, 26, 46), rgb(34, 34, 46), rgb(40, 40, 54), rgb(20, 22, 40), true};
    case MapType::Desert2: return {rgb(160, 70, 60), rgb(240, 160, 100), rgb(150, 70, 50), rgb(170, 96, 64), rgb(182, 106, 70), rgb(110, 60, 40)};
  }
  // Reached only for a value outside the cases above.
  return {};
}

// A fixed scatter, the same every frame.
float hash(int i, int salt) {
  // Mixes index and salt with no stored state. The salt gives one index several unrelated values:
  // the strip's stars use 1 and 2, the hills 3, the scenery 4 and 5. A negative index simply wraps
  // in the unsigned cast, which the first hill piece needs, as its index is -1.
  uint32_t h = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 16 bits over 65535 give a value from 0 to 1, both ends included.
  return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// x is the item's middle, ground its foot, and every measure is a fraction of size.
void scenery(MapType map, const StripLook& look, UiPainter& p, float x, float ground, float size) {
  switch (map) {
    case MapType::Village:
      p.fillRect({x - size * 0.08f, ground, size * 0.16f, size * 0.5f}, rgb(96, 66, 44));
      // The crown's lower edge is at 0.62 - 0.38 = 0.24 of size, below the trunk's top at 0.5, so
      // no gap shows between them.
      p.circle({x, ground + size * 0.62f}, size * 0.38f, look.mark);
      break;
    case MapType::Desert:
    case MapType::Desert2:
      p.fillRect({x - size * 0.09f, ground, size * 0.18f, size * 0.9f}, look.mark);
      p.fillRect({x - size * 0.36f, ground + size * 0.36f, size * 0.14f, size * 0.32f}, look.mark);
      // The crosspiece ends at -0.06, inside the trunk's left edge at -0.09, which joins the arm
      // to the trunk.
      p.fillRect({x - size * 0.36f, ground + size * 0.36f, size * 0.3f, size * 0.12f}, look.mark);
      break;
    case MapType::Winter:
    case MapType::Winter2:
      p.fillRect({x - size * 0.06f, ground, size * 0.12f, size * 0.2f}, rgb(90, 70, 60));
      p.fan({{x - size * 0.4f, ground + size * 0.18f}, {x + size * 0.4f, ground + size * 0.18f}, {x, ground + size * 1.1f}},
            look.mark);
      // The snow cap goes over the tip. At 0.8 of size the tree is about 0.13 wide to each side
      // and the cap 0.18, so the snow hangs over the edges.
      p.fan({{x - size * 0.18f, ground + size * 0.8f}, {x + size * 0.18f, ground + size * 0.8f}, {x, ground + size * 1.1f}},
            rgb(246, 250, 255));
      break;
    case MapType::City:
    case MapType::City2: {
      const float h = size * (1.4f + hash(static_cast<int>(x), 7));
      p.fillRect({x - size * 0.4f, ground, size * 0.8f, h}, look.mark);
      const Color window = look.night ? rgb(250, 210, 90) : rgb(150, 160, 190);
      // Two windows to a row, even about the middle. With size 40 and a height of 60, rows start
      // at 8, 20, 32 and 44 above the ground; the next, at 56, is past the limit of 52, so the top
      // row stays under the roof.
      for (float wy = ground + size * 0.2f; wy < ground + h - size * 0.2f; wy += size * 0.3f)
        for (float wx : {-0.22f, 0.08f}) p.fillRect({x + size * wx, wy, size * 0.14f, size * 0.14f}, window);
      break;
    }
  }
}

// Painted from back to front: sky, stars, hills, ground, fields, scenery. The order matters, as
// each layer hides the lower edge of what stands behind it. The width comes from the career data,
// so the pieces that repeat along it are tested with clippedAway and skipped when out of sight.
void drawStrip(MapType map, UiPainter& p, const UiRect& r, const Color& tint) {
  const StripLook look = stripLook(map);
  const float horizon = r.y + r.height * 0.62f;
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    const float y0 = horizon + (r.yMax() - horizon) * t;
    // Each band reaches to the top and the next is painted over it, so no seam can open between
    // them. On a strip 640 high the horizon is at 396.8 and each band adds 30.4. t ends at 0.875,
    // just short of the full skyTop.
    p.fillRect({r.x, y0, r.width, r.yMax() - y0}, Color::lerp(look.skyLow, look.skyTop, t) * tint);
  }
  if (look.night)
    for (int i = 0; i < static_cast<int>(r.width / 40); ++i) {
      // The height term runs from 0.3 to 1, which keeps the stars out of the lowest 30% of the
      // sky.
      Vector2 star{r.x + hash(i, 1) * r.width, horizon + (0.3f + 0.7f * hash(i, 2)) * (r.yMax() - horizon)};
      if (!p.clippedAway({star.x - 2, star.y - 2, 4, 4})) p.circle(star, 1.5f, rgb(230, 230, 250) * tint);
    }
  // Far hills: a humped line along the horizon, one piece every 120 units.
  const float step = 120;
  for (float x = r.x - step; x < r.xMax() + step; x += step) {
    if (p.clippedAway({x - step, r.y, step * 3, r.height})) continue;
    const int i = static_cast<int>((x - r.x) / step);
    // The right-hand height uses index i + 1, the next piece's left-hand one, so neighbours meet
    // without a step. The tops lie 20 to 80 above the horizon; the base starts 2 below it, and the
    // ground painted next covers that overlap.
    const float h0 = 20 + 60 * hash(i, 3), h1 = 20 + 60 * hash(i + 1, 3);
    p.fan({{x, horizon - 2}, {x + step, horizon - 2}, {x + step, horizon + h1}, {x, horizon + h0}}, look.hills * tint);
  }
  p.fillRect({r.x, r.y, r.width, horizon - r.y}, look.ground * tint);
  // Fields in bands towards the rider.
  for (int band = 0; band < 4; ++band) {
    // The bands start at 0.12, 0.34, 0.56 and 0.78 of the ground's height.
    const float y = r.y + (horizon - r.y) * (0.12f + 0.22f * static_cast<float>(band));
    p.fillRect({r.x, y, r.width, (horizon - r.y) * 0.08f}, look.field * tint);
  }
  // The map's scenery along the horizon, and a nearer row, larger.
  for (int i = 0; i < static_cast<int>(r.width / 90) + 1; ++i) {
    // Items are 90 apart and shift by up to 15 either way, so neighbours keep at least 60 between
    // their middles. The widest takes 0.8 of a size of at most 56, about 45, so they don't run
    // into each other.
    const float x = r.x + 45 + 90 * static_cast<float>(i) + 30 * (hash(i, 4) - 0.5f);
    // The test box reaches 80 to each side, past the half width of the widest item, so nothing
    // vanishes while a part of it still shows.
    if (!p.clippedAway({x - 80, r.y, 160, r.height})) scenery(map, look, p, x, horizon - 6, 36 + 20 * hash(i, 5));
  }
}

// ---- A map at a time of day, for the weather slots ----

void drawTimeOfDay(MapType map, WeatherType weather, UiPainter& p, const UiRect& r, const Color& tint) {
  // Whatever isn't Day or Evening takes the night shade. The shade multiplies the tint, so one
  // thumbnail serves all times of day.
  const Color shade = weather == WeatherType::Day       ? Color::white()
                      : weather == WeatherType::Evening ? Color(1.0f, 0.72f, 0.55f, 1)
                                                        : Color(0.32f, 0.38f, 0.62f, 1);
  if (const Sprite* thumb = engine::SpriteRegistry::find(MenuSprites::mapThumb(map))) thumb->draw(p, r, tint * shade);
  const Vector2 sky{r.x + r.width * 0.78f, r.y + r.height * 0.8f};
  const float rad = r.height * 0.1f;
  if (weather == WeatherType::Evening) {
    // The evening sun hangs lower than the moon and is larger: on a 160 by 120 slot its radius is
    // 15.6 against 12. Day adds nothing to the thumbnail.
    p.circle({sky.x, r.y + r.height * 0.52f}, rad * 1.3f, rgb(255, 150, 70) * tint);
  } else if (weather == WeatherType::Night) {
    p.circle(sky, rad, rgb(240, 240, 220) * tint);
    for (int i = 0; i < 12; ++i)
      p.circle({r.x + hash(i, 9) * r.width, r.y + r.height * (0.6f + 0.38f * hash(i, 10))}, 1.2f, rgb(240, 240, 255) * tint);
  }
}

// ---- The boss's frame ----

void drawBossBg(MapType map, UiPainter& p, const UiRect& r, const Color& tint) {
  const StripLook look = stripLook(map);
  UiRect s = square(r);
  p.circle(s.center(), s.width / 2, Color::lerp(look.skyTop, Color::black(), 0.3f) * tint);
  // Slightly smaller than the disc beneath, this one leaves a dark ring: at 256 the radii are 128
  // and about 113.
  p.circle(s.center(), s.width * 0.44f, Color::lerp(look.mark, look.skyLow, 0.35f) * tint);
}

// ---- Race modes ----

void drawFlag(UiPainter& p, const UiRect& s, const Color& c) {
  stroke(p, {s.x + s.width * 0.2f, s.y + s.height * 0.08f}, {s.x + s.width * 0.2f, s.yMax() - s.height * 0.08f},
         s.width * 0.08f, c);
  // Rows count down from the top of the cloth. Cells with an even row + col are filled, 6 of the
  // 12, and the others stay open, so the frame below is what closes the outline.
  const float cell = s.width * 0.17f;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      if ((row + col) % 2 == 0)
        p.fillRect({s.x + s.width * 0.24f + cell * static_cast<float>(col), s.yMax() - s.height * 0.12f - cell * static_cast<float>(row + 1),
                    cell, cell},
                   c);
  p.roundedFrame({s.x + s.width * 0.24f, s.yMax() - s.height * 0.12f - cell * 3, cell * 4, cell * 3}, 1, s.width * 0.03f, c);
}

void drawCar(UiPainter& p, const UiRect& s, const Color& c) {
  // The cabin starts at 0.5, below the body's top at 0.56, and the wheels are centred on the
  // body's lower edge, so the parts merge into one shape.
  p.roundedRect({s.x + s.width * 0.1f, s.y + s.height * 0.3f, s.width * 0.8f, s.height * 0.26f}, s.width * 0.06f, c);
  p.roundedRect({s.x + s.width * 0.26f, s.y + s.height * 0.5f, s.width * 0.46f, s.height * 0.2f}, s.width * 0.06f, c);
  p.circle({s.x + s.width * 0.3f, s.y + s.height * 0.3f}, s.width * 0.1f, c);
  p.circle({s.x + s.width * 0.7f, s.y + s.height * 0.3f}, s.width * 0.1f, c);
}

void drawClock(UiPainter& p, const UiRect& s, const Color& c) {
  const Vector2 centre{s.center().x, s.y + s.height * 0.44f};
  const float rad = s.width * 0.36f;
  std::vector<Vector2> ring;
  // 33 points for 32 strokes: the last falls on the first and closes the ring.
  for (int i = 0; i <= 32; ++i) {
    const float a = static_cast<float>(i) / 32 * 2 * engine::mathf::PI;
    ring.push_back({centre.x + std::cos(a) * rad, centre.y + std::sin(a) * rad});
  }
  for (size_t i = 0; i + 1 < ring.size(); ++i) stroke(p, ring[i], ring[i + 1], s.width * 0.08f, c);
  stroke(p, centre, {centre.x, centre.y + rad * 0.7f}, s.width * 0.07f, c);
  stroke(p, centre, {centre.x + rad * 0.5f, centre.y}, s.width * 0.07f, c);
  // The button starts 0.02 above the ring's line, whose stroke is 0.04 thick on that side, so the
  // two touch.
  p.fillRect({centre.x - s.width * 0.08f, centre.y + rad + s.height * 0.02f, s.width * 0.16f, s.height * 0.1f}, c);
}

void drawShield(UiPainter& p, const UiRect& s, const Color& c) {
  p.fan({{s.center().x, s.y + s.height * 0.06f}, {s.x + s.width * 0.84f, s.y + s.height * 0.4f},
         {s.x + s.width * 0.84f, s.y + s.height * 0.86f}, {s.center().x, s.y + s.height * 0.94f},
         {s.x + s.width * 0.16f, s.y + s.height * 0.86f}, {s.x + s.width * 0.16f, s.y + s.height * 0.4f}},
        c);
}

// The names are those enumName gives the race modes, plus "free". A name with no branch draws
// nothing, so a new mode needs one here to get an icon.
void drawRaceMode(const std::string& mode, UiPainter& p, const UiRect& r, const Color& c) {
  UiRect s = square(r);
  if (mode == "Normal") drawFlag(p, s, c);
  else if (mode == "NoTraffic") {
    drawCar(p, s, c);
    slash(p, s, c);
  } else if (mode == "NoNitro") {
    glyph(p, "\xE2\x9A\xA1", s, c);  // a bolt
    slash(p, s, c);
  } else if (mode == "NoCrash") drawShield(p, s, c);
  else if (mode == "Elimination") {
    // Three riders, the last struck out.
    for (int i = 0; i < 3; ++i)
      p.circle({s.x + s.width * (0.2f + 0.3f * static_cast<float>(i)), s.center().y}, s.width * 0.12f, c);
    // Passes through the middle of the third rider, at 0.8, and sticks out on both sides of its
    // circle.
    stroke(p, {s.x + s.width * 0.66f, s.y + s.height * 0.3f}, {s.x + s.width * 0.94f, s.y + s.height * 0.7f},
           s.width * 0.08f, c);
  } else if (mode == "Timed") drawClock(p, s, c);
  else if (mode == "Boss") glyph(p, "\xE2\x99\x9B", s, c);  // a crown
  else if (mode == "free") glyph(p, "\xE2\x88\x9E", s, c);  // no finish line
}

// ---- Conditions of a race ----

void drawSun(UiPainter& p, const UiRect& s, const Color& c, bool setting) {
  const Vector2 centre{s.center().x, setting ? s.y + s.height * 0.3f : s.center().y};
  const float rad = s.width * 0.2f;
  p.circle(centre, rad, c);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) / 8 * 2 * engine::mathf::PI;
    // A setting sun loses the three rays that point down. The margin of -0.01 keeps the two level
    // ones, because the sine of a rounded pi can come out just below zero.
    if (setting && std::sin(a) < -0.01f) continue;
    Vector2 d{std::cos(a), std::sin(a)};
    stroke(p, centre + d * (rad * 1.4f), centre + d * (rad * 2.1f), s.width * 0.07f, c);
  }
  if (setting) p.fillRect({s.x + s.width * 0.06f, s.y + s.height * 0.2f, s.width * 0.88f, s.height * 0.08f}, c);
}

void drawCondition(const std::string& name, UiPainter& p, const UiRect& r, const Color& c) {
  // Names with "no" share the picture of their opposite and add the slash last, so that it lies on
  // top.
  UiRect s = square(r);
  if (name == "day") drawSun(p, s, c, false);
  else if (name == "evening") drawSun(p, s, c, true);
  else if (name == "night") glyph(p, "\xE2\x98\xBE", s, c);   // a crescent
  else if (name == "sunny") glyph(p, "\xE2\x98\xBC", s, c);   // a clear sky
  else if (name == "rain") glyph(p, "\xE2\x98\x82", s, c);    // an umbrella
  else if (name == "snow") glyph(p, "\xE2\x9D\x84", s, c);    // a flake
  else if (name == "police" || name == "noPolice") {
    drawShield(p, s, c);
    // The star has a fixed dark colour, to stand out on the shield, and doesn't follow the tint.
    if (const Sprite* star = engine::SpriteRegistry::find("icon_star"))
      star->draw(p, {s.x + s.width * 0.3f, s.y + s.height * 0.32f, s.width * 0.4f, s.height * 0.4f}, rgb(30, 34, 46));
    if (name == "noPolice") slash(p, s, c);
  } else if (name == "traffic" || name == "noTraffic") {
    drawCar(p, s, c);
    if (name == "noTraffic") slash(p, s, c);
  }
}

void drawStars(int count, UiPainter& p, const UiRect& r, const Color& c) {
  const Sprite* star = engine::SpriteRegistry::find("icon_star");
  if (!star) return;
  // A star is sized as if there were five, so it is the same at each level. In 120 by 24 it is 24
  // wide; two stars start at 60 - 24 = 36 and stay centred.
  const float size = std::min(r.width / 5, r.height);
  const float x0 = r.center().x - size * static_cast<float>(count) / 2;
  for (int i = 0; i < count; ++i)
    star->draw(p, {x0 + size * static_cast<float>(i), r.center().y - size / 2, size, size}, rgb(250, 210, 40) * c);
}

void drawCup(UiPainter& p, const UiRect& r, const Color& c) {
  UiRect s = square(r);
  p.fan({{s.x + s.width * 0.2f, s.yMax() - s.height * 0.1f}, {s.xMax() - s.width * 0.2f, s.yMax() - s.height * 0.1f},
         {s.x + s.width * 0.62f, s.y + s.height * 0.4f}, {s.x + s.width * 0.38f, s.y + s.height * 0.4f}},
        c);
  // The stem ends at 0.42, just inside the bowl, which starts at 0.4.
  p.fillRect({s.x + s.width * 0.45f, s.y + s.height * 0.2f, s.width * 0.1f, s.height * 0.22f}, c);
  p.fillRect({s.x + s.width * 0.28f, s.y + s.height * 0.1f, s.width * 0.44f, s.height * 0.1f}, c);
}

}  // namespace

void MapModeSprites::registerAll(const CareerData& career) {
  for (const CareerMapEntry& entry : career.mapEntries) {
    // The closures run after this call has returned, so they capture copies of the map and the
    // weather, never a reference to entry.
    const MapType map = entry.type;
    add(entry.mapSprite, {static_cast<float>(entry.mapBackgroundLength), static_cast<float>(stripHeight)},
        [map](UiPainter& p, const UiRect& r, const Color& c) { drawStrip(map, p, r, c); });
    add(entry.mapBossBgSprite, {256, 256}, [map](UiPainter& p, const UiRect& r, const Color& c) { drawBossBg(map, p, r, c); });
    for (const WeatherOption& option : entry.weathers) {
      const WeatherType weather = option.type;
      add(option.sprite, {160, 120},
          [map, weather](UiPainter& p, const UiRect& r, const Color& c) { drawTimeOfDay(map, weather, p, r, c); });
    }
  }
  // Goes through the enum by number, so a new race mode is registered without a change here.
  for (int m = 0; m < enumCount<RaceMode>(); ++m) {
    const std::string mode = enumName(static_cast<RaceMode>(m));
    add(raceMode(static_cast<RaceMode>(m)), {40, 40},
        [mode](UiPainter& p, const UiRect& r, const Color& c) { drawRaceMode(mode, p, r, c); });
  }
  add(freeRide, {40, 40}, [](UiPainter& p, const UiRect& r, const Color& c) { drawRaceMode("free", p, r, c); });
  for (const char* name : {"day", "evening", "night", "sunny", "rain", "snow", "police", "noPolice", "traffic", "noTraffic"}) {
    // Each name in the list needs its branch in drawCondition; the closure holds its own copy.
    const std::string n = name;
    add(condition(n), {40, 40}, [n](UiPainter& p, const UiRect& r, const Color& c) { drawCondition(n, p, r, c); });
  }
  for (int level = 1; level <= 5; ++level)
    add("Stars/level_" + std::to_string(level), {120, 24},
        [level](UiPainter& p, const UiRect& r, const Color& c) { drawStars(level, p, r, c); });
  add(cup, {40, 40}, drawCup);
}

}  // namespace game
