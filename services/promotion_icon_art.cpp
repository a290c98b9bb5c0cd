/*
 * Paints three app pictures from filled shapes and registers them as sprites. Each drawing
 * function lays a rounded background first and the details over it, so the order of its calls is
 * the order of the layers. Positions are fractions of the target rectangle, which lets the same
 * picture fill a rectangle of any size.
 */
#include "services/promotion_icon_art.h"

#include <string>
#include <vector>

#include "engine/ui/sprite_registry.h"
#include "engine/ui/ui_painter.h"

namespace game {

namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;
using engine::Vector2;

// Points in the unit square of the picture (y up) mapped into its rect.
struct Frame {
  // Held by reference, so a Frame must not outlive the rectangle it was made from.
  const UiRect& r;
  // With x = 10 and a width of 128, u = 0.5 gives 10 + 64 = 74.
  Vector2 operator()(float u, float v) const { return {r.x + u * r.width, r.y + v * r.height}; }
  // Radii use the shorter side, so circles stay round and corners fit in a rectangle that is not
  // square: at 128 by 64 a factor of 0.2 gives 12.8.
  float size() const { return std::min(r.width, r.height); }
};

// Takes only the alpha from the tint: at a tint alpha of 0.5 the picture is half as opaque, but
// its colours stay the same.
Color faded(Color c, const Color& tint) { return {c.r, c.g, c.b, c.a * tint.a}; }

void duneRally(UiPainter& p, const UiRect& r, const Color& tint) {
  Frame f{r};
  p.roundedRect(r, f.size() * 0.2f, faded(Color::fromBytes(245, 150, 60), tint));
  p.circle(f(0.68f, 0.68f), f.size() * 0.14f, faded(Color::fromBytes(255, 236, 150), tint));
  p.fan({f(0.5f, 0.08f), f(0.04f, 0.08f), f(0.04f, 0.3f), f(0.35f, 0.5f), f(0.7f, 0.36f), f(0.96f, 0.28f), f(0.96f, 0.08f)},
        faded(Color::fromBytes(200, 110, 40), tint));
  p.fan({f(0.5f, 0.08f), f(0.04f, 0.08f), f(0.04f, 0.18f), f(0.5f, 0.3f), f(0.96f, 0.16f), f(0.96f, 0.08f)},
        faded(Color::fromBytes(160, 80, 30), tint));
}

void nightCourier(UiPainter& p, const UiRect& r, const Color& tint) {
  Frame f{r};
  p.roundedRect(r, f.size() * 0.2f, faded(Color::fromBytes(30, 40, 90), tint));
  p.circle(f(0.3f, 0.72f), f.size() * 0.13f, faded(Color::fromBytes(250, 230, 160), tint));
  // This disc has the background's colour and covers part of the one before it, leaving a
  // crescent. Both colours must change together.
  p.circle(f(0.36f, 0.76f), f.size() * 0.11f, faded(Color::fromBytes(30, 40, 90), tint));
  p.fan({f(0.5f, 0.1f), f(0.1f, 0.1f), f(0.44f, 0.52f), f(0.56f, 0.52f), f(0.9f, 0.1f)},
        faded(Color::fromBytes(70, 75, 95), tint));
  p.fan({f(0.5f, 0.14f), f(0.47f, 0.14f), f(0.49f, 0.44f), f(0.51f, 0.44f), f(0.53f, 0.14f)},
        faded(Color::fromBytes(250, 210, 40), tint));
}

void trialPeaks(UiPainter& p, const UiRect& r, const Color& tint) {
  Frame f{r};
  p.roundedRect(r, f.size() * 0.2f, faded(Color::fromBytes(90, 170, 230), tint));
  p.triangles({f(0.02f, 0.1f), f(0.4f, 0.78f), f(0.74f, 0.1f), f(0.36f, 0.1f), f(0.7f, 0.6f), f(0.98f, 0.1f)},
              faded(Color::fromBytes(60, 120, 80), tint));
  // The tip repeats the first mountain's summit (0.4, 0.78) and the lower corners lie near its
  // slopes, so moving that mountain means moving this cap as well.
  p.triangles({f(0.31f, 0.62f), f(0.4f, 0.78f), f(0.49f, 0.62f)}, faded(Color::white(), tint));
  p.fan({f(0.5f, 0.06f), f(0.08f, 0.06f), f(0.08f, 0.14f), f(0.92f, 0.14f), f(0.92f, 0.06f)},
        faded(Color::fromBytes(40, 90, 60), tint));
}

}  // namespace

void registerPromotionIcons() {
  struct Art {
    const char* name;
    engine::Sprite::Draw draw;
  };
  const std::vector<Art> art = {{"dune_rally", duneRally}, {"night_courier", nightCourier}, {"trial_peaks", trialPeaks}};
  for (const auto& a : art) {
    std::string name = std::string(kPromotionIconFolder) + a.name;
    // Looking up the full name finds the one sprite if it is already registered, so repeated calls
    // do not add it twice.
    if (engine::SpriteRegistry::folder(name).size() == 1) continue;
    engine::SpriteRegistry::add(engine::Sprite{name, {128, 128}, Color::white(), a.draw});
  }
}

}  // namespace game
