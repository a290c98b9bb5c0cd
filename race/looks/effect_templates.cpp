/*
 * Builds the weather, crash and exhaust effects and the camera's overlays in code, drawing their
 * textures pixel by pixel. registerEffectTemplates hands the effect builders to Resources under
 * "Effects/" names, and each builder makes a new object tree under the parent it is given. The
 * overlay builders are called directly with a camera and return roots that start inactive.
 * Generated textures live in function statics, so their users share one copy. Sounds are fetched
 * by path, so the weather clips have to be registered before a rain or lightning object is built.
 */
#include "race/looks/effect_templates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "race/crash_marks.h"
#include "race/lightning_flasher.h"
#include "race/looks/race_sounds.h"
#include "race/precipitation_emitter.h"
#include "race/rain_effect.h"
#include "race/scene_effects.h"
#include "race/texture_scroller.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// A round drop with a soft rim, white so particle and material colours tint it.
std::shared_ptr<engine::Texture> dropTexture() {
  // Filled on the first call and shared afterwards, so writing to this texture would change the
  // snow and both drop overlays at once.
  static std::shared_ptr<engine::Texture> tex = [] {
    constexpr int n = 16;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Alpha is full up to 70 percent of the radius, then falls in a straight line to zero at
        // the edge. Pixel (15, 8) has dx 0.9375 and dy 0.0625, so d is about 0.94, a about 0.20
        // and the stored alpha 51.
        float a = d >= 1 ? 0.0f : d > 0.7f ? (1 - d) / 0.3f : 1.0f;
        size_t i = static_cast<size_t>((y * n + x) * 4);
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = static_cast<uint8_t>(a * 255);
      }
    return std::make_shared<engine::Texture>(n, n, std::move(px));
  }();
  return tex;
}

// Rain running down a visor: two thin trails, brightest at their heads, on
// clear ground, in a tall strip whose texture scrolls down.
std::shared_ptr<engine::Texture> streakTexture() {
  static std::shared_ptr<engine::Texture> tex = [] {
    constexpr int w = 8, h = 64;
    std::vector<uint8_t> px(w * h * 4, 0);
    // Keeps the larger of the old and new alpha: a head is first written at 0.7 (178) and then
    // raised to 0.85 (216).
    auto put = [&](int x, int y, float a) {
      size_t i = static_cast<size_t>((y * w + x) * 4);
      px[i] = px[i + 1] = px[i + 2] = 255;
      px[i + 3] = static_cast<uint8_t>(std::max(static_cast<float>(px[i + 3]), a * 255));
    };
    for (auto [x, head, length] : {std::tuple{2, 40, 26}, std::tuple{5, 12, 18}}) {
      // The trail runs back from its head and wraps at the image's edge, so it stays unbroken when
      // the texture repeats. The second trail covers rows 12 to 0 and then 63 to 59; adding h
      // before the modulo turns row -5 into 59 instead of a negative index.
      for (int k = 0; k < length; ++k) put(x, (head - k + h) % h, 0.7f * (1.0f - static_cast<float>(k) / length));
      put(x, head, 0.85f);
      put(x, (head + 1) % h, 0.85f);
    }
    return std::make_shared<engine::Texture>(w, h, std::move(px));
  }();
  return tex;
}

ParticleSystem* emitter(GameObject* o, float rate, float life, float size, const Color& start, const Color& end,
                        float cone, float gravity, int maxParticles) {
  auto* ps = o->addComponent<ParticleSystem>();
  ps->emissionRate = rate;
  ps->startLifetime = life;
  ps->startSize = size;
  ps->startColor = start;
  ps->endColor = end;
  ps->coneAngle = cone;
  ps->gravity = gravity;
  ps->maxParticles = maxParticles;
  return ps;
}

