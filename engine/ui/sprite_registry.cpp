/*
 * Makes sprites from their names on first request and keeps them for later ones. A lookup tries
 * the stored sprites, then build(), which reads the name as an icon, a glyph or a shape with an
 * optional colour. The registry owns the sprites and hands out plain pointers, which stay valid
 * until the callback given to ProcessState empties the store. Sprites put in through add() share
 * the same store and names.
 */
#include "engine/ui/sprite_registry.h"

#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/ui/font_cache.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {
// Ordered by name, which folder() relies on.
std::map<std::string, std::unique_ptr<Sprite>> g_sprites;
// Names already warned about, so a lookup repeated every frame logs once.
std::set<std::string> g_warned;
// The initialiser exists for its side effect: it registers the reset of both containers at program
// start.
const bool registered = ProcessState::add("SpriteRegistry", [] {
  g_sprites.clear();
  g_warned.clear();
});

const std::map<std::string, Color>& colors() {
  static const std::map<std::string, Color> table = {
      {"white", Color::white()},
      {"black", Color::black()},
      {"grey", Color::fromBytes(128, 128, 128)},
      {"dark", Color::fromBytes(28, 30, 38)},
      {"panel", Color::fromBytes(40, 44, 58)},
      {"red", Color::fromBytes(220, 50, 50)},
      {"green", Color::fromBytes(60, 190, 80)},
      {"blue", Color::fromBytes(50, 120, 220)},
      {"yellow", Color::fromBytes(250, 210, 40)},
      {"orange", Color::fromBytes(245, 140, 30)},
      {"purple", Color::fromBytes(140, 70, 200)},
      {"cyan", Color::fromBytes(40, 200, 220)},
      {"pink", Color::fromBytes(240, 100, 170)},
      {"gold", Color::fromBytes(230, 180, 60)},
  };
  return table;
}

float shortSide(const UiRect& r) { return std::min(r.width, r.height); }

// An empty function means the shape is unknown, and build() tests for that. The names here have to
// agree with shapeNames() and shapeSize().
Sprite::Draw shapeDraw(const std::string& shape) {
  if (shape == "panel") return [](UiPainter& p, const UiRect& r, const Color& c) { p.roundedRect(r, 16, c); };
  if (shape == "button") return [](UiPainter& p, const UiRect& r, const Color& c) { p.roundedRect(r, 12, c); };
  if (shape == "frame") return [](UiPainter& p, const UiRect& r, const Color& c) { p.roundedFrame(r, 12, 4, c); };
  // A radius of half the short side gives fully rounded ends: 12 on the native 200 by 24 bar.
  if (shape == "bar")
    return [](UiPainter& p, const UiRect& r, const Color& c) { p.roundedRect(r, shortSide(r) / 2, c); };
  if (shape == "circle")
    return [](UiPainter& p, const UiRect& r, const Color& c) { p.circle(r.center(), shortSide(r) / 2, c); };
  if (shape == "square") return [](UiPainter& p, const UiRect& r, const Color& c) { p.fillRect(r, c); };
  return nullptr;
}

Vector2 shapeSize(const std::string& shape) {
  if (shape == "bar") return {200, 24};
  if (shape == "button") return {240, 80};
  if (shape == "panel" || shape == "frame") return {400, 300};
  // Circle and square end up here.
  return {64, 64};
}

// Icons in a unit square (0..1, y up), scaled into the largest square of the rect.
using Points = std::vector<Vector2>;
struct Icon {
  std::vector<Points> fans;    // filled convex shapes
  std::vector<Points> strokes; // polylines of a given width
  // Full line width as a fraction of the icon's side; drawIcon() halves it to offset each edge
  // from the centre line.
  float stroke = 0.12f;
};

