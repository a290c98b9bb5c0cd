/*
 * Makes the race scenery in code, from meshes and painted textures to whole road tiles and levels,
 * and registers the builders as prefabs by path. The three tile builders of a theme and its level
 * builder share one ThemeKit, a set of meshes and materials. Building a level first renews that
 * kit, then sets up the sun and three weathers, and last loads and places the tiles, whose
 * builders read the same kit. Seven maps share four road themes, while sky, fog and light colours
 * are looked up per map. Parts meant for the dark, such as halos and lit windows, are built along
 * with the rest but start inactive.
 */
#include "race/looks/theme_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "core/game_root.h"
#include "core/light_intensity_fade.h"
#include "race/level_environment.h"
#include "race/road_tile.h"
#include "race/scene_effects.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

namespace {

// Some scenery below is laid out for exactly this length with plain numbers, such as the fence
// rails, 20 long and centred at 10 and 30, and the guard rail centred at 20. Changing the length
// means changing those too.
constexpr float kTileLength = 40;
constexpr float kRoadHalf = 7;       // lanes reach 5.95; the rest is shoulder
constexpr float kGroundHalf = 90;
constexpr const char* kLampFlarePath = "Effects/LampFlare";

// Scenery draws from its own generator so the game's seed does not change the towns.
struct Rng {
  uint32_t s;
  // The added constant matters for seed 0: a xorshift state of zero would stay zero and yield
  // nothing but zeros. Unsigned arithmetic wraps by definition, so large seeds are fine.
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Keeps 24 bits, which a float holds exactly, so the result runs from 0 up to but not
    // including 1.
    return static_cast<float>(s & 0xffffff) / static_cast<float>(0x1000000);
  }
  float range(float a, float b) { return a + (b - a) * next(); }
  // Gives 0 to n - 1, so n must be at least 1. With n = 0 the result would be -1, which callers
  // would turn into an index.
  int pick(int n) { return std::min(n - 1, static_cast<int>(next() * static_cast<float>(n))); }
};

// ---- the 21 skies: City, Village, Winter, Desert, Winter2, City2, Desert2 x Day, Evening, Night ----
const std::array<WeatherLook, 21> kLooks{{
    // City: clear blue day, orange dusk, dark blue night under sodium lamps.
    {{0.30f, 0.52f, 0.88f}, {0.78f, 0.86f, 0.95f}, {0.74f, 0.80f, 0.88f}, 0.0045f, {0.50f, 0.52f, 0.56f},
     {0.85f, 0.82f, 0.76f}, {1.0f, 1.0f, 0.88f}, 9},
    {{0.22f, 0.20f, 0.42f}, {0.98f, 0.56f, 0.32f}, {0.78f, 0.50f, 0.40f}, 0.0060f, {0.42f, 0.32f, 0.32f},
     {0.85f, 0.50f, 0.30f}, {1.0f, 0.55f, 0.25f}, 15},
    {{0.01f, 0.02f, 0.06f}, {0.07f, 0.09f, 0.18f}, {0.05f, 0.06f, 0.12f}, 0.0090f, {0.20f, 0.20f, 0.28f},
     {0.22f, 0.26f, 0.40f}, {0.90f, 0.92f, 1.0f}, 5},
    // Village: bright warm day, golden evening, starry night.
    {{0.32f, 0.60f, 0.95f}, {0.86f, 0.93f, 0.98f}, {0.80f, 0.88f, 0.94f}, 0.0035f, {0.52f, 0.52f, 0.46f},
     {0.90f, 0.86f, 0.74f}, {1.0f, 1.0f, 0.85f}, 10},
    {{0.34f, 0.32f, 0.58f}, {1.0f, 0.72f, 0.42f}, {0.90f, 0.68f, 0.48f}, 0.0050f, {0.46f, 0.38f, 0.30f},
     {0.95f, 0.62f, 0.32f}, {1.0f, 0.62f, 0.22f}, 17},
    {{0.02f, 0.03f, 0.09f}, {0.10f, 0.13f, 0.22f}, {0.07f, 0.09f, 0.15f}, 0.0100f, {0.18f, 0.20f, 0.28f},
     {0.20f, 0.24f, 0.36f}, {0.95f, 0.95f, 0.85f}, 6},
    // Winter: white-grey day, pink dusk, cold blue night.
    {{0.55f, 0.66f, 0.82f}, {0.88f, 0.91f, 0.95f}, {0.86f, 0.89f, 0.94f}, 0.0080f, {0.62f, 0.64f, 0.70f},
     {0.60f, 0.62f, 0.68f}, {1.0f, 1.0f, 0.95f}, 8},
    {{0.30f, 0.30f, 0.52f}, {0.96f, 0.72f, 0.68f}, {0.82f, 0.70f, 0.74f}, 0.0070f, {0.48f, 0.42f, 0.48f},
     {0.80f, 0.58f, 0.55f}, {1.0f, 0.70f, 0.55f}, 14},
    {{0.02f, 0.03f, 0.10f}, {0.12f, 0.16f, 0.28f}, {0.11f, 0.14f, 0.23f}, 0.0100f, {0.24f, 0.26f, 0.36f},
     {0.24f, 0.28f, 0.42f}, {0.90f, 0.95f, 1.0f}, 6},
    // Desert: hot pale day, red-orange dusk, violet night.
    {{0.34f, 0.58f, 0.90f}, {0.96f, 0.89f, 0.74f}, {0.92f, 0.84f, 0.68f}, 0.0035f, {0.56f, 0.50f, 0.42f},
     {0.95f, 0.86f, 0.70f}, {1.0f, 0.98f, 0.85f}, 11},
    {{0.44f, 0.24f, 0.36f}, {1.0f, 0.52f, 0.20f}, {0.94f, 0.54f, 0.30f}, 0.0050f, {0.50f, 0.34f, 0.28f},
     {0.95f, 0.50f, 0.25f}, {1.0f, 0.45f, 0.15f}, 18},
    {{0.03f, 0.02f, 0.08f}, {0.16f, 0.10f, 0.20f}, {0.12f, 0.09f, 0.15f}, 0.0080f, {0.22f, 0.18f, 0.26f},
     {0.26f, 0.22f, 0.36f}, {1.0f, 0.95f, 0.85f}, 6},
    // Winter2: crisp blue day, violet dusk, aurora-green night.
    {{0.18f, 0.42f, 0.85f}, {0.80f, 0.90f, 1.0f}, {0.82f, 0.88f, 0.96f}, 0.0040f, {0.60f, 0.64f, 0.72f},
     {0.80f, 0.84f, 0.92f}, {1.0f, 1.0f, 0.95f}, 9},
    {{0.28f, 0.20f, 0.50f}, {0.85f, 0.55f, 0.80f}, {0.70f, 0.55f, 0.75f}, 0.0065f, {0.44f, 0.38f, 0.50f},
     {0.70f, 0.50f, 0.70f}, {1.0f, 0.75f, 0.85f}, 13},
    {{0.02f, 0.08f, 0.10f}, {0.10f, 0.30f, 0.26f}, {0.08f, 0.18f, 0.18f}, 0.0090f, {0.20f, 0.28f, 0.30f},
     {0.20f, 0.34f, 0.34f}, {0.90f, 1.0f, 0.95f}, 6},
    // City2: overcast day, purple dusk, magenta-hazed night.
    {{0.52f, 0.56f, 0.62f}, {0.80f, 0.81f, 0.83f}, {0.74f, 0.75f, 0.78f}, 0.0070f, {0.56f, 0.56f, 0.58f},
     {0.62f, 0.62f, 0.64f}, {0.95f, 0.95f, 0.95f}, 7},
    {{0.20f, 0.14f, 0.36f}, {0.80f, 0.40f, 0.55f}, {0.62f, 0.38f, 0.50f}, 0.0065f, {0.40f, 0.30f, 0.38f},
     {0.75f, 0.42f, 0.50f}, {1.0f, 0.50f, 0.45f}, 14},
    {{0.04f, 0.01f, 0.07f}, {0.22f, 0.06f, 0.24f}, {0.16f, 0.05f, 0.18f}, 0.0095f, {0.24f, 0.16f, 0.26f},
     {0.30f, 0.18f, 0.36f}, {1.0f, 0.85f, 0.95f}, 5},
    // Desert2: dust-storm day, blood-red dusk, dusty night.
    {{0.72f, 0.62f, 0.48f}, {0.90f, 0.76f, 0.56f}, {0.86f, 0.72f, 0.52f}, 0.0110f, {0.60f, 0.52f, 0.42f},
     {0.80f, 0.68f, 0.50f}, {1.0f, 0.90f, 0.70f}, 12},
    {{0.36f, 0.12f, 0.14f}, {0.92f, 0.34f, 0.16f}, {0.80f, 0.36f, 0.22f}, 0.0070f, {0.48f, 0.28f, 0.24f},
     {0.90f, 0.38f, 0.20f}, {1.0f, 0.30f, 0.10f}, 20},
    {{0.04f, 0.03f, 0.05f}, {0.20f, 0.14f, 0.12f}, {0.15f, 0.11f, 0.10f}, 0.0090f, {0.24f, 0.20f, 0.20f},
     {0.30f, 0.24f, 0.24f}, {1.0f, 0.92f, 0.80f}, 6},
}};