GameObject* rain(GameObject* parent) {
  auto* o = GameObject::create("Rain", parent);
  // 2000 particles a second with a life of 1.2 s would settle at about 2400 alive, above the limit
  // of 1500, so the limit and not the rate bounds the density. Snow is in the same position, with
  // 3000 against 1500.
  emitter(o, 2000, 1.2f, 0.09f, {0.72f, 0.78f, 0.9f, 0.75f}, {0.72f, 0.78f, 0.9f, 0.3f}, 75, 30, 1500);
  auto* splash = GameObject::create("splash", o);
  splash->transform().setLocalPosition({0, -9.9f, -6});
  splash->transform().setLocalEulerAngles({-90, 0, 0});
  auto* sp = emitter(splash, 500, 0.25f, 0.18f, {0.85f, 0.9f, 1.0f, 0.6f}, {0.85f, 0.9f, 1.0f, 0}, 80, 12, 300);
  sp->startSpeed = 3;
  auto* effect = o->addComponent<RainEffect>();
  effect->spitParticleSystem = sp;
  // The rain's hiss; the effect sets its volume and starts it.
  auto* hiss = o->addComponent<engine::AudioSource>();
  hiss->setClip(engine::Resources::get<engine::AudioClip>("Sounds/Weather/rain"));
  hiss->setLoop(true);
  return o;
}

GameObject* snow(GameObject* parent) {
  auto* o = GameObject::create("Snow", parent);
  auto* ps = emitter(o, 1000, 3.0f, 0.22f, {1, 1, 1, 0.95f}, {1, 1, 1, 0.5f}, 80, 3, 1500);
  ps->texture = dropTexture();
  o->addComponent<PrecipitationEmitter>();
  return o;
}

// Bolts: a zig-zag of thin bright bars in the sky far ahead.
GameObject* lightning(GameObject* parent) {
  auto* o = GameObject::create("Lightning", parent);
  auto bright = std::make_shared<engine::Material>("bolt", Color{0.92f, 0.95f, 1.0f});
  bright->setUnlit(true);
  auto* flasher = o->addComponent<LightningFlasher>();
  o->addComponent<engine::AudioSource>();
  for (const char* clip : {"Sounds/Weather/thunder_1", "Sounds/Weather/thunder_2"})
    if (auto c = engine::Resources::get<engine::AudioClip>(clip)) flasher->lightningSounds.push_back(c);
  for (int b = 0; b < 2; ++b) {
    auto* bolt = GameObject::create("bolt", o, false);
    bolt->transform().setLocalPosition({b == 0 ? -60.0f : 70.0f, 40, 230});
    Vector3 at{0, 60, 0};
    for (int i = 0; i < 6; ++i) {
      // The sign alternates to make the zig-zag and the modulo varies the step between 4 and 8
      // without a random source, so the shapes repeat exactly. Bolt 0 steps sideways by 4, -6, 8,
      // -5, 7 and -4.
      const float dx = (i % 2 == 0 ? 1.0f : -1.0f) * (4.0f + static_cast<float>((i * 7 + b * 3) % 5));
      Vector3 next{at.x + dx, at.y - 11, 0};
      auto* seg = GameObject::create("segment", bolt);
      seg->transform().setLocalPosition((at + next) * 0.5f);
      // The bar sits midway between its two ends and tilts by the step's angle from the vertical;
      // 57.2958 turns radians into degrees. A step of 4 across and 11 down gives about 20 degrees.
      seg->transform().setLocalEulerAngles({0, 0, std::atan2(dx, 11.0f) * 57.2958f});
      seg->addComponent<engine::MeshRenderer>(engine::Mesh::box({0.9f, 11.5f, 0.5f}), bright);
      at = next;
    }
    flasher->lightnings.push_back(bolt);
  }
  return o;
}

// Shared builder for the spark and flame effects. With looping off, a play emits for 0.15 s, so
// the rate sets the burst's size: 400 a second gives about 60 crash sparks. The floats run size,
// life, speed, gravity, cone, rate, and a swapped pair would still compile.
GameObject* burst(GameObject* parent, const char* name, const Color& start, const Color& end, float size, float life,
                  float speed, float gravity, float cone, float rate, bool looping, bool backwards) {
  // Built inactive: a particle system wakes when it becomes active, and these
  // must read playOnAwake as set below, not fire once where they are made.
  auto* o = GameObject::create(name, parent, false);
  // Outlets blow backwards; the bike places the template's root with no turn of its own.
  auto* jet = GameObject::create("particles", o);
  if (backwards) jet->transform().setLocalEulerAngles({0, 180, 0});
  auto* ps = emitter(jet, rate, life, size, start, end, cone, gravity, 400);
  ps->startSpeed = speed;
  ps->endSize = size * 0.3f;
  ps->looping = looping;
  ps->duration = 0.15f;
  ps->playOnAwake = false;
  o->setActive(true);
  return o;
}

