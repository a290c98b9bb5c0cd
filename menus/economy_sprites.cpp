/*
 * Draws the menu's economy pictures in code and registers them as named sprites, so images can
 * show them without picture files. registerAll pairs each name with a size and a draw function,
 * which receives the painter, the rectangle to fill and the image's colour. Most functions fit a
 * centred square into the rectangle and place shapes as fractions of its side, with y growing
 * upwards. Shapes drawn later cover earlier ones, so the order of calls is part of each picture.
 * Multicoloured pictures multiply their colours by the tint; single-colour ones take it as it is.
 */
#include "menus/economy_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"
#include "menus/bike_picture.h"

namespace game {

using engine::Color;
using engine::Sprite;
using engine::UiPainter;
using engine::UiRect;
using engine::Vector2;

namespace {

Color rgb(int r, int g, int b) { return Color::fromBytes(r, g, b); }
// A fixed colour that still takes the image's alpha.
Color keep(const Color& fixed, const Color& tint) { return {fixed.r, fixed.g, fixed.b, fixed.a * tint.a}; }

// The size is only stored with the sprite; the draw functions measure from the rectangle they are
// handed, so a picture scales with its image.
void add(const std::string& name, Vector2 size, Sprite::Draw draw) {
  engine::SpriteRegistry::add(Sprite{name, size, Color::white(), std::move(draw)});
}

// The largest centred square keeps pictures undistorted: a 200 by 100 rectangle at the origin
// gives a 100 by 100 square at x 50, y 0.
UiRect square(const UiRect& r) {
  const float s = std::min(r.width, r.height);
  return {r.center().x - s / 2, r.center().y - s / 2, s, s};
}

// One coin seen from the front: rim, face and a shine.
void coinAt(UiPainter& p, Vector2 c, float radius, const Color& tint) {
  // The discs go from largest to smallest, each leaving a ring of the one below; the shine sits up
  // and to the left.
  p.circle(c, radius, rgb(196, 130, 10) * tint);
  p.circle(c, radius * 0.84f, rgb(255, 200, 30) * tint);
  p.circle(c, radius * 0.6f, rgb(236, 168, 16) * tint);
  p.circle({c.x - radius * 0.28f, c.y + radius * 0.3f}, radius * 0.16f, rgb(255, 240, 170) * tint);
}

// A coin lying down, seen from the side: for stacks.
void coinEdge(UiPainter& p, Vector2 c, float width, float height, const Color& tint) {
  // A corner radius of half the height makes a pill shape, and the lighter strip covers only its
  // upper half.
  p.roundedRect({c.x - width / 2, c.y - height / 2, width, height}, height / 2, rgb(196, 130, 10) * tint);
  p.roundedRect({c.x - width / 2, c.y, width, height / 2}, height / 4, rgb(255, 200, 30) * tint);
}

void drawCoins(int size, UiPainter& p, const UiRect& r, const Color& tint) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  // Maps fractions to points in the square: (0, 0) is its lower left corner and (1, 1) its upper
  // right.
  auto at = [&](float fx, float fy) { return Vector2{o.x + u * fx, o.y + u * fy}; };
  switch (size) {
    case 1: coinAt(p, s.center(), u * 0.42f, tint); break;
    case 2:
      coinAt(p, at(0.36f, 0.4f), u * 0.3f, tint);
      coinAt(p, at(0.62f, 0.58f), u * 0.3f, tint);
      break;
    case 3:
      // Coins 0.12 high are stacked in steps of 0.1, so each overlaps the one below by 0.02 and no
      // gap shows. The centres rise from 0.18 to 0.48, and the standing coin is drawn afterwards,
      // in front of the stack.
      for (int i = 0; i < 4; ++i) coinEdge(p, at(0.32f, 0.18f + 0.1f * i), u * 0.44f, u * 0.12f, tint);
      coinAt(p, at(0.66f, 0.44f), u * 0.28f, tint);
      break;
    case 4:
      for (int i = 0; i < 5; ++i) coinEdge(p, at(0.28f, 0.16f + 0.1f * i), u * 0.42f, u * 0.12f, tint);
      for (int i = 0; i < 3; ++i) coinEdge(p, at(0.72f, 0.16f + 0.1f * i), u * 0.42f, u * 0.12f, tint);
      coinAt(p, at(0.62f, 0.68f), u * 0.22f, tint);
      break;
    case 5: {
      // A bag of coins with its tie and mark.
      const Color sack = rgb(150, 100, 50) * tint;
      p.circle(at(0.5f, 0.4f), u * 0.36f, sack);
      p.fan({at(0.36f, 0.66f), at(0.64f, 0.66f), at(0.72f, 0.86f), at(0.28f, 0.86f)}, sack);
      // The tie is slightly wider than the base of the neck and covers the place where it meets
      // the round sack.
      p.fillRect({o.x + u * 0.34f, o.y + u * 0.64f, u * 0.32f, u * 0.06f}, rgb(90, 56, 24) * tint);
      coinAt(p, at(0.5f, 0.38f), u * 0.16f, tint);
      coinAt(p, at(0.2f, 0.14f), u * 0.13f, tint);
      coinAt(p, at(0.82f, 0.14f), u * 0.13f, tint);
      break;
    }
    // Takes size 6, and would take any other number outside 1 to 5.
    default: {
      // A chest full to the brim.
      const Color wood = rgb(140, 80, 36) * tint, band = rgb(210, 160, 50) * tint;
      // The coins come before the chest so that its front hides their lower parts: their centres
      // alternate between 0.66 and 0.72 with radius 0.14, while the chest's top edge is at 0.62.
      for (int i = 0; i < 5; ++i) coinAt(p, at(0.22f + 0.14f * i, 0.66f + (i % 2) * 0.06f), u * 0.14f, tint);
      p.roundedRect({o.x + u * 0.08f, o.y + u * 0.1f, u * 0.84f, u * 0.52f}, u * 0.06f, wood);
      p.fillRect({o.x + u * 0.08f, o.y + u * 0.5f, u * 0.84f, u * 0.06f}, band);
      p.fillRect({o.x + u * 0.44f, o.y + u * 0.3f, u * 0.12f, u * 0.2f}, band);
      p.fillRect({o.x + u * 0.2f, o.y + u * 0.1f, u * 0.06f, u * 0.52f}, band);
      p.fillRect({o.x + u * 0.74f, o.y + u * 0.1f, u * 0.06f, u * 0.52f}, band);
      break;
    }
  }
}

// One ticket, turned by `degrees` about its centre.
void ticketAt(UiPainter& p, Vector2 c, float w, float h, float degrees, const Color& tint) {
  const float a = degrees * engine::mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
  // Takes a point relative to the ticket's centre, rotates it and moves it into place. Positive
  // angles turn anticlockwise: at 90 degrees (1, 0) becomes (0, 1).
  auto turn = [&](float x, float y) { return Vector2{c.x + x * ca - y * sa, c.y + x * sa + y * ca}; };
  p.fan({turn(-w / 2, -h / 2), turn(w / 2, -h / 2), turn(w / 2, h / 2), turn(-w / 2, h / 2)}, rgb(40, 150, 60) * tint);
  // The inset is taken from the height for both directions, so the darker border is equally wide
  // on all four sides.
  const float i = h * 0.14f;
  p.fan({turn(-w / 2 + i, -h / 2 + i), turn(w / 2 - i, -h / 2 + i), turn(w / 2 - i, h / 2 - i), turn(-w / 2 + i, h / 2 - i)},
        rgb(70, 200, 90) * tint);
  // The tear line and the star.
  for (int k = 0; k < 3; ++k) {
    // The dashes start at 0.22, 0.46 and 0.70 of the height and are 0.12 high, which leaves equal
    // gaps of 0.12 between them.
    const float y = -h / 2 + h * (0.22f + 0.24f * k);
    p.fan({turn(w * 0.18f, y), turn(w * 0.24f, y), turn(w * 0.24f, y + h * 0.12f), turn(w * 0.18f, y + h * 0.12f)},
          rgb(40, 150, 60) * tint);
  }
  p.circle(turn(-w * 0.1f, 0), h * 0.16f, rgb(230, 255, 230) * tint);
}

void drawTickets(int size, UiPainter& p, const UiRect& r, const Color& tint) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 c = s.center();
  const float w = u * 0.7f, h = u * 0.38f;
  // Drawn from back to front: size 3 adds the rearmost ticket, size 2 and up the middle one, and
  // the front ticket is present at every size.
  if (size >= 3) ticketAt(p, {c.x + u * 0.06f, c.y + u * 0.18f}, w, h, 18, tint);
  if (size >= 2) ticketAt(p, {c.x - u * 0.04f, c.y + u * 0.06f}, w, h, -12, tint);
  ticketAt(p, {c.x, c.y - u * 0.08f}, w, h, 4, tint);
}

