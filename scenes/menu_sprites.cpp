/*
 * Draws the menu's pictures from plain shapes and registers each under a name. registerAll pairs
 * every name with a natural size and a draw function, and add hands the three to the sprite
 * registry; nothing is painted until a sprite is drawn, when its function receives a painter, the
 * target rectangle and a tint. Coordinates are mostly fractions of that rectangle, with y growing
 * upward, so a picture scales with its place. Later shapes cover earlier ones, so the order of the
 * calls matters. Portraits come from the race catalog, which must exist before registerAll runs if
 * they are to be registered.
 */
#include "scenes/menu_sprites.h"

#include <cmath>
#include <vector>

#include "core/race_catalog.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"

namespace game {

using engine::Color;
using engine::Sprite;
using engine::UiPainter;
using engine::UiRect;
using engine::Vector2;

namespace {

Color rgb(int r, int g, int b) { return Color::fromBytes(r, g, b); }

// The size is only the picture's natural one; the draw functions work from the rectangle they are
// given.
void add(const std::string& name, Vector2 size, Sprite::Draw draw) {
  engine::SpriteRegistry::add(Sprite{name, size, Color::white(), std::move(draw)});
}

// Points of an annulus sector as independent triangles.
void arc(UiPainter& p, Vector2 c, float inner, float outer, float from, float to, const Color& col) {
  // One step for every 8 degrees, but at least two: a full circle gets 45, a dash of 28 degrees
  // gets 3, and a notch of 9 degrees is raised from 1 to 2.
  const int steps = std::max(2, static_cast<int>((to - from) / 8));
  std::vector<Vector2> tris;
  auto at = [&](float deg, float rad) {
    float a = deg * engine::mathf::Deg2Rad;
    return Vector2{c.x + std::cos(a) * rad, c.y + std::sin(a) * rad};
  };
  // The end angle of one step is computed by the same formula as the start of the next, so
  // neighbouring pieces share their edge exactly. Each step adds a four-cornered piece as two
  // triangles, six points in all.
  for (int i = 0; i < steps; ++i) {
    float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
    Vector2 o0 = at(a0, outer), o1 = at(a1, outer), i0 = at(a0, inner), i1 = at(a1, inner);
    tris.insert(tris.end(), {o0, o1, i1, o0, i1, i0});
  }
  p.triangles(tris, col);
}

// A sky from the horizon up in bands from `low` to `top`; each band runs to the
// top, so the next one covers its upper edge without a seam.
void skyBands(UiPainter& p, const UiRect& r, float horizon, const Color& low, const Color& top, int bands,
              const Color& tint) {
  // With six bands t runs from 0 to 5/6, so the lowest band is exactly the low colour and the
  // highest stops a sixth short of the top colour.
  for (int i = 0; i < bands; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(bands);
    const float y0 = horizon + (r.yMax() - horizon) * t;
    p.fillRect({r.x, y0, r.width, r.yMax() - y0}, Color::lerp(low, top, t) * tint);
  }
}

// The largest square centred in the rectangle, which keeps round pictures round: 320 by 200 gives
// a side of 200, set in by 60 on the left and right.
UiRect square(const UiRect& r) {
  float s = std::min(r.width, r.height);
  return {r.center().x - s / 2, r.center().y - s / 2, s, s};
}

// ---- Map thumbnails: sky, ground, a road to the horizon and the map's own marks ----

struct MapLook {
  // The mark colour serves whatever stands out on the map: tree crowns, mesas, snow caps or
  // towers.
  Color skyTop, skyLow, ground, road, mark;
};

// A map without a case here falls through to the empty look at the end. A new map needs a case
// both here and in drawMapThumb, since registerAll registers a thumbnail for it in any event.
MapLook lookOf(MapType map) {
  switch (map) {
    case MapType::Village: return {rgb(96, 160, 226), rgb(176, 214, 240), rgb(86, 150, 70), rgb(70, 72, 78), rgb(40, 110, 50)};
    case MapType::Desert: return {rgb(226, 170, 96), rgb(246, 214, 150), rgb(214, 172, 104), rgb(96, 84, 72), rgb(190, 140, 80)};
    case MapType::Winter: return {rgb(150, 178, 214), rgb(214, 226, 240), rgb(236, 242, 248), rgb(110, 116, 128), rgb(250, 252, 255)};
    case MapType::City: return {rgb(58, 72, 118), rgb(150, 120, 150), rgb(72, 74, 84), rgb(52, 54, 60), rgb(40, 44, 62)};
    case MapType::Winter2: return {rgb(88, 110, 160), rgb(170, 186, 220), rgb(216, 226, 240), rgb(96, 102, 118), rgb(240, 246, 255)};
    case MapType::City2: return {rgb(14, 16, 40), rgb(48, 40, 86), rgb(40, 40, 54), rgb(30, 30, 38), rgb(24, 26, 44)};
    case MapType::Desert2: return {rgb(214, 110, 70), rgb(244, 176, 112), rgb(176, 96, 62), rgb(86, 62, 52), rgb(150, 70, 46)};
  }
  return {};
}

void drawMapThumb(MapType map, UiPainter& p, const UiRect& r, const Color& tint) {
  // The mountains reach past the picture's sides: the picture keeps to its rect.
  p.pushClip(r);
  const MapLook look = lookOf(map);
  const float horizon = r.y + r.height * 0.46f;
  skyBands(p, r, horizon, look.skyLow, look.skyTop, 6, tint);
  // Reaches one unit above the horizon, over the lowest sky band, so that no gap shows between sky
  // and ground.
  p.fillRect({r.x, r.y, r.width, horizon - r.y + 1}, look.ground * tint);

  const float w = r.width, h = r.height, cx = r.center().x;
  switch (map) {
    case MapType::Village:
      p.circle({r.x + w * 0.8f, r.y + h * 0.82f}, h * 0.07f, rgb(255, 240, 190) * tint);
      // Each trunk starts just below the horizon and ends inside its crown, which is drawn second
      // and hides the trunk's top.
      for (float fx : {0.12f, 0.24f, 0.78f, 0.9f}) {
        p.fillRect({r.x + w * fx - w * 0.012f, horizon - h * 0.02f, w * 0.024f, h * 0.06f}, rgb(90, 60, 40) * tint);
        p.circle({r.x + w * fx, horizon + h * 0.06f}, h * 0.06f, look.mark * tint);
      }
      break;
    case MapType::Desert:
    case MapType::Desert2: {
      p.circle({r.x + w * 0.22f, r.y + h * 0.8f}, h * 0.08f, rgb(255, 236, 170) * tint);
      // The height of the left mesa as a share of the picture; the right one is 1.3 times as high.
      // In a thumbnail 200 high that makes 20 and 26 for Desert, 40 and 52 for Desert2.
      const float mesa = map == MapType::Desert2 ? 0.2f : 0.1f;
      p.fan({{r.x, horizon}, {r.x + w * 0.08f, horizon + h * mesa}, {r.x + w * 0.3f, horizon + h * mesa},
             {r.x + w * 0.36f, horizon}},
            look.mark * tint);
      p.fan({{r.x + w * 0.62f, horizon}, {r.x + w * 0.7f, horizon + h * mesa * 1.3f},
             {r.x + w * 0.9f, horizon + h * mesa * 1.3f}, {r.x + w, horizon + h * 0.02f}, {r.x + w, horizon}},
            look.mark * tint);
      break;
    }
    case MapType::Winter:
    case MapType::Winter2: {
      const float peak = map == MapType::Winter2 ? 0.34f : 0.22f;
      Color rock = rgb(120, 132, 156) * tint;
      p.fan({{r.x - w * 0.1f, horizon}, {r.x + w * 0.2f, horizon + h * peak}, {r.x + w * 0.5f, horizon}}, rock);
      p.fan({{r.x + w * 0.4f, horizon}, {r.x + w * 0.75f, horizon + h * peak * 1.2f}, {r.x + w * 1.1f, horizon}}, rock);
      // The cap's lower corners lie on the mountain's slopes: the left slope climbs from -0.1 to
      // 0.2 of the width, so at 0.14 it has covered 0.24 of 0.3, which is 0.8 of the peak. The
      // second cap follows the same rule with 0.8 * 1.2 = 0.96. Moving a mountain means working
      // out its cap again.
      p.fan({{r.x + w * 0.14f, horizon + h * peak * 0.8f}, {r.x + w * 0.2f, horizon + h * peak},
             {r.x + w * 0.26f, horizon + h * peak * 0.8f}},
            look.mark * tint);
      p.fan({{r.x + w * 0.68f, horizon + h * peak * 0.96f}, {r.x + w * 0.75f, horizon + h * peak * 1.2f},
             {r.x + w * 0.82f, horizon + h * peak * 0.96f}},
            look.mark * tint);
      break;
    }
    case MapType::City:
    case MapType::City2: {
      // One height for each of the eight towers; the loop below indexes this array, so its count
      // and the width divisor must change along with it.
      const float heights[] = {0.18f, 0.3f, 0.22f, 0.36f, 0.16f, 0.28f, 0.2f, 0.32f};
      for (int i = 0; i < 8; ++i) {
        float x0 = r.x + w * (static_cast<float>(i) / 8.0f), bh = h * heights[i];
        // Each tower is set in by 0.01 of the width on both sides of its eighth, which leaves a
        // gap of 0.02 between neighbours.
        p.fillRect({x0 + w * 0.01f, horizon, w / 8 - w * 0.02f, bh}, look.mark * tint);
        // Only the night city has lit windows, at a quarter, half and three quarters of each
        // tower's height.
        if (map == MapType::City2)
          for (int k = 1; k < 4; ++k)
            p.fillRect({x0 + w * 0.04f, horizon + bh * static_cast<float>(k) / 4, w * 0.03f, h * 0.02f},
                       rgb(250, 210, 90) * tint);
      }
      if (map == MapType::City2) p.circle({r.x + w * 0.85f, r.y + h * 0.84f}, h * 0.05f, rgb(236, 236, 220) * tint);
      break;
    }
  }
  // The road from the bottom edge to the horizon, with its centre dashes.
  p.fan({{cx - w * 0.3f, r.y}, {cx + w * 0.3f, r.y}, {cx + w * 0.025f, horizon}, {cx - w * 0.025f, horizon}},
        look.road * tint);
  // The dashes start at 0.05, 0.29, 0.53 and 0.77 of the way to the horizon, and the last ends at
  // 0.89. Their width shrinks by 1 - t, so they narrow with distance as the road does.
  for (int i = 0; i < 4; ++i) {
    float t0 = 0.05f + 0.24f * static_cast<float>(i), t1 = t0 + 0.12f;
    float y0 = r.y + (horizon - r.y) * t0, y1 = r.y + (horizon - r.y) * t1;
    float hw0 = w * 0.012f * (1 - t0), hw1 = w * 0.012f * (1 - t1);
    p.fan({{cx - hw0, y0}, {cx + hw0, y0}, {cx + hw1, y1}, {cx - hw1, y1}}, rgb(250, 210, 60) * tint);
  }
  // Pairs with the pushClip at the top; a return added between the two would leave the clip in
  // force for whatever is drawn next.
  p.popClip();
}

// ---- Racer portraits: a helmet with a visor on a disc of the racer's colour ----

void drawPortrait(const Color& colour, UiPainter& p, const UiRect& r, const Color& tint) {
  UiRect s = square(r);
  Vector2 c = s.center();
  float rad = s.width / 2;
  p.circle(c, rad, colour * tint);
  // The darker disc covers 0.86 of the radius and leaves the racer's own colour as a rim.
  p.circle(c, rad * 0.86f, Color::lerp(colour, Color::black(), 0.35f) * tint);
  // The helmet's shell, its visor and a stripe in the racer's colour.
  p.circle({c.x, c.y - rad * 0.02f}, rad * 0.62f, rgb(236, 236, 240) * tint);
  // Painted in the colour of the inner disc, this cuts off the shell's lower part, from -0.64 to
  // -0.18 of the radius, and leaves a dome. The visor starts at -0.2 and so hides the cut edge.
  p.fillRect({c.x - rad * 0.62f, c.y - rad * 0.64f, rad * 1.24f, rad * 0.46f}, Color::lerp(colour, Color::black(), 0.35f) * tint);
  p.roundedRect({c.x - rad * 0.5f, c.y - rad * 0.2f, rad * 1.0f, rad * 0.3f}, rad * 0.12f, rgb(30, 34, 46) * tint);
  p.fillRect({c.x - rad * 0.06f, c.y + rad * 0.12f, rad * 0.12f, rad * 0.48f}, colour * tint);
}

// ---- VIP badges: a shield-like plate with one star per level ----

void drawVipBadge(int level, UiPainter& p, const UiRect& r, const Color& tint) {
  const Color plate = level > 0 ? rgb(140, 70, 200) : rgb(90, 94, 110);
  p.roundedRect(r, std::min(r.width, r.height) * 0.25f, plate * tint);
  // One star per level along the bottom; the word "VIP" above is a text of its own.
  const engine::Sprite* star = engine::SpriteRegistry::find("icon_star");
  // The star is looked up at each drawing, so the badges may be registered before it. Without it,
  // or at level 0, the plate stands alone.
  if (!star || level <= 0) return;
  // Dividing by 5.6 makes room for five stars: a plate 72 wide gives a size of about 12.9, and
  // five of them take about 64.
  const float size = std::min(r.width / 5.6f, r.height * 0.34f);
  const float x0 = r.center().x - size * static_cast<float>(level) / 2;
  for (int i = 0; i < level; ++i)
    star->draw(p, {x0 + size * static_cast<float>(i), r.y + r.height * 0.1f, size, size}, rgb(250, 210, 40) * tint);
}

// ---- The home screen's backdrop: a dusk road running to the horizon ----

void drawBackdrop(UiPainter& p, const UiRect& r, const Color& tint) {
  const float horizon = r.y + r.height * 0.42f;
  skyBands(p, r, horizon, rgb(44, 38, 62), rgb(16, 18, 30), 8, tint);
  p.fillRect({r.x, r.y, r.width, horizon - r.y + 1}, rgb(18, 20, 28) * tint);
  const float cx = r.center().x;
  // The near end of the road follows the picture's width, while the far end is always 36 units
  // wide.
  p.fan({{cx - r.width * 0.42f, r.y}, {cx + r.width * 0.42f, r.y}, {cx + 18, horizon}, {cx - 18, horizon}},
        rgb(30, 32, 42) * tint);
  for (int i = 0; i < 6; ++i) {
    float t0 = 0.02f + 0.16f * static_cast<float>(i), t1 = t0 + 0.08f;
    float y0 = r.y + (horizon - r.y) * t0, y1 = r.y + (horizon - r.y) * t1;
    float hw0 = 10 * (1 - t0), hw1 = 10 * (1 - t1);
    p.fan({{cx - hw0, y0}, {cx + hw0, y0}, {cx + hw1, y1}, {cx - hw1, y1}}, rgb(120, 100, 40) * tint);
  }
  // Drawn last, across the join of sky, ground and road.
  p.fillRect({r.x, horizon - 1, r.width, 2}, rgb(120, 70, 90) * tint);
}

// ---- The mission map's ground: dark fields with a scatter of trees ----

void drawMissionMap(UiPainter& p, const UiRect& r, const Color& tint) {
  p.fillRect(r, rgb(26, 40, 34) * tint);
  // A fixed scatter (a small linear congruential sequence), the same every frame.
  uint32_t seed = 12345;
  auto next = [&seed] {
    // The unsigned product wraps around by definition, so the sequence is the same on every
    // platform. Sixteen middle bits are then scaled to the range from 0 to 1, both ends included.
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  for (int i = 0; i < 90; ++i) {
    // Each tree takes exactly three numbers, in the order x, y, size, and takes them before the
    // clip test. Skipping a tree before this line would shift the sequence, and the trees would
    // jump about as the map scrolls. Sizes run from 10 to 28.
    float x = r.x + next() * r.width, y = r.y + next() * r.height, size = 10 + next() * 18;
    UiRect spot{x - size, y - size, size * 2, size * 2};
    if (p.clippedAway(spot)) continue;
    p.circle({x, y}, size, rgb(34, 56, 44) * tint);
  }
}

// ---- The online lobby: a globe of ocean and land with its lines, its marker, and the reward cases ----

void drawGlobe(UiPainter& p, const UiRect& r, const Color& tint) {
  UiRect s = square(r);
  const Vector2 c = s.center();
  const float rad = s.width / 2;
  p.circle(c, rad, rgb(28, 70, 130) * tint);
  p.circle({c.x - rad * 0.08f, c.y + rad * 0.08f}, rad * 0.9f, rgb(40, 96, 170) * tint);
  // Land: a few fixed blobs inside the disc.
  const struct {
    // Positions and sizes are fractions of the globe's radius, measured from its centre. A blob
    // stays on the disc while its distance from the centre plus its size is below 1; the first
    // reaches about 0.46 + 0.28 = 0.74.
    float x, y, size;
  } land[] = {{-0.35f, 0.3f, 0.28f}, {-0.15f, 0.42f, 0.2f}, {0.3f, 0.1f, 0.24f}, {0.42f, -0.2f, 0.18f},
              {-0.2f, -0.35f, 0.22f}, {0.05f, -0.5f, 0.14f}, {-0.5f, -0.05f, 0.14f}};
  for (const auto& l : land) p.circle({c.x + l.x * rad, c.y + l.y * rad}, l.size * rad, rgb(70, 150, 96) * tint);
  // Latitude lines and the rim.
  for (float lat : {-0.5f, 0.0f, 0.5f}) {
    // Half the chord of the circle at that height, so the line ends at the rim: at 0.5 it is about
    // 0.87 of the radius, at 0 the full radius.
    const float half = rad * std::sqrt(1 - lat * lat);
    p.fillRect({c.x - half, c.y + lat * rad - 1, half * 2, 2}, rgb(150, 200, 240).withAlpha(0.35f) * tint);
  }
  arc(p, c, rad * 0.96f, rad, 0, 360, rgb(150, 200, 240) * tint);
}

void drawGlobeMarker(UiPainter& p, const UiRect& r, const Color& tint) {
  UiRect s = square(r);
  // The ring's inner edge is at 0.3 and the dot ends at 0.18, so what lies behind the marker shows
  // between them.
  arc(p, s.center(), s.width * 0.3f, s.width * 0.5f, 0, 360, rgb(250, 210, 40) * tint);
  p.circle(s.center(), s.width * 0.18f, Color::white() * tint);
}

// A chest: body, lid band, clasp; silver or gold.
void drawCase(UiPainter& p, const UiRect& r, const Color& tint, const Color& metal, const Color& trim) {
  UiRect s = square(r);
  const UiRect body{s.x + s.width * 0.08f, s.y + s.height * 0.14f, s.width * 0.84f, s.height * 0.5f};
  const UiRect lid{s.x + s.width * 0.06f, s.y + s.height * 0.6f, s.width * 0.88f, s.height * 0.26f};
  p.roundedRect(body, s.width * 0.06f, metal * tint);
  p.roundedRect(lid, s.width * 0.08f, Color::lerp(metal, Color::white(), 0.25f) * tint);
  // The band spans 0.58 to 0.63 of the side and covers the lid's lower edge at 0.6, where the lid
  // overlaps the body. The clasp comes after it, to lie on top of both.
  p.fillRect({s.x + s.width * 0.08f, s.y + s.height * 0.58f, s.width * 0.84f, s.height * 0.05f}, trim * tint);
  p.roundedRect({s.center().x - s.width * 0.09f, s.y + s.height * 0.46f, s.width * 0.18f, s.height * 0.2f},
                s.width * 0.04f, trim * tint);
}

}  // namespace

void MenuSprites::registerAll() {
  // The cast relies on the map values running from 0 without gaps. The lambda captures the map by
  // value because it is called long after the loop has ended.
  for (int i = 0; i < enumCount<MapType>(); ++i) {
    auto map = static_cast<MapType>(i);
    add(mapThumb(map), {320, 200}, [map](UiPainter& p, const UiRect& r, const Color& c) { drawMapThumb(map, p, r, c); });
  }
  // Six badges, level 0 included. Five is also the most stars that fit the plate, so a higher
  // level needs a smaller star in drawVipBadge.
  for (int level = 0; level <= 5; ++level)
    add(vipBadge(level), {72, 56}, [level](UiPainter& p, const UiRect& r, const Color& c) { drawVipBadge(level, p, r, c); });
  add(ring, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    UiRect s = square(r);
    arc(p, s.center(), s.width * 0.42f, s.width * 0.5f, 0, 360, c);
  });
  add(dashedRing, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    UiRect s = square(r);
    // Eight dashes start 45 degrees apart and cover 28 each, which leaves gaps of 17.
    for (int i = 0; i < 8; ++i) arc(p, s.center(), s.width * 0.4f, s.width * 0.5f, 45.0f * i, 45.0f * i + 28, c);
  });
  add(ticket, {64, 40}, [](UiPainter& p, const UiRect& r, const Color& c) {
    UiRect t{r.x, r.y + r.height * 0.15f, r.width, r.height * 0.7f};
    p.roundedRect(t, t.height * 0.18f, c);
    // The punched notches and the tear line in the colour behind.
    const Color hole = rgb(30, 34, 46);
    // The notches are painted and not cut out, in a fixed colour that ignores the tint, so they
    // pass for holes only on a background of that colour.
    p.circle({t.x, t.center().y}, t.height * 0.18f, hole);
    p.circle({t.xMax(), t.center().y}, t.height * 0.18f, hole);
    for (int i = 0; i < 3; ++i)
      p.fillRect({t.x + t.width * 0.68f, t.y + t.height * (0.15f + 0.27f * i), t.width * 0.04f, t.height * 0.16f}, hole);
  });
  add(backdrop, {1280, 720}, drawBackdrop);
  add(camera, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    UiRect s = square(r);
    const float u = s.width;
    p.roundedRect({s.x + u * 0.08f, s.y + u * 0.18f, u * 0.84f, u * 0.56f}, u * 0.1f, c);
    p.roundedRect({s.x + u * 0.32f, s.y + u * 0.66f, u * 0.36f, u * 0.16f}, u * 0.05f, c);
    p.circle({s.center().x, s.y + u * 0.46f}, u * 0.2f, rgb(30, 34, 46));
    // A smaller disc in the icon's colour over the dark one leaves a dark ring as the lens.
    p.circle({s.center().x, s.y + u * 0.46f}, u * 0.13f, c);
  });
  add(paint, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    // Three drops of paint, overlapping.
    UiRect s = square(r);
    const float u = s.width;
    p.circle({s.x + u * 0.36f, s.y + u * 0.62f}, u * 0.24f, c);
    // Only the alpha is lowered here and in the next drop, so the three stay distinct where they
    // overlap though they share one colour.
    p.circle({s.x + u * 0.64f, s.y + u * 0.62f}, u * 0.24f, c * Color(1, 1, 1, 0.75f));
    p.circle({s.x + u * 0.5f, s.y + u * 0.36f}, u * 0.24f, c * Color(1, 1, 1, 0.55f));
  });
  add(tyre, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    UiRect s = square(r);
    arc(p, s.center(), s.width * 0.2f, s.width * 0.48f, 0, 360, c);
    // Twelve dark notches of 9 degrees, one every 30, cut into the outer part of the tyre as its
    // tread.
    for (int i = 0; i < 12; ++i) arc(p, s.center(), s.width * 0.4f, s.width * 0.48f, 30.0f * i, 30.0f * i + 9, rgb(30, 34, 46));
  });
  add(missionMap, {1280, 3000}, drawMissionMap);
  add(globe, {200, 200}, drawGlobe);
  add(globeMarker, {32, 32}, drawGlobeMarker);
  add(silverCase, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    drawCase(p, r, c, rgb(176, 184, 198), rgb(96, 104, 122));
  });
  add(goldCase, {64, 64}, [](UiPainter& p, const UiRect& r, const Color& c) {
    drawCase(p, r, c, rgb(232, 178, 48), rgb(140, 90, 20));
  });

  // A portrait for each racer of the roster, under both of its picture names.
  if (auto* catalog = RaceCatalog::instance())
    for (const RacerProfile& racer : catalog->racers) {
      // Copied out so that the lambda holds the colour itself and does not depend on the catalog
      // staying alive.
      const Color colour = racer.avatar.color;
      // Both names lead to the same drawing; an empty one is skipped, so a racer may have one
      // portrait name or none.
      for (const std::string& name : {racer.avatar.avatar, racer.avatar.photo})
        if (!name.empty())
          add(name, {128, 128}, [colour](UiPainter& p, const UiRect& r, const Color& c) { drawPortrait(colour, p, r, c); });
    }
}

}  // namespace game