// Alpha is forced to 1, so blending two colours cannot leave a see-through pixel.
Color mix(const Color& a, const Color& b, float t) { return Color::lerp(a, b, t).withAlpha(1); }

uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// RGBA pixels, painted by a function of (x, y) from the top-left.
template <typename F>
std::shared_ptr<Texture> paint(int w, int h, F f) {
  // Four bytes per pixel, row after row from the top. The painter runs once per pixel and keeps no
  // state here, so whatever it returns must depend on x and y or on what it captured.
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = f(x, y);
      size_t i = static_cast<size_t>((y * w + x) * 4);
      px[i] = byte(c.r);
      px[i + 1] = byte(c.g);
      px[i + 2] = byte(c.b);
      px[i + 3] = byte(c.a);
    }
  return std::make_shared<Texture>(w, h, std::move(px));
}

// A stateless hash: the same x, y and salt give the same value each time, so a texture repaints
// identically and whole blocks can share a value by dividing their coordinates first. Unlike
// Rng::next it can return exactly 1, because it divides by 65535.
float hash01(int x, int y, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// ---- meshes ----

// A flat strip on the ground from x0 to x1 over the tile, cut in rows so the
// painter's sort keeps cars and kerbs above the road under them.
std::shared_ptr<Mesh> groundStrip(float x0, float x1, float rowLength, int columns, int uvRows) {
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<int> t;
  // rowLength should divide the tile length evenly, as the 2, 4 and 5 in use do, giving 20, 10 and
  // 8 rows. Any other value would make the strip stop short of the tile's end or run past it.
  const int rows = static_cast<int>(kTileLength / rowLength + 0.5f);
  for (int r = 0; r < rows; ++r) {
    const float z0 = r * rowLength, z1 = z0 + rowLength;
    // Each row takes one slice of the texture, and the slices start over after uvRows rows, so the
    // coordinates stay within 0 to 1. With uvRows 5, row 7 uses slice 2, from 0.4 to 0.6.
    const float v0 = static_cast<float>(r % uvRows) / uvRows, v1 = static_cast<float>(r % uvRows + 1) / uvRows;
    for (int c = 0; c < columns; ++c) {
      const float a = x0 + (x1 - x0) * c / columns, b = x0 + (x1 - x0) * (c + 1) / columns;
      const float u0 = static_cast<float>(c) / columns, u1 = static_cast<float>(c + 1) / columns;
      int base = static_cast<int>(v.size());
      // Quads share no vertices, since neighbouring rows need different texture coordinates on the
      // same edge. The winding faces up only while x0 is less than x1, which is why the left
      // strips are also given from the outer edge inwards, such as -11 to -7.
      v.insert(v.end(), {{a, 0, z0}, {a, 0, z1}, {b, 0, z1}, {b, 0, z0}});
      uv.insert(uv.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
      t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  return Mesh::custom(std::move(v), std::move(t), std::move(uv));
}

// A card facing the viewer along -normal, spanned by right and up, texture top at the top.
std::shared_ptr<Mesh> card(const Vector3& right, const Vector3& up, float w, float h) {
  // Half extents, so the card is centred on its origin and callers place it by its middle.
  const Vector3 r = right * (w * 0.5f), u = up * (h * 0.5f);
  return Mesh::custom({-r - u, -r + u, r + u, r - u}, {0, 1, 2, 0, 2, 3}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
}

// The base lies at y = 0 and the tip at height, so a cone is placed by its foot, whereas the boxes
// here are placed by their centre.
std::shared_ptr<Mesh> cone(float radius, float height, int segments) {
  std::vector<Vector3> v{{0, height, 0}, {0, 0, 0}};
  std::vector<int> t;
  // Runs to segments inclusive, so the last ring vertex repeats the first and the triangles need
  // no wrap-around. With 7 segments there are 8 ring vertices, numbered 2 to 9 after the tip and
  // the base centre.
  for (int i = 0; i <= segments; ++i) {
    float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(segments);
    v.push_back({std::cos(a) * radius, 0, std::sin(a) * radius});
  }
  for (int i = 0; i < segments; ++i) {
    int p = 2 + i, q = 3 + i;
    // Two triangles per segment: one up to the tip, vertex 0, and one to the base centre, vertex
    // 1.
    t.insert(t.end(), {p, 0, q, 1, p, q});
  }
  return Mesh::custom(std::move(v), std::move(t));
}

// A gable roof along z: width across x, length along z, ridge height h above its base.
std::shared_ptr<Mesh> roof(float width, float length, float h) {
  const float x = width * 0.5f, z = length * 0.5f;
  std::vector<Vector3> v{{-x, 0, -z}, {0, h, -z}, {x, 0, -z}, {-x, 0, z}, {0, h, z}, {x, 0, z}};
  // In order: the two gables, the left slope and the right slope. There is no underside, as the
  // roof rests on top of a house box.
  std::vector<int> t{0, 1, 2,  5, 4, 3,  0, 3, 4,  0, 4, 1,  2, 1, 4,  2, 4, 5};
  return Mesh::custom(std::move(v), std::move(t));
}

std::shared_ptr<Material> mat(const std::string& name, const Color& c, bool unlit = false) {
  auto m = std::make_shared<Material>(name, c);
  m->setUnlit(unlit);
  return m;
}

GameObject* part(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, const Vector3& pos, const Vector3& scale = {1, 1, 1},
                 const Vector3& euler = {}) {
  auto* o = GameObject::create(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalScale(scale);
  // A zero rotation is skipped, so the part keeps the rotation it was created with.
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) o->transform().setLocalEulerAngles(euler);
  o->addComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// ---- textures ----

std::shared_ptr<Texture> roadTexture(MapType theme, bool twoWay) {
  Color asphalt{0.24f, 0.24f, 0.26f}, line{0.95f, 0.95f, 0.92f}, shoulder{0.36f, 0.36f, 0.37f};
  float wear = 0.06f;
  // The commas join the assignments into one statement, so all of them depend on the if. Splitting
  // them with semicolons would apply the later ones to every theme.
  if (theme == MapType::Village) asphalt = {0.34f, 0.33f, 0.31f}, shoulder = {0.45f, 0.40f, 0.32f}, wear = 0.10f;
  if (theme == MapType::Winter) asphalt = {0.30f, 0.31f, 0.35f}, shoulder = {0.85f, 0.88f, 0.93f};
  if (theme == MapType::Desert)
    asphalt = {0.42f, 0.38f, 0.34f}, shoulder = {0.72f, 0.60f, 0.44f}, line = {0.88f, 0.84f, 0.72f}, wear = 0.07f;
  constexpr int W = 128, H = 64;
  // Turns a pixel column into metres from the middle of the road, taken at the pixel's centre. One
  // pixel is about 0.11 m wide, so a line with a half width under 0.055 could fall between two
  // centres and vanish.
  auto xOf = [](int px) { return (static_cast<float>(px) + 0.5f) / W * 2 * kRoadHalf - kRoadHalf; };
  return paint(W, H, [&](int px, int py) {
    const float x = xOf(px), z = (static_cast<float>(py) + 0.5f) / H * 10.0f;
    const float n = hash01(px, py, static_cast<int>(theme));
    Color c = std::fabs(x) > 5.95f ? shoulder : asphalt;
    // Wear darkens or lightens evenly around the base colour: 0.06 gives factors from 0.94 to
    // 1.06. The lines are painted afterwards and so stay free of the grain.
    c = c * (1.0f - wear + 2 * wear * n);
    // Reuses the wear noise as a mask, so snow covers roughly 45 percent of the pixels beyond 4.9
    // m, in patches that thin out the asphalt's edge.
    if (theme == MapType::Winter && std::fabs(x) > 4.9f && n > 0.55f) c = mix(c, {0.9f, 0.92f, 0.96f}, 0.8f);
    const bool dash = z < 3.0f;
    auto onLine = [&](float at, float half) { return std::fabs(x - at) < half; };
    if (onLine(5.95f, 0.12f) || onLine(-5.95f, 0.12f)) c = theme == MapType::City ? Color{0.95f, 0.80f, 0.2f} : line;
    // The edge lines at 5.95 enclose four lanes of 2.975 m, which puts the dividers at 0 and at
    // 2.975 on each side. The one in the middle is handled below, as it depends on the traffic.
    if (dash && (onLine(2.975f, 0.09f) || onLine(-2.975f, 0.09f))) c = line;
    // Two-way roads get a solid yellow pair in the middle instead of the dashed divider. At this
    // resolution each of the two lines is one pixel column wide, with bare asphalt between them.
    if (twoWay) {
      if (onLine(0.16f, 0.07f) || onLine(-0.16f, 0.07f)) c = {0.95f, 0.78f, 0.15f};
    } else if (dash && onLine(0, 0.09f)) {
      c = line;
    }
    return c.withAlpha(1);
  });
}

std::shared_ptr<Texture> noiseTexture(const Color& base, float amount, int salt) {
  return paint(32, 32, [&](int x, int y) {
    // Mixes fine grain with blotches of 4 x 4 pixels. The weights add up to 1, so n stays within 0
    // to 1 and the brightness within 1 - amount to 1 + amount; paint clamps what goes over white.
    float n = hash01(x, y, salt) * 0.7f + hash01(x / 4, y / 4, salt + 7) * 0.3f;
    return (base * (1 - amount + 2 * amount * n)).withAlpha(1);
  });
}

std::shared_ptr<Texture> windowTexture(bool night, int salt) {
  constexpr int W = 24, H = 48;
  return paint(W, H, [&](int x, int y) {
    // The image is 4 windows wide and 8 high, each in a cell of 6 x 6 pixels, with a pane of 4 x 3
    // pixels inside.
    const bool cell = (x % 6) >= 1 && (x % 6) <= 4 && (y % 6) >= 2 && (y % 6) <= 4;
    // By day the wall between panes is white, so the material's colour tints it to match the
    // building. The salt plays no part in this case.
    if (!night) return cell ? Color{0.38f, 0.46f, 0.58f} : Color{1, 1, 1};
    if (!cell) return Color{0.08f, 0.08f, 0.10f};
    // Hashes the cell rather than the pixel, so a pane is lit or dark as a whole; a little over
    // half of them are lit.
    return hash01(x / 6, y / 6, salt) > 0.45f ? Color{1.0f, 0.85f, 0.50f} : Color{0.12f, 0.13f, 0.18f};
  });
}

// The sky card: gradient, the theme's far horizon and, at night, stars.
std::shared_ptr<Texture> skyTexture(MapType map, WeatherType weather, const WeatherLook& look) {
  constexpr int W = 256, H = 128;
  constexpr int horizon = 113;  // the camera's eye level on the card
  const MapType theme = themeOf(map);
  const bool night = weather == WeatherType::Night;
  // Far scenery height above the horizon, in rows, per column.
  std::array<int, W> height{};
  // Says how a column's scenery is shaded: 0 plain, 1 city blocks that get lit windows at night, 2
  // mountains with snowy tops, 3 mesas drawn darker.
  std::array<int, W> kind{};
  Color far{0.3f, 0.32f, 0.36f};
  // Seeded by map and not by weather, so a skyline keeps its shape from day to night while City
  // and City2 get different ones.
  Rng rng(static_cast<uint32_t>(map) * 31 + 7);
  if (theme == MapType::City) {
    far = {0.26f, 0.28f, 0.34f};
    // The inner loop moves x on, so the for has no step. Each block is 3 to 8 columns wide and 6
    // to 35 rows high, followed by a gap of at most one column; the inner check stops a block at
    // the image's edge.
    for (int x = 0; x < W;) {
      int w = 3 + rng.pick(6), h = 6 + rng.pick(30);
      for (int i = 0; i < w && x < W; ++i, ++x) height[static_cast<size_t>(x)] = h, kind[static_cast<size_t>(x)] = 1;
      x += rng.pick(2);
    }
  } else if (theme == MapType::Village) {
    far = {0.30f, 0.46f, 0.26f};
    for (int x = 0; x < W; ++x)
      height[static_cast<size_t>(x)] = static_cast<int>(6 + 4 * std::sin(x * 0.07f) + 3 * std::sin(x * 0.19f + 1));
  } else if (theme == MapType::Winter) {
    far = {0.42f, 0.48f, 0.60f};
    float peak = 0;
    for (int x = 0; x < W; ++x) {
      // Two triangle waves with different periods, about 51 and 26 columns. Each is smallest where
      // a summit stands, and the higher of the two slopes wins, so large and small peaks overlap.
      // At x = 3, a is 0.3 and the height becomes 33.
      float a = std::fabs(std::fmod(x * 0.9f + 20, 46.0f) - 23) , b = std::fabs(std::fmod(x * 1.3f, 34.0f) - 17);
      peak = std::max(34 - a * 1.3f, 24 - b * 1.2f);
      height[static_cast<size_t>(x)] = std::max(4, static_cast<int>(peak));
      kind[static_cast<size_t>(x)] = 2;
    }
  } else {
    far = {0.78f, 0.52f, 0.32f};
    for (int x = 0; x < W; ++x) {
      int dune = static_cast<int>(5 + 3 * std::sin(x * 0.05f) + 2 * std::sin(x * 0.13f));
      // Flat tops of 16 rows repeat every 90 columns and lower ones of 11 rows every 70. Dunes
      // reach 10 at most, so a mesa stands out wherever there is one.
      int mesa = (x % 90 > 20 && x % 90 < 44) ? 16 : (x % 70 > 50 && x % 70 < 60 ? 11 : 0);
      height[static_cast<size_t>(x)] = std::max(dune, mesa);
      kind[static_cast<size_t>(x)] = mesa > dune ? 3 : 0;
    }
  }
  // At night the scenery is darkened to a quarter before the blend, so it takes up the night
  // horizon's colour instead of glowing in its daytime one.
  const Color hazeFar = mix(far * (night ? 0.25f : 1.0f), look.horizon, night ? 0.35f : 0.45f);
  return paint(W, H, [&](int x, int y) {
    // Everything below eye level is plain fog colour, so the card blends with the distance where
    // the fogged ground ends.
    if (y >= horizon) return look.fog.withAlpha(1);
    const int above = horizon - y;
    const int h = height[static_cast<size_t>(x)];
    if (above <= h) {
      Color c = hazeFar;
      // Whitens the top five rows of a mountain, and only of those higher than 14 rows: a peak of
      // 33 has snow on rows 29 to 33, while low ridges stay bare.
      if (kind[static_cast<size_t>(x)] == 2 && above > h - 5 && h > 14) c = mix(c, {0.95f, 0.96f, 1.0f}, 0.7f);
      if (kind[static_cast<size_t>(x)] == 3) c = c * 0.85f;
      if (kind[static_cast<size_t>(x)] == 1 && night && (x % 2 == 0) && (y % 3 == 0) && hash01(x, y, 5) > 0.6f)
        c = {1.0f, 0.82f, 0.45f};
      return c.withAlpha(1);
    }
    // The exponent holds the horizon colour low in the sky. Halfway down, at y = 56, t is only
    // about 0.33, so the top colour still dominates.
    const float t = std::pow(static_cast<float>(y) / horizon, 1.6f);
    Color c = mix(look.skyTop, look.horizon, t);
    // No star in the top row, which the sky's upper band stretches.
    if (night && y > 0 && y < horizon - 30 && hash01(x, y, 11) > 0.985f) c = {0.9f, 0.9f, 1.0f};
    return c.withAlpha(1);
  });
}

// A soft warm glow, white at its heart, clear at its rim: the flare of a street lamp.
std::shared_ptr<Texture> flareTexture() {
  // Painted on the first call and then shared by all flares. Colour and alpha both follow the
  // falloff: halfway to the rim alpha is about 0.33, and beyond the circle it is 0, which keeps
  // the corners of the square invisible.
  static std::shared_ptr<Texture> tex = paint(32, 32, [](int x, int y) {
    const float dx = (static_cast<float>(x) + 0.5f) / 16 - 1, dy = (static_cast<float>(y) + 0.5f) / 16 - 1;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float a = d >= 1 ? 0.0f : std::pow(1 - d, 1.6f);
    return Color{1, 0.95f + 0.05f * a, 0.75f + 0.25f * a, a};
  });
  return tex;
}

// The flare template: a glow card that always shows its face to the camera.
GameObject* lampFlare(GameObject* parent) {
  auto* o = GameObject::create("LampFlare", parent);
  // One mesh serves all flares, while each call makes its own material around the shared texture.
  static std::shared_ptr<Mesh> quad = card({1, 0, 0}, {0, 1, 0}, 2.6f, 2.6f);
  auto m = mat("lamp flare", {1, 0.9f, 0.7f}, true);
  m->setMainTexture(flareTexture());
  m->setDoubleSided(true);
  o->addComponent<MeshRenderer>(quad, m);
  o->addComponent<CameraFacingParticleMesh>();
  return o;
}

// ---- scenery ----

struct ThemeKit {
  // Tiles hold shared pointers to these, so the parts already built keep their meshes and
  // materials when the kit is replaced. makeKit sets the common fields for each theme and the rest
  // in its switch.
  MapType theme;
  std::shared_ptr<Mesh> road, shoulderL, shoulderR, groundL, groundR, box, cone, roof, sphere, cyl, lampHead;
  std::shared_ptr<Mesh> facadeL, facadeR;  // unit cards facing the road from the left and the right
  std::shared_ptr<Material> roadMat, shoulderMat, groundMat, barrier, pole, halo, lampGlass, trunk, leaves, dark;
  std::shared_ptr<Material> snow, rock, cactus, wood, windowsNight, turbine;
  // walls and windowsDay run in parallel: the same index gives a wall and the windows tinted to
  // match it, so both must be filled together. roofs must not be empty, as house picks an index
  // from it.
  std::vector<std::shared_ptr<Material>> walls, roofs, windowsDay;
};

// How a street lamp's light behaves once the day has ended.
enum class LampLight { Steady, ComesOn, Flickers };

// A street lamp; at night its halo glows, its flare faces the rider and its
// light is steady, comes on a moment after the start, or flickers.
GameObject* lamp(const ThemeKit& k, GameObject* tile, LightFlareSet* flares, float side, float z, float height,
                 LampLight behaviour = LampLight::ComesOn) {
  auto* base = GameObject::create("lamp", tile);
  // side is -1 for the left of the road and 1 for the right. Offsets with -side lean towards the
  // road: the post stands at 7.9 and the lamp head hangs 1.9 further in, at 6.0, just outside the
  // edge line.
  base->transform().setLocalPosition({side * 7.9f, 0, z});
  // The cylinder mesh is 2 high, hence half the height as its scale: 4 for a lamp of 8. The same
  // holds for the other cylinders in the scenery.
  part("pole", base, k.cyl, k.pole, {0, height * 0.5f, 0}, {0.25f, height * 0.5f, 0.25f});
  part("arm", base, k.box, k.pole, {-side * 1.0f, height, 0}, {2.2f, 0.14f, 0.14f});
  part("head", base, k.box, k.lampGlass, {-side * 1.9f, height - 0.12f, 0}, {0.9f, 0.2f, 0.45f});
  auto* halo = part("lamp_halo", base, k.sphere, k.halo, {-side * 1.9f, height - 0.4f, 0}, {1.1f, 0.6f, 1.1f});
  // The light is a child of the halo, so showing or hiding the halo switches the light with it.
  auto* lightGo = GameObject::create("lamp_glow_light", halo);
  auto* light = lightGo->addComponent<engine::Light>();
  light->type = engine::LightType::Point;
  light->color = {1.0f, 0.78f, 0.45f};
  light->intensity = 1.3f;
  light->range = 16;
  if (behaviour == LampLight::ComesOn) {
    // The lamps further down the tile come on a little later.
    auto* fade = lightGo->addComponent<LightIntensityFade>();
    // A lamp at z = 10 waits 0.55 seconds and one at z = 30 waits 1.05.
    fade->delay = 0.3f + z / kTileLength;
    fade->duration = 1.2f;
    // The target has to be read before the next line sets the intensity to 0, or the fade would
    // end in darkness.
    fade->finalIntensity = light->intensity;
    light->intensity = 0;
  } else if (behaviour == LampLight::Flickers) {
    lightGo->addComponent<LightFlicker>()->time = 0.07f;
  }
  halo->setActive(false);  // the level shows halos when the day ends
  // The flare sits by the lamp's glass, on a night-only point of its own.
  auto* flarePoint = GameObject::create("flare_glow", base);
  flarePoint->transform().setLocalPosition({-side * 1.9f, height - 0.3f, 0});
  flarePoint->setActive(false);
  // Hands the flare's anchor to the tile's set, so a lamp built without one simply has no flare.
  if (flares) flares->flares.push_back({flarePoint, nullptr, nullptr});
  return base;
}

// A wind turbine in the fields, its rotor turned to the road ahead.
void windTurbine(const ThemeKit& k, GameObject* tile, float x, float z, float speed) {
  constexpr float hub = 18;
  part("turbine_tower", tile, k.cyl, k.turbine, {x, hub * 0.5f, z}, {0.9f, hub * 0.5f, 0.9f});
  part("turbine_nacelle", tile, k.box, k.turbine, {x, hub + 0.2f, z + 0.4f}, {1.1f, 1.1f, 2.6f});
  auto* rotor = GameObject::create("turbine_rotor", tile);
  // The nacelle's front face is at z - 0.9, so the rotor turns 0.2 clear of it. The blades are
  // children of the rotor and turn with it.
  rotor->transform().setLocalPosition({x, hub + 0.2f, z - 1.1f});
  rotor->addComponent<ZSpinner>()->speed = speed;
  part("hub", rotor, k.sphere, k.turbine, {0, 0, -0.2f}, {1.0f, 1.0f, 1.0f});
  constexpr float reach = 4.6f;
  for (float angle : {0.0f, 120.0f, 240.0f}) {
    const float a = angle * 3.14159265f / 180;
    // A blade is centred one reach from the hub and is two reaches long, so it runs from the hub
    // to 9.2 out. Its centre follows the same angle as its rotation: at 120 degrees it lies at
    // about (-3.98, -2.3). The lowest tip passes 9 above the ground.
    part("blade", rotor, k.box, k.turbine, {-std::sin(a) * reach, std::cos(a) * reach, 0}, {0.55f, 2 * reach, 0.12f},
         {0, 0, angle});
  }
}

void building(const ThemeKit& k, GameObject* tile, Rng& rng, float side, float z, float len) {
  const float depth = rng.range(10, 18), height = rng.range(10, 48), x0 = 12 + rng.range(0, 3);
  // The same style picks both wall and windows, which keeps their colours matched.
  const int style = rng.pick(static_cast<int>(k.walls.size()));
  auto* b = part("building", tile, k.box, k.walls[static_cast<size_t>(style)],
                 {side * (x0 + depth * 0.5f), height * 0.5f, z}, {depth, height, len});
  (void)b;
  // The day windows stand 0.06 in front of the wall and the lit ones 0.1, on the road side. The
  // small steps keep the three surfaces from flickering into each other and let the lit windows
  // cover the day ones once shown.
  const float face = side * (x0 - 0.06f);
  // The cards are 2.5 lower than the building and raised by 0.5: on one 20 high they run from 1.75
  // to 19.25.
  part("windows", tile, side > 0 ? k.facadeR : k.facadeL, k.windowsDay[static_cast<size_t>(style)],
       {face, height * 0.5f + 0.5f, z}, {1, height - 2.5f, len - 1.5f});
  auto* glow = part("windows_glow", tile, side > 0 ? k.facadeR : k.facadeL, k.windowsNight,
                    {side * (x0 - 0.1f), height * 0.5f + 0.5f, z}, {1, height - 2.5f, len - 1.5f});
  glow->setActive(false);
}

void house(const ThemeKit& k, GameObject* tile, Rng& rng, float side, float z, bool cabin) {
  const float w = rng.range(6, 9), l = rng.range(7, 10), h = rng.range(3.2f, 4.5f), x = side * rng.range(15, 24);
  // Cabins take fixed materials and skip the random picks for wall and roof, so they use up fewer
  // random numbers than ordinary houses.
  auto wall = cabin ? k.wood : k.walls[static_cast<size_t>(rng.pick(static_cast<int>(k.walls.size())))];
  part("house", tile, k.box, wall, {x, h * 0.5f, z}, {w, h, l});
  part("roof", tile, k.roof, cabin ? k.snow : k.roofs[static_cast<size_t>(rng.pick(static_cast<int>(k.roofs.size())))],
       {x, h, z}, {w + 0.8f, 1, l + 0.8f});
  // The wall facing the road, moved out by 0.05: with side 1, x = 20 and w = 8 it is at 15.95. Lit
  // windows go another 0.04 towards the road.
  const float face = x - side * (w * 0.5f + 0.05f);
  part("door", tile, side > 0 ? k.facadeR : k.facadeL, k.dark, {face, 1.0f, z + l * 0.25f}, {1, 2.0f, 1.0f});
  for (float dz : {-l * 0.22f, l * 0.02f}) {
    part("window", tile, side > 0 ? k.facadeR : k.facadeL, k.windowsDay[0], {face, 2.2f, z + dz}, {1, 1.0f, 1.2f});
    auto* glow = part("window_glow", tile, side > 0 ? k.facadeR : k.facadeL, k.halo,
                      {face - side * 0.04f, 2.2f, z + dz}, {1, 0.9f, 1.1f});
    glow->setActive(false);
  }
}

void tree(const ThemeKit& k, GameObject* tile, Rng& rng, float side, float z) {
  const float x = side * rng.range(10, 40), s = rng.range(0.8f, 1.4f);
  part("trunk", tile, k.box, k.trunk, {x, 1.3f * s, z}, {0.45f * s, 2.6f * s, 0.45f * s});
  part("crown", tile, k.sphere, k.leaves, {x, 3.6f * s, z}, {4.0f * s, 3.6f * s, 4.0f * s});
}

void pine(const ThemeKit& k, GameObject* tile, Rng& rng, float side, float z) {
  const float x = side * rng.range(10, 45), s = rng.range(0.8f, 1.6f);
  part("trunk", tile, k.box, k.trunk, {x, 0.6f * s, z}, {0.4f * s, 1.2f * s, 0.4f * s});
  // Cones are placed by their base, so at scale 1 the three tiers cover heights 1.0 to 4.2, 3.0 to
  // 5.6 and 4.6 to 5.8. The overlaps hide the seams.
  part("needles", tile, k.cone, k.leaves, {x, 1.0f * s, z}, {2.2f * s, 3.2f * s, 2.2f * s});
  part("needles_top", tile, k.cone, k.leaves, {x, 3.0f * s, z}, {1.6f * s, 2.6f * s, 1.6f * s});
  part("snowcap", tile, k.cone, k.snow, {x, 4.6f * s, z}, {0.7f * s, 1.2f * s, 0.7f * s});
}

void cactus(const ThemeKit& k, GameObject* tile, Rng& rng, float side, float z) {
  const float x = side * rng.range(10, 35), h = rng.range(2.5f, 4.5f);
  part("cactus", tile, k.cyl, k.cactus, {x, h * 0.5f, z}, {0.7f, h * 0.5f, 0.7f});
  // The lower bound holds for every height, since the shortest cactus, 2.5, still gives an upper
  // bound of 1.5.
  const float arm = rng.range(1.0f, h * 0.6f);
  // Turned on its side, this piece runs from 0.35 to 1.05 beside the stem, and the upright piece
  // starts where it ends. The left arm is made the same way, lower and slightly shorter.
  part("cactus_arm", tile, k.cyl, k.cactus, {x + 0.7f, arm, z}, {0.45f, 0.35f, 0.45f}, {0, 0, 90});
  part("cactus_arm", tile, k.cyl, k.cactus, {x + 1.05f, arm + 0.7f, z}, {0.45f, 0.7f, 0.45f});
  part("cactus_arm", tile, k.cyl, k.cactus, {x - 0.7f, arm * 0.8f + 0.4f, z}, {0.45f, 0.35f, 0.45f}, {0, 0, 90});
  part("cactus_arm", tile, k.cyl, k.cactus, {x - 1.05f, arm * 0.8f + 1.0f, z}, {0.45f, 0.6f, 0.45f});
}

// One road tile of a theme; `variant` picks its scenery, `seed` varies each copy.
GameObject* buildTile(const ThemeKit& k, GameObject* parent, int variant, uint32_t seed) {
  auto* tile = GameObject::create("tile_" + std::to_string(variant), parent);
  // Copy number, variant and theme all enter the seed, so copies differ from each other while a
  // given copy comes out the same on each run. The order of the draws below is part of the result:
  // adding one changes all the scenery after it.
  Rng rng(seed * 97 + static_cast<uint32_t>(variant) * 13 + static_cast<uint32_t>(k.theme) * 7);
  auto* road = part("road", tile, k.road, k.roadMat, {0, 0, 0});
  part("shoulder", tile, k.shoulderL, k.shoulderMat, {0, 0.005f, 0});
  part("shoulder", tile, k.shoulderR, k.shoulderMat, {0, 0.005f, 0});
  part("ground", tile, k.groundL, k.groundMat, {0, -0.01f, 0});
  part("ground", tile, k.groundR, k.groundMat, {0, -0.01f, 0});
  auto* rt = tile->addComponent<RoadTile>();
  rt->tileType = variant;
  // Only the road surface is listed as tile ground; the shoulders and the wide ground strips are
  // not.
  rt->tileGround.push_back(road->getComponent<MeshRenderer>());

  // Lists an object as high-quality detail and returns it. The desert rocks are what goes through
  // here.
  auto detail = [&](GameObject* o) {
    rt->forHighQuality.push_back(o);
    return o;
  };
  // The flares of the tile's lamps, shown with them once the day ends.
  auto* flares = tile->addComponent<LightFlareSet>();
  flares->flarePrefab = engine::Resources::load(kLampFlarePath);
  switch (k.theme) {
    case MapType::City: {
      for (float side : {-1.0f, 1.0f}) {
        for (float z = 2; z < kTileLength; z += 4)
          part("barrier", tile, k.box, k.barrier, {side * 7.25f, 0.4f, z}, {0.45f, 0.8f, 3.8f});
        // Stops 4 short of the tile's end, so the last building is more than 4 long, and min cuts
        // it off at the tile's edge. The windows, 1.5 shorter than the building, thus keep a
        // positive length.
        for (float z = 1 + rng.range(0, 2); z < kTileLength - 4;) {
          const float len = std::min(rng.range(8, 15), kTileLength - z);
          building(k, tile, rng, side, z + len * 0.5f, len);
          z += len + rng.range(0.5f, 3);
        }
      }
      // Variant 1 swaps the two lamps across the road, so neighbouring tiles do not repeat the
      // same pattern.
      lamp(k, tile, flares, variant == 1 ? -1.0f : 1.0f, 10, 8);
      // One lamp of the second side street has a failing tube.
      lamp(k, tile, flares, variant == 1 ? 1.0f : -1.0f, 30, 8, variant == 2 ? LampLight::Flickers : LampLight::ComesOn);
      break;
    }
    case MapType::Village: {
      for (float side : {-1.0f, 1.0f}) {
        for (float z = 2.5f; z < kTileLength; z += 5)
          part("fence_post", tile, k.box, k.wood, {side * 8.6f, 0.5f, z}, {0.14f, 1.0f, 0.14f});
        for (float y : {0.45f, 0.85f})
          for (float z : {10.0f, 30.0f})
            part("fence_rail", tile, k.box, k.wood, {side * 8.6f, y, z}, {0.07f, 0.09f, 20});
        for (int i = 0; i < 3 + rng.pick(3); ++i) tree(k, tile, rng, side, rng.range(0, kTileLength));
        if (rng.next() < (variant == 2 ? 0.9f : 0.5f)) house(k, tile, rng, side, rng.range(8, 32), false);
      }
      lamp(k, tile, flares, 1, 20, 6);
      // Now and then a wind turbine in the fields.
      if (variant != 0 && rng.next() < 0.5f) {
        const float side = rng.next() < 0.5f ? -1.0f : 1.0f;
        windTurbine(k, tile, side * rng.range(32, 60), rng.range(5, 35), rng.range(45, 75));
      }
      break;
    }
    case MapType::Winter: {
      for (float side : {-1.0f, 1.0f}) {
        part("guard_rail", tile, k.box, k.barrier, {side * 7.2f, 0.7f, 20}, {0.08f, 0.32f, kTileLength});
        for (float z = 4; z < kTileLength; z += 8)
          part("rail_post", tile, k.box, k.pole, {side * 7.3f, 0.4f, z}, {0.12f, 0.8f, 0.12f});
        for (float z = 5; z < kTileLength; z += 10)
          part("snow_bank", tile, k.box, k.snow, {side * 8.4f, 0.3f, z + rng.range(-1, 1)},
               {rng.range(1.2f, 2.2f), rng.range(0.4f, 0.9f), rng.range(6, 9)});
        for (int i = 0; i < 4 + rng.pick(4); ++i) pine(k, tile, rng, side, rng.range(0, kTileLength));
        if (variant == 2 && rng.next() < 0.7f) house(k, tile, rng, side, rng.range(10, 30), true);
      }
      lamp(k, tile, flares, variant == 1 ? -1.0f : 1.0f, 20, 7);
      break;
    }
    default: {  // Desert
      for (float side : {-1.0f, 1.0f}) {
        for (float z = 5; z < kTileLength; z += 10) {
          part("reflector_post", tile, k.box, k.barrier, {side * 7.4f, 0.5f, z}, {0.12f, 1.0f, 0.12f});
          // Sits on the post's face towards the tile's start, covering z - 0.08 to z - 0.06, so it
          // is not buried inside the post.
          auto* g = part("reflector_glow", tile, k.box, k.halo, {side * 7.4f, 0.9f, z - 0.07f}, {0.14f, 0.14f, 0.02f});
          g->setActive(false);
        }
        for (int i = 0; i < 2 + rng.pick(3); ++i) cactus(k, tile, rng, side, rng.range(0, kTileLength));
        for (int i = 0; i < 2 + rng.pick(2); ++i)
          detail(part("rock", tile, k.box, k.rock, {side * rng.range(11, 50), 0.6f, rng.range(0, kTileLength)},
                      {rng.range(1.5f, 5), rng.range(1, 3.5f), rng.range(1.5f, 5)}, {0, rng.range(0, 90), rng.range(-8, 8)}));
      }
      for (float z : {5.0f, 25.0f}) {
        part("telephone_pole", tile, k.box, k.wood, {11, 4, z}, {0.3f, 8, 0.3f});
        part("crossbar", tile, k.box, k.wood, {11, 7.4f, z}, {2.4f, 0.2f, 0.2f});
      }
      break;
    }
  }
  // Comes after the switch because the lamps add their flare points to the set there.
  flares->prepare();
  flares->toggle(true);  // the night-only flare points decide when they show
  return tile;
}

std::shared_ptr<ThemeKit> makeKit(MapType theme) {
  auto k = std::make_shared<ThemeKit>();
  k->theme = theme;
  // Rows of 2 with the texture spread over 5 of them, so one image covers 10 along the road, the
  // length roadTexture paints for. The two numbers must change together with it.
  k->road = groundStrip(-kRoadHalf, kRoadHalf, 2, 2, 5);
  k->shoulderL = groundStrip(-11, -kRoadHalf, 4, 1, 1);
  k->shoulderR = groundStrip(kRoadHalf, 11, 4, 1, 1);
  k->groundL = groundStrip(-kGroundHalf, -11, 5, 3, 1);
  k->groundR = groundStrip(11, kGroundHalf, 5, 3, 1);
  k->box = Mesh::box({1, 1, 1});
  k->cone = cone(0.5f, 1, 7);
  k->roof = roof(1, 1, 2.2f);
  k->sphere = Mesh::sphere(0.5f, 7, 4);
  k->cyl = Mesh::cylinder(0.5f, 2, 6);
  // The facade cards lie in the plane of height and road length, so callers scale them by y and z
  // and leave x at 1.
  k->facadeL = card({0, 0, 1}, {0, 1, 0}, 1, 1);   // left of the road, seen looking along -x
  k->facadeR = card({0, 0, -1}, {0, 1, 0}, 1, 1);  // right of the road, seen looking along +x
  // The lane markings are painted for the lane type of the moment, so a kit is good only for the
  // race it was made for.
  const bool twoWay = GameRoot::currentLaneType == LaneType::Twoway;
  k->roadMat = mat("road", Color::white());
  k->roadMat->setMainTexture(roadTexture(theme, twoWay));
  k->pole = mat("pole", {0.35f, 0.36f, 0.38f});
  k->halo = mat("halo", {1.0f, 0.86f, 0.55f}, true);
  k->lampGlass = mat("lamp_glass", {0.9f, 0.9f, 0.85f});
  k->lampGlass->setEmission({0.3f, 0.28f, 0.2f});
  k->dark = mat("door", {0.22f, 0.16f, 0.12f});
  k->windowsNight = mat("windows_night", Color::white(), true);
  k->windowsNight->setMainTexture(windowTexture(true, static_cast<int>(theme)));
  k->snow = mat("snow", {0.92f, 0.94f, 0.98f});
  k->wood = mat("wood", {0.45f, 0.30f, 0.18f});
  k->turbine = mat("turbine", {0.90f, 0.91f, 0.93f});
  k->trunk = mat("trunk", {0.36f, 0.24f, 0.14f});
  k->rock = mat("rock", {0.62f, 0.36f, 0.24f});
  k->cactus = mat("cactus", {0.25f, 0.50f, 0.24f});
  auto ground = [&](const Color& shoulder, const Color& g, float amount) {
    k->shoulderMat = mat("shoulder", Color::white());
    k->shoulderMat->setMainTexture(noiseTexture(shoulder, amount, 3));
    k->groundMat = mat("ground", Color::white());
    k->groundMat->setMainTexture(noiseTexture(g, amount, 4));
  };
  // Adds a wall and its windows as a pair. Both get the same colour, which tints the white wall
  // area of the day window texture.
  auto walls = [&](std::initializer_list<Color> colors) {
    int i = 0;
    for (const Color& c : colors) {
      k->walls.push_back(mat("wall", c));
      auto w = mat("windows", c);
      w->setMainTexture(windowTexture(false, i++));
      k->windowsDay.push_back(w);
    }
  };
  switch (theme) {
    case MapType::City:
      ground({0.58f, 0.58f, 0.60f}, {0.30f, 0.30f, 0.32f}, 0.08f);
      k->barrier = mat("barrier", {0.74f, 0.73f, 0.70f});
      walls({{0.62f, 0.58f, 0.54f}, {0.45f, 0.50f, 0.58f}, {0.70f, 0.66f, 0.60f}, {0.52f, 0.40f, 0.36f},
             {0.36f, 0.42f, 0.50f}});
      k->leaves = mat("leaves", {0.2f, 0.45f, 0.2f});
      break;
    case MapType::Village:
      ground({0.50f, 0.42f, 0.30f}, {0.30f, 0.54f, 0.22f}, 0.18f);
      k->barrier = k->wood;
      walls({{0.92f, 0.88f, 0.78f}, {0.95f, 0.93f, 0.90f}, {0.86f, 0.76f, 0.60f}});
      k->roofs = {mat("roof", {0.66f, 0.22f, 0.16f}), mat("roof", {0.42f, 0.26f, 0.20f})};
      k->leaves = mat("leaves", {0.22f, 0.48f, 0.18f});
      break;
    case MapType::Winter:
      ground({0.80f, 0.84f, 0.90f}, {0.90f, 0.93f, 0.97f}, 0.05f);
      k->barrier = mat("rail", {0.70f, 0.72f, 0.76f});
      walls({{0.50f, 0.34f, 0.22f}});
      k->leaves = mat("needles", {0.10f, 0.30f, 0.20f});
      break;
    default:
      ground({0.74f, 0.62f, 0.46f}, {0.88f, 0.74f, 0.52f}, 0.10f);
      k->barrier = mat("post", {0.92f, 0.92f, 0.90f});
      walls({{0.80f, 0.66f, 0.48f}});
      k->leaves = k->cactus;
      // Replaces the lamp-coloured halo made above. The desert has no street lamps, so here the
      // halo material serves only the reflectors.
      k->halo = mat("reflector", {1.0f, 0.55f, 0.15f}, true);
      break;
  }
  // Themes without roof colours fall back to snow, so that picking a roof cannot index into an
  // empty list.
  if (k->roofs.empty()) k->roofs = {k->snow};
  return k;
}

// Road tiles of a theme: T0 the start (4 copies, then T1 and T2 in turn), T1 and T2 (5 copies).
struct TileDef {
  int repeat;
  std::vector<int> next;
};
// A row's position is the variant number used in tile paths, in next and in RoadTile::tileType, so
// rows cannot be reordered on their own.
const std::array<TileDef, 3> kTiles{{{4, {1, 2, 1, 2}}, {5, {0}}, {5, {0}}}};

// Registration and loading both build the path here, so the two cannot drift apart.
std::string tilePath(MapType theme, int variant) {
  return "Theme/" + enumName(theme) + "/tile_" + std::to_string(variant);
}

GameObject* buildLevel(MapType theme, GameObject* parent) {
  // theme decides the road and its scenery, while the current map decides the skies; for City2
  // these are City and City2.
  const MapType map = GameRoot::currentLevelType;
  // Built inactive: the environment wakes with its tiles in place.
  auto* root = GameObject::create("Theme/" + enumName(theme), parent, false);
  auto* env = root->addComponent<LevelEnvironment>();
  env->roadCurve = engine::AnimationCurve::constant(0, 1, 0);

  auto* sun = GameObject::create("lightPlayer", root);
  sun->transform().setLocalEulerAngles({48, -35, 0});
  env->lightPlayer = sun->addComponent<engine::Light>();

  // Each map keeps its own skies, so "Winter2" rides the Winter road under its own weather.
  for (WeatherType w : {WeatherType::Day, WeatherType::Evening, WeatherType::Night}) {
    // Each pass fills a fresh settings object, so nothing carries over, and the list ends up in
    // the order Day, Evening, Night.
    const WeatherLook& look = weatherLook(map, w);
    WeatherSettings s;
    s.name = enumName(map) + " " + enumName(w);
    s.weatherType = w;
    s.isFog = true;
    s.fogColor = look.fog;
    s.fogMode = 2;
    s.fogDensity = look.fogDensity;
    s.ambientColor = look.ambient;
    s.lightPlayerColor = look.sun;
    s.skybox = mat("sky " + s.name, Color::white(), true);
    s.skybox->setMainTexture(skyTexture(map, w, look));
    s.skybox->setColor("_SkyTop", look.skyTop);
    s.skybox->setColor("_HorizonColor", look.horizon);
    // Created inactive, so none of the three discs shows until its weather calls for it.
    auto* disc = GameObject::create("skyLight " + enumName(w), root, false);
    auto* discRenderer = disc->addComponent<MeshRenderer>(Mesh::sphere(look.discSize * 0.5f, 12, 6),
                                                          mat("sky light", look.disc, true));
    (void)discRenderer;
    s.skyLight = disc;
    env->weatherDatas.push_back(s);
  }

  const auto tileTemplateAt = [&](int variant) { return engine::Resources::load(tilePath(theme, variant)); };
  for (int v = 0; v < static_cast<int>(kTiles.size()); ++v) {
    GameObject* t = tileTemplateAt(v) ? tileTemplateAt(v)->instantiate(root) : nullptr;
    // A tile that could not be loaded is left out and the level is built from the others.
    if (!t) continue;
    auto* rt = t->getComponent<RoadTile>();
    // The sequence data is set on the placed tile while the level is still inactive, along with
    // the template it came from.
    rt->repeat = kTiles[static_cast<size_t>(v)].repeat;
    rt->nextTileTypes = kTiles[static_cast<size_t>(v)].next;
    rt->tileTemplate = tileTemplateAt(v);
  }
  root->setActive(true);
  return root;
}

}  // namespace

const WeatherLook& weatherLook(MapType map, WeatherType weather) {
  // Both indices are clamped, so an unexpected value gets the last map or the night row rather
  // than reading past the table. The table follows the enum order with three rows per map: Winter2
  // in the evening is 4 * 3 + 1 = 13.
  const size_t m = std::min<size_t>(static_cast<size_t>(map), 6), w = std::min<size_t>(static_cast<size_t>(weather), 2);
  return kLooks[m * 3 + w];
}

// Maps with a base theme of their own map to themselves, so calling this on a theme returns it
// unchanged.
MapType themeOf(MapType map) {
  switch (map) {
    case MapType::City2: return MapType::City;
    case MapType::Winter2: return MapType::Winter;
    case MapType::Desert2: return MapType::Desert;
    default: return map;
  }
}

void registerThemeTemplates() {
  if (!engine::Resources::exists(kLampFlarePath)) engine::Resources::registerPrefab(kLampFlarePath, lampFlare);
  for (MapType theme : {MapType::City, MapType::Village, MapType::Winter, MapType::Desert}) {
    // The kit (meshes, materials, textures) is made once per level and shared by its tiles.
    auto kit = std::make_shared<std::shared_ptr<ThemeKit>>();
    // The kit sits behind a second shared pointer so that all four builders of a theme hold the
    // same slot. When the level builder puts a new kit in it, the tile builders see it too; a
    // plain shared pointer would leave each with its own copy of the old one.
    for (int v = 0; v < static_cast<int>(kTiles.size()); ++v) {
      // One counter per variant, kept alive by the builder that captures it. It supplies the seed,
      // so the first tile built gets 0, the next 1, and each has its own scenery.
      auto counter = std::make_shared<uint32_t>(0);
      engine::Resources::registerPrefab(tilePath(theme, v), [kit, theme, v, counter](GameObject* parent) {
        // Makes a kit on demand when a tile is built before any level has filled the slot.
        if (!*kit || (*kit)->theme != theme) *kit = makeKit(theme);
        return buildTile(**kit, parent, v, (*counter)++);
      });
    }
    engine::Resources::registerPrefab("Theme/" + enumName(theme), [kit, theme](GameObject* parent) {
      *kit = makeKit(theme);  // the lane type may differ from the last race
      return buildLevel(theme, parent);
    });
  }
}

}  // namespace game