// A case: lid, body, lock plate and its bands in the case's colours.
void drawCase(const Color& body, const Color& band, bool playMark, UiPainter& p, const UiRect& r, const Color& tint) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  // The body reaches up to 0.62 and the lid starts at 0.6; the band from 0.58 to 0.63 hides this
  // overlap.
  p.roundedRect({o.x + u * 0.06f, o.y + u * 0.12f, u * 0.88f, u * 0.5f}, u * 0.06f, body * tint);
  p.roundedRect({o.x + u * 0.06f, o.y + u * 0.6f, u * 0.88f, u * 0.24f}, u * 0.08f,
                Color::lerp(body, Color::white(), 0.18f) * tint);
  p.fillRect({o.x + u * 0.06f, o.y + u * 0.58f, u * 0.88f, u * 0.05f}, band * tint);
  // Both straps run from 0.12 to 0.84, the full height of body and lid together.
  p.fillRect({o.x + u * 0.22f, o.y + u * 0.12f, u * 0.07f, u * 0.72f}, band * tint);
  p.fillRect({o.x + u * 0.71f, o.y + u * 0.12f, u * 0.07f, u * 0.72f}, band * tint);
  p.roundedRect({o.x + u * 0.4f, o.y + u * 0.44f, u * 0.2f, u * 0.22f}, u * 0.04f, band * tint);
  if (playMark) {
    // A triangle pointing right, cut out of the lock plate in the body colour; the other cases get
    // a round keyhole there.
    p.fan({{o.x + u * 0.47f, o.y + u * 0.49f}, {o.x + u * 0.56f, o.y + u * 0.55f}, {o.x + u * 0.47f, o.y + u * 0.61f}},
          body * tint);
  } else {
    p.circle({o.x + u * 0.5f, o.y + u * 0.56f}, u * 0.04f, body * tint);
  }
}