// Four scuffs in a 2 x 2 atlas: dark rubber streaks along the cell, frayed at their ends.
std::shared_ptr<engine::Texture> scuffAtlas() {
  static std::shared_ptr<engine::Texture> tex = [] {
    constexpr int cell = 32, n = 2 * cell;
    std::vector<uint8_t> px(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Cells are numbered 0 to 3, row by row. The number picks the streak count, giving 1, 2, 3
        // and 1, and also shifts the sine below, so cells 0 and 3 differ although both have one
        // streak.
        const int c = (x / cell) + 2 * (y / cell);
        const float u = static_cast<float>(x % cell) / cell, v = static_cast<float>(y % cell) / cell;
        // Each scuff: one to three streaks across the cell, bent a little.
        const int streaks = 1 + c % 3;
        float a = 0;
        for (int k = 0; k < streaks; ++k) {
          // Streaks are spread evenly about the middle, 0.22 apart: three of them sit at 0.28, 0.5
          // and 0.72 before the sine bends them by up to 0.08.
          const float centre = 0.5f + (static_cast<float>(k) - (streaks - 1) * 0.5f) * 0.22f + 0.08f * std::sin(6 * v + c);
          const float d = std::fabs(u - centre);
          const float end = std::min(v, 1 - v) * 5;
          // Across a streak, alpha is full within 0.032 of the centre and gone at 0.112; along it,
          // the end factor fades the first and last fifth of the cell. Taking the maximum merges
          // overlapping streaks without adding them up.
          a = std::max(a, std::clamp(1.4f - d / 0.08f, 0.0f, 1.0f) * std::clamp(end, 0.0f, 1.0f));
        }
        const size_t i = static_cast<size_t>((y * n + x) * 4);
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = static_cast<uint8_t>(a * 255);
      }
    return std::make_shared<engine::Texture>(n, n, std::move(px));
  }();
  return tex;
}