const std::map<std::string, Icon>& icons() {
  // Built once on the first call and not modified afterwards, so sprites can keep pointers to its
  // entries.
  static const std::map<std::string, Icon> table = [] {
    std::map<std::string, Icon> t;
    t["play"] = {{{{0.25f, 0.1f}, {0.9f, 0.5f}, {0.25f, 0.9f}}}, {}};
    t["pause"] = {{{{0.2f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.9f}, {0.2f, 0.9f}}, {{0.6f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.9f}, {0.6f, 0.9f}}}, {}};
    t["back"] = {{}, {{{0.55f, 0.15f}, {0.2f, 0.5f}, {0.55f, 0.85f}}, {{0.2f, 0.5f}, {0.85f, 0.5f}}}};
    t["close"] = {{}, {{{0.2f, 0.2f}, {0.8f, 0.8f}}, {{0.2f, 0.8f}, {0.8f, 0.2f}}}};
    t["check"] = {{}, {{{0.15f, 0.5f}, {0.4f, 0.22f}, {0.88f, 0.8f}}}};
    t["plus"] = {{}, {{{0.5f, 0.15f}, {0.5f, 0.85f}}, {{0.15f, 0.5f}, {0.85f, 0.5f}}}};
    t["minus"] = {{}, {{{0.15f, 0.5f}, {0.85f, 0.5f}}}};
    t["arrow_left"] = {{{{0.15f, 0.5f}, {0.8f, 0.1f}, {0.8f, 0.9f}}}, {}};
    t["arrow_right"] = {{{{0.85f, 0.5f}, {0.2f, 0.9f}, {0.2f, 0.1f}}}, {}};
    t["arrow_up"] = {{{{0.5f, 0.85f}, {0.1f, 0.2f}, {0.9f, 0.2f}}}, {}};
    t["arrow_down"] = {{{{0.5f, 0.15f}, {0.9f, 0.8f}, {0.1f, 0.8f}}}, {}};
    t["menu"] = {{}, {{{0.15f, 0.25f}, {0.85f, 0.25f}}, {{0.15f, 0.5f}, {0.85f, 0.5f}}, {{0.15f, 0.75f}, {0.85f, 0.75f}}}};
    // The centre comes first and the rim follows, since the outline of a star is not convex and
    // has to be filled from the middle.
    Points star{{0.5f, 0.5f}};
    // Eleven rim points for ten corners: i = 10 lands at 450 degrees, the same place as i = 0 at
    // 90, and closes the shape. Even steps are the tips at radius 0.48, odd ones the notches at
    // 0.2, so the first tip is at (0.5, 0.98).
    for (int i = 0; i <= 10; ++i) {
      float a = (90.0f + 36.0f * static_cast<float>(i)) * mathf::Deg2Rad, rad = i % 2 ? 0.2f : 0.48f;
      star.push_back({0.5f + std::cos(a) * rad, 0.5f + std::sin(a) * rad});
    }
    t["star"] = {{star}, {}};
    t["lock"] = {{{{0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.55f}, {0.2f, 0.55f}}}, {{{0.32f, 0.55f}, {0.32f, 0.75f}, {0.5f, 0.9f}, {0.68f, 0.75f}, {0.68f, 0.55f}}}};
    // Starts at an inner point and repeats the bottom tip at the end to close the outline.
    t["heart"] = {{{{0.5f, 0.5f}, {0.5f, 0.1f}, {0.9f, 0.55f}, {0.8f, 0.85f}, {0.6f, 0.88f}, {0.5f, 0.72f}, {0.4f, 0.88f}, {0.2f, 0.85f}, {0.1f, 0.55f}, {0.5f, 0.1f}}}, {}};
    Points coin{{0.5f, 0.5f}};
    // 24 steps of 15 degrees make the full turn, and the extra point closes it.
    for (int i = 0; i <= 24; ++i) {
      float a = 15.0f * static_cast<float>(i) * mathf::Deg2Rad;
      coin.push_back({0.5f + std::cos(a) * 0.45f, 0.5f + std::sin(a) * 0.45f});
    }
    t["coin"] = {{coin}, {{{0.5f, 0.25f}, {0.5f, 0.75f}}}, 0.1f};
    return t;
  }();
  return table;
}

void drawIcon(const Icon& icon, UiPainter& p, const UiRect& r, const Color& c) {
  float side = shortSide(r);
  // Centres the square: in a 200 by 100 rect the side is 100 and the icon starts 50 units in from
  // the left.
  Vector2 origin{r.center().x - side / 2, r.center().y - side / 2};
  auto at = [&](Vector2 u) { return origin + u * side; };
  // Fills go first, so strokes lie on top of them.
  for (const Points& fan : icon.fans) {
    Points pts;
    for (auto u : fan) pts.push_back(at(u));
    p.fan(pts, c);
  }
  // With the default stroke and a side of 64 this is 0.12 * 64 / 2 = 3.84.
  float half = icon.stroke * side / 2;
  for (const Points& line : icon.strokes)
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      Vector2 a = at(line[i]), b = at(line[i + 1]);
      Vector2 d = (b - a).normalized();
      // The direction turned by 90 degrees and scaled to half the width; adding and subtracting it
      // gives the long edges of the quad.
      Vector2 n{-d.y * half, d.x * half};
      // Square caps reaching half a width past each end close the joints.
      a -= d * half;
      b += d * half;
      p.fan({a + n, b + n, b - n, a - n}, c);
    }
}