// A side view of a motorcycle: wheels, frame, tank, seat and fairing; the
// image's colour paints the bodywork.
void drawBike(UiPainter& p, const UiRect& r, const Color& paint) {
  // Fits the largest 1.6 to 1 box into the rectangle: 320 by 100 gives 160 by 100. The registered
  // size of 320 by 200 has this shape already.
  const float w = std::min(r.width, r.height * 1.6f), h = w / 1.6f;
  const Vector2 o{r.center().x - w / 2, r.center().y - h / 2};
  // Unlike the square pictures, x is a fraction of the width and y of the height. Lengths such as
  // the wheel radii use the height alone.
  auto at = [&](float fx, float fy) { return Vector2{o.x + w * fx, o.y + h * fy}; };
  // These parts pass through keep, so a red paint leaves tyres and seat dark, while a faded image
  // still fades them.
  const Color tyre = keep(rgb(24, 26, 32), paint), rim = keep(rgb(150, 154, 166), paint),
              frame = keep(rgb(60, 64, 76), paint), seat = keep(rgb(34, 34, 40), paint);
  // The wheels come first because the swing arm and the fork end at their centres and must lie
  // over them.
  for (float fx : {0.2f, 0.8f}) {
    p.circle(at(fx, 0.26f), h * 0.25f, tyre);
    p.circle(at(fx, 0.26f), h * 0.15f, rim);
    p.circle(at(fx, 0.26f), h * 0.05f, tyre);
  }
  p.fan({at(0.2f, 0.26f), at(0.44f, 0.3f), at(0.5f, 0.5f), at(0.36f, 0.5f)}, frame);  // swing arm
  p.fan({at(0.8f, 0.26f), at(0.7f, 0.7f), at(0.66f, 0.7f), at(0.76f, 0.26f)}, frame);  // fork
  p.fan({at(0.36f, 0.44f), at(0.62f, 0.4f), at(0.7f, 0.56f), at(0.4f, 0.58f)}, frame);  // engine block
  p.fan({at(0.44f, 0.58f), at(0.7f, 0.56f), at(0.74f, 0.72f), at(0.52f, 0.76f)}, paint);  // tank
  p.fan({at(0.18f, 0.62f), at(0.46f, 0.58f), at(0.5f, 0.68f), at(0.2f, 0.7f)}, seat);    // seat
  p.fan({at(0.06f, 0.58f), at(0.2f, 0.56f), at(0.22f, 0.7f), at(0.1f, 0.68f)}, paint);   // tail
  p.fan({at(0.68f, 0.54f), at(0.92f, 0.5f), at(0.9f, 0.74f), at(0.74f, 0.8f)}, paint);   // fairing
  p.fan({at(0.82f, 0.76f), at(0.86f, 0.76f), at(0.78f, 0.9f), at(0.74f, 0.86f)}, keep(rgb(170, 210, 240), paint));
}