// The crash marks: a few scuff decals lying flat on the road, hidden until a crash.
GameObject* crashMarks(GameObject* parent) {
  auto* o = GameObject::create("CrashMarks", parent);
  auto* marks = o->addComponent<CrashMarks>();
  auto m = std::make_shared<engine::Material>("scuff", Color{0.06f, 0.05f, 0.05f, 0.8f});
  m->setMainTexture(scuffAtlas());
  m->setDoubleSided(true);
  constexpr float w = 0.9f, l = 2.4f;
  // Corners in the decal's order of texture corners: (0,0), (0,1), (1,0), (1,1).
  auto quad = engine::Mesh::custom({{-w, -l, 0}, {-w, l, 0}, {w, -l, 0}, {w, l, 0}}, {0, 1, 2, 2, 1, 3},
                                   {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  for (int i = 0; i < 4; ++i) {
    auto* d = GameObject::create("scuff", o, false);
    d->transform().setEulerAngles({90, 0, 0});  // the decal's plane on the road, its z axis the road's normal
    d->addComponent<engine::MeshRenderer>(quad, m);
    auto* decal = d->addComponent<FadingDecal>();
    // Has to match the 2 x 2 layout of scuffAtlas, or a decal would show pieces of several scuffs.
    decal->frames = {2, 2};
    decal->randomRotation = true;
    decal->lifetime = 12;
    marks->marks.push_back(decal);
  }
  return o;
}

GameObject* overlay(GameObject* camera, const char* name, const Color& tint, int count, float minSize, float maxSize,
                    unsigned salt) {
  auto* o = GameObject::create(name, camera, false);
  auto m = std::make_shared<engine::Material>(name, tint);
  m->setUnlit(true);
  m->setMainTexture(dropTexture());
  unsigned s = salt;
  // A small repeatable generator: unsigned arithmetic wraps by definition, and 16 of the middle
  // bits become a value from 0 to 1 inclusive. Salt 17 first yields 7866 / 65535, about 0.12, so
  // the first water drop has a half size near 0.0097. The same salt gives the same layout again.
  auto rnd = [&s] {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
  };
  for (int i = 0; i < count; ++i) {
    const float size = minSize + (maxSize - minSize) * rnd();
    auto* d = GameObject::create("drop", o);
    // Braces evaluate their elements from left to right, so x takes its random number before y on
    // every compiler. An extra rnd() call here would shift the size and place of the drops that
    // follow.
    d->transform().setLocalPosition({(rnd() * 2 - 1) * 0.4f, (rnd() * 2 - 1) * 0.22f, 0.4f});
    auto q = engine::Mesh::custom({{-size, -size, 0}, {-size, size, 0}, {size, size, 0}, {size, -size, 0}},
                                  {0, 1, 2, 0, 2, 3}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    d->addComponent<engine::MeshRenderer>(q, m);
  }
  return o;
}

}  // namespace

GameObject* buildWaterDropsOverlay(GameObject* camera) {
  auto* o = overlay(camera, "waterDrops", {0.75f, 0.82f, 0.95f, 0.35f}, 14, 0.008f, 0.022f, 17);
  // Trails of rain running down the visor, each strip at its own pace.
  auto m = std::make_shared<engine::Material>("rain trails", Color{0.8f, 0.86f, 0.96f, 0.3f});
  m->setUnlit(true);
  m->setMainTexture(streakTexture());
  // The strips reach 0.32 above and below the centre, past the 0.22 band the drops are spread
  // over, and hang at z 0.41, just behind the drops at 0.4.
  constexpr float kHalfHeight = 0.32f;
  for (auto [x, width, speed] : {std::tuple{-0.33f, 0.016f, -0.45f}, std::tuple{-0.18f, 0.012f, -0.7f},
                                 std::tuple{0.07f, 0.014f, -0.55f}, std::tuple{0.24f, 0.018f, -0.4f},
                                 std::tuple{0.37f, 0.012f, -0.65f}}) {
    auto* strip = GameObject::create("trail", o);
    strip->transform().setLocalPosition({x, 0, 0.41f});
    auto q = engine::Mesh::custom({{-width, -kHalfHeight, 0}, {-width, kHalfHeight, 0}, {width, kHalfHeight, 0},
                                   {width, -kHalfHeight, 0}},
                                  {0, 1, 2, 0, 2, 3}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    strip->addComponent<engine::MeshRenderer>(q, m);
    auto* scroll = strip->addComponent<TextureScroller>();
    scroll->scrollSpeed_X = 0;
    scroll->scrollSpeed_Y = speed;
  }
  return o;
}

GameObject* buildSnowDropsOverlay(GameObject* camera) {
  return overlay(camera, "snowDrops", {1, 1, 1, 0.6f}, 18, 0.004f, 0.012f, 29);
}

GameObject* buildLightningOverlay(GameObject* camera) {
  auto* o = GameObject::create("lightning", camera, false);
  auto m = std::make_shared<engine::Material>("flash", Color{0.9f, 0.93f, 1.0f, 0.45f});
  m->setUnlit(true);
  // The flash lies at z 0.35, nearer the camera than the drops at 0.4. A half width of 1 at that
  // distance extends about 70 degrees to each side of the view axis, enough to cover the picture
  // at ordinary fields of view.
  auto q = engine::Mesh::custom({{-1, -1, 0.35f}, {-1, 1, 0.35f}, {1, 1, 0.35f}, {1, -1, 0.35f}}, {0, 1, 2, 0, 2, 3});
  o->addComponent<engine::MeshRenderer>(q, m);
  return o;
}

void registerEffectTemplates() {
  // Has to come first: lightning leaves out thunder clips it cannot find, and rain asks for its
  // hiss by path when it is built.
  registerWeatherSounds();
  engine::Resources::registerPrefab("Effects/Rain", rain);
  engine::Resources::registerPrefab("Effects/Snow", snow);
  engine::Resources::registerPrefab("Effects/Lightning", lightning);
  engine::Resources::registerPrefab("Effects/CrashMarks", crashMarks);
  engine::Resources::registerPrefab("Effects/CrashSparks", [](GameObject* p) {
    return burst(p, "CrashSparks", {1.0f, 0.85f, 0.35f, 1}, {1.0f, 0.35f, 0.05f, 0}, 0.14f, 0.5f, 9, 14, 70, 400,
                 false, false);
  });
  // The nitro and exhaust flame of a bike's outlet, and its backfire pop.
  engine::Resources::registerPrefab("Effects/exhaust", [](GameObject* p) {
    return burst(p, "exhaust", {0.45f, 0.65f, 1.0f, 1}, {1.0f, 0.45f, 0.1f, 0}, 0.24f, 0.2f, 6, 0, 9, 70, true, true);
  });
  engine::Resources::registerPrefab("Effects/muzzle", [](GameObject* p) {
    return burst(p, "muzzle", {1.0f, 0.8f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 0}, 0.2f, 0.12f, 3, 0, 25, 150, false, true);
  });
}

}  // namespace game