// Returns null for a name it cannot read. The icon and glyph prefixes are tested before the
// general form, which would otherwise cut "icon_play" into a shape "icon" and a colour "play".
std::unique_ptr<Sprite> build(const std::string& name) {
  if (name.rfind("icon_", 0) == 0) {
    auto it = icons().find(name.substr(5));
    if (it == icons().end()) return nullptr;
    // Points into the static table, so the drawing function copies only a pointer and stays valid
    // as long as the sprite is used.
    const Icon* icon = &it->second;
    return std::make_unique<Sprite>(Sprite{name, {64, 64}, Color::white(),
                                           [icon](UiPainter& p, const UiRect& r, const Color& c) { drawIcon(*icon, p, r, c); }});
  }
  // The size test demands at least one character after the prefix; a bare "glyph_" falls through
  // and fails as an unknown shape.
  if (name.rfind("glyph_", 0) == 0 && name.size() > 6) {
    std::string glyph = name.substr(6);
    // The text is captured by value because the local string is gone when the sprite is drawn.
    return std::make_unique<Sprite>(Sprite{name, {64, 64}, Color::white(), [glyph](UiPainter& p, const UiRect& r, const Color& c) {
      FontCache& fonts = FontCache::instance();
      // Text is made at its final pixel size, 0.8 of the short side: 64 units at scale 2 give 102
      // pixels. The lower limit of 1 covers tiny or empty rects.
      int px = std::max(1, static_cast<int>(shortSide(r) * p.scale() * 0.8f));
      FontCache::Line line = fonts.line(p.device(), false, px, glyph);
      if (!line.texture) return;
      // The line is measured in pixels while the rect is in canvas units, so its size is divided
      // by the scale before centring. With y up, adding half the height gives the top edge.
      float w = static_cast<float>(line.width) / p.scale(), h = static_cast<float>(line.height) / p.scale();
      p.texturePixels(line.texture, {r.center().x - w / 2, r.center().y + h / 2}, line.width, line.height, c);
    }});
  }
  std::string shape = name, colour;
  // Cuts at the first underscore: "panel_dark" is a panel in dark, while "bar" has no colour part
  // and stays white.
  if (size_t cut = name.find('_'); cut != std::string::npos) {
    shape = name.substr(0, cut);
    colour = name.substr(cut + 1);
  }
  Sprite::Draw draw = shapeDraw(shape);
  if (!draw) return nullptr;
  Color base = Color::white();
  // An unknown colour rejects the whole name rather than falling back to white.
  if (!colour.empty() && !SpriteRegistry::namedColor(colour, base)) return nullptr;
  return std::make_unique<Sprite>(Sprite{name, shapeSize(shape), base, std::move(draw)});
}
}  // namespace

// Successes are stored but failures are not, so an unknown name is built again on each call and
// starts to work once add() supplies it.
const Sprite* SpriteRegistry::find(const std::string& name) {
  if (auto it = g_sprites.find(name); it != g_sprites.end()) return it->second.get();
  auto sprite = build(name);
  if (!sprite) {
    if (g_warned.insert(name).second) log::warn("No sprite named '{}'", name);
    return nullptr;
  }
  return (g_sprites[name] = std::move(sprite)).get();
}

// Same lookup for names that may well not exist: null comes back without a warning.
const Sprite* SpriteRegistry::findOptional(const std::string& name) {
  if (auto it = g_sprites.find(name); it != g_sprites.end()) return it->second.get();
  auto sprite = build(name);
  return sprite ? (g_sprites[name] = std::move(sprite)).get() : nullptr;
}

void SpriteRegistry::add(Sprite sprite) {
  // Copied before the sprite is moved from.
  std::string name = sprite.name;
  // The first sprite under a name stays, also when find() built it earlier, so pointers already
  // handed out are not invalidated.
  if (!g_sprites.count(name)) g_sprites[name] = std::make_unique<Sprite>(std::move(sprite));
}

// Table names are tried first, then hex values starting with '#', so "panel_#FF0000" works as a
// sprite name too.
bool SpriteRegistry::namedColor(const std::string& name, Color& out) {
  if (auto it = colors().find(name); it != colors().end()) {
    out = it->second;
    return true;
  }
  return !name.empty() && name[0] == '#' && Color::parseHex(name, out);
}

std::vector<const Sprite*> SpriteRegistry::folder(const std::string& prefix) {
  std::vector<const Sprite*> out;
  // Names sharing a prefix are neighbours in the sorted map, so the scan starts at the first
  // candidate and stops at the first mismatch. It sees only stored sprites: an icon nobody has
  // requested yet is not listed.
  for (auto it = g_sprites.lower_bound(prefix); it != g_sprites.end() && it->first.starts_with(prefix); ++it)
    out.push_back(it->second.get());
  return out;
}

std::vector<std::string> SpriteRegistry::shapeNames() { return {"panel", "button", "frame", "bar", "circle", "square"}; }

// Each result can be passed to find() as it is, since the prefix build() expects is put back on.
std::vector<std::string> SpriteRegistry::iconNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : icons()) out.push_back("icon_" + k);
  return out;
}

}  // namespace engine