void drawFlap(UiPainter& p, const UiRect& r, const Color& c) {
  // Pointing down from its top edge; the pivot sits at the top.
  p.fan({{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.center().x, r.y}}, c);
}

void drawGift(UiPainter& p, const UiRect& r, const Color& tint) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  const Color box = rgb(170, 110, 230) * tint, ribbon = rgb(250, 210, 40) * tint;
  p.roundedRect({o.x + u * 0.12f, o.y + u * 0.08f, u * 0.76f, u * 0.5f}, u * 0.05f, box);
  p.roundedRect({o.x + u * 0.06f, o.y + u * 0.56f, u * 0.88f, u * 0.18f}, u * 0.04f,
                Color::lerp(rgb(170, 110, 230), Color::white(), 0.2f) * tint);
  // The band is drawn over box and lid and ends at 0.74, the lid's top edge. The two loops start
  // at 0.7, so they join it without a gap.
  p.fillRect({o.x + u * 0.44f, o.y + u * 0.08f, u * 0.12f, u * 0.66f}, ribbon);
  p.circle({o.x + u * 0.38f, o.y + u * 0.8f}, u * 0.1f, ribbon);
  p.circle({o.x + u * 0.62f, o.y + u * 0.8f}, u * 0.1f, ribbon);
}

void drawCrown(UiPainter& p, const UiRect& r, const Color& c) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  auto at = [&](float fx, float fy) { return Vector2{o.x + u * fx, o.y + u * fy}; };
  p.fan({at(0.12f, 0.22f), at(0.88f, 0.22f), at(0.92f, 0.72f), at(0.7f, 0.46f), at(0.5f, 0.8f), at(0.3f, 0.46f),
         at(0.08f, 0.72f)},
        c);
  // Each ball sits 0.04 above its point: 0.84 over the middle one at 0.8, and 0.76 over the outer
  // ones at 0.72. Comparing with 0.5f is exact here because fx comes from the same literal.
  for (float fx : {0.08f, 0.5f, 0.92f}) p.circle(at(fx, fx == 0.5f ? 0.84f : 0.76f), u * 0.06f, c);
  p.fillRect({o.x + u * 0.12f, o.y + u * 0.14f, u * 0.76f, u * 0.08f}, c);
}

// A thumb up: the social page to like.
void drawPageLike(UiPainter& p, const UiRect& r, const Color& c) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  auto at = [&](float fx, float fy) { return Vector2{o.x + u * fx, o.y + u * fy}; };
  // The cuff ends at 0.3 and the hand begins at 0.36; with a single colour, this gap is what keeps
  // the two apart.
  p.roundedRect({o.x + u * 0.1f, o.y + u * 0.12f, u * 0.2f, u * 0.44f}, u * 0.04f, c);
  p.fan({at(0.36f, 0.12f), at(0.8f, 0.12f), at(0.9f, 0.5f), at(0.6f, 0.56f), at(0.6f, 0.86f), at(0.5f, 0.88f),
         at(0.36f, 0.56f)},
        c);
}

// A megaphone: the page with the game's news.
void drawPageNews(UiPainter& p, const UiRect& r, const Color& c) {
  const UiRect s = square(r);
  const float u = s.width;
  const Vector2 o = s.min();
  auto at = [&](float fx, float fy) { return Vector2{o.x + u * fx, o.y + u * fy}; };
  p.fan({at(0.14f, 0.4f), at(0.34f, 0.4f), at(0.8f, 0.14f), at(0.8f, 0.86f), at(0.34f, 0.6f), at(0.14f, 0.6f)}, c);
  p.fan({at(0.26f, 0.4f), at(0.38f, 0.4f), at(0.36f, 0.2f), at(0.28f, 0.2f)}, c);
  // Three short strokes to the right of the horn, which ends at 0.8, at heights 0.3, 0.48 and
  // 0.66.
  for (int i = 0; i < 3; ++i) p.fillRect({o.x + u * 0.86f, o.y + u * (0.3f + 0.18f * i), u * 0.1f, u * 0.05f}, c);
}

}  // namespace

// A single sprite found under Economy/ counts as the whole set, so nothing else may be registered
// in that folder before this runs.
void EconomySprites::registerAll() {
  // Once per registry: a sprite added again would leave the images showing it with a stale one.
  if (!engine::SpriteRegistry::folder("Economy/").empty()) return;
  // The draw functions are kept in the registry and run long after the loop, so size must be
  // captured by value.
  for (int size = 1; size <= 6; ++size)
    add(coins(size), {128, 128}, [size](UiPainter& p, const UiRect& r, const Color& c) { drawCoins(size, p, r, c); });
  for (int size = 1; size <= 3; ++size)
    add(tickets(size), {128, 128}, [size](UiPainter& p, const UiRect& r, const Color& c) { drawTickets(size, p, r, c); });
  add(standardCase, {160, 160}, [](UiPainter& p, const UiRect& r, const Color& c) {
    drawCase(rgb(70, 110, 200), rgb(190, 200, 220), false, p, r, c);
  });
  add(premiumCase, {160, 160}, [](UiPainter& p, const UiRect& r, const Color& c) {
    drawCase(rgb(150, 70, 210), rgb(250, 200, 40), false, p, r, c);
  });
  add(videoCase, {160, 160}, [](UiPainter& p, const UiRect& r, const Color& c) {
    drawCase(rgb(40, 160, 90), rgb(220, 240, 220), true, p, r, c);
  });
  add(BikePicture::sprite, {320, 200}, drawBike);
  add(flap, {40, 44}, drawFlap);
  add(flapUp, {40, 44}, [](UiPainter& p, const UiRect& r, const Color& c) {
    // The mirror image of drawFlap: the base lies on the bottom edge and the tip points up.
    p.fan({{r.x, r.y}, {r.xMax(), r.y}, {r.center().x, r.yMax()}}, c);
  });
  add(gift, {128, 128}, drawGift);
  add(crown, {96, 96}, drawCrown);
  add(pageLike, {96, 96}, drawPageLike);
  add(pageNews, {96, 96}, drawPageNews);
  add(confetti, {14, 22}, [](UiPainter& p, const UiRect& r, const Color& c) { p.fillRect(r, c); });
  add(coin, {40, 40}, [](UiPainter& p, const UiRect& r, const Color& c) {
    const UiRect s = square(r);
    // The radius is half the side, so the rim touches the edges; the single coin of drawCoins
    // leaves a margin with 0.42.
    coinAt(p, s.center(), s.width / 2, c);
  });
  add(ribbon, {120, 40}, [](UiPainter& p, const UiRect& r, const Color& c) {
    // The right end has a notch as deep as 0.4 of the height: at 120 by 40 its point lies 16 in
    // from the right edge. Depending on the height, it keeps its shape when the ribbon is made
    // longer.
    p.fan({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax() - r.height * 0.4f, r.center().y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}},
          c);
  });
  add(glow, {128, 128}, [](UiPainter& p, const UiRect& r, const Color& c) {
    // Frames 4, 8 and 12 thick are laid over one another, so opacity builds up where they overlap:
    // at full image alpha one layer gives 0.35, two about 0.58 and three about 0.73.
    for (int i = 0; i < 3; ++i) p.roundedFrame(r, 16, 4 + 4 * static_cast<float>(i), {c.r, c.g, c.b, c.a * 0.35f});
  });
}

}  // namespace game
