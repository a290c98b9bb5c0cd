// The small scenery effects where a race shows them: flares on the night lamps,
// turning wind turbines, crash marks; and their own rules (fading decals, the
// flare set's switch, the flickering light, the frame-rate label).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_root.h"
#include "core/light_intensity_fade.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "race/bike_controller.h"
#include "race/crash_marks.h"
#include "race/fps_counter.h"
#include "race/looks/effect_templates.h"
#include "race/looks/theme_templates.h"
#include "race/race_session.h"
#include "race/scene_effects.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// All pictures go under one group name, so each test needs file names of its own or it would
// overwrite another's picture.
std::string pngPath(const std::string& name) { return testing_support::picturePath("redline-scene-effects", name); }

// The sum of the three channels, not their mean, and without alpha. With channels from 0 to 1 it
// runs from 0 to 3, so a threshold of 0.15 is 0.05 per channel on average.
float brightness(const Color& c) { return c.r + c.g + c.b; }

// Builds a themed level with a camera, draws it off screen and reads pixels back. onScreen and
// render must agree on the picture size of 640 x 360, and onScreen needs the camera to be set
// first.
class SceneEffectsTest : public testing_support::EngineFixture {
 protected:
  // The level of `map` at `weather`, seen by a camera at `eye` looking at `target`.
  void buildLevel(MapType map, WeatherType weather, Vector3 eye, Vector3 target) {
    // Map and weather are set before the theme is instantiated. The template's name holds only the
    // map, so the weather can reach the level only through this shared setting.
    GameRoot::currentLevelType = map;
    GameRoot::currentWeatherType = weather;
    // The templates must be registered before instantiate looks one up by its name.
    registerThemeTemplates();
    ASSERT_TRUE(engine::Resources::instantiate("Theme/" + enumName(map)));
    auto* go = GameObject::create("Main Camera");
    go->setTag("MainCamera");
    go->transform().setPosition(eye);
    // lookRotation takes a direction, not a point, hence the difference between target and eye.
    go->transform().setRotation(engine::Quaternion::lookRotation(target - eye));
    camera = go->addComponent<engine::Camera>();
    camera->fieldOfView = 60;
  }
  // Hands the device back so that the caller can still read its pixels. The scene does not advance
  // here: two renders without a step between them show the same moment.
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& png) {
    auto device = engine::GraphicsDevice::createOffscreen(640, 360);
    engine::RenderPipeline::draw(*device);
    // An EXPECT, because the ASSERT macros can only be used in functions that return void.
    EXPECT_TRUE(device->savePng(pngPath(png)));
    return device;
  }
  // Where the world point lands on a 640 x 360 picture (y from the top); nullopt when behind.
  std::optional<std::pair<int, int>> onScreen(const Vector3& p) const {
    const Vector3 v = camera->worldToViewportPoint(p);
    // A margin of 2 % on each side, about 13 pixels across and 7 down, keeps points at the very
    // edge out of the comparison.
    if (v.z <= 0 || v.x < 0.02f || v.x > 0.98f || v.y < 0.02f || v.y > 0.98f) return std::nullopt;
    // The viewport counts y from the bottom and pictures count rows from the top. A point at (0.5,
    // 0.75) lands on column 320, row 90.
    return std::make_pair(int(v.x * 640), int((1 - v.y) * 360));
  }

  engine::Camera* camera = nullptr;
};

// Checks the flares twice: by position, where each must sit between its lamp and the camera, and
// by picture, where switching them off must darken the places they cover.
TEST_F(SceneEffectsTest, TheNightLampsShowFlaresThatFaceTheRider) {
  buildLevel(MapType::City, WeatherType::Night, {0, 3, 2}, {0, 5, 60});
  step(2);
  auto sets = GameObject::findObjectsOfType<LightFlareSet>();
  // Without this the loops below would run over nothing and prove nothing.
  ASSERT_FALSE(sets.empty());
  // The flares in view, each by its lamp, nearer the camera than the lamp itself.
  std::vector<std::pair<int, int>> seen;
  for (auto* set : sets) {
    EXPECT_TRUE(set->isOn);
    for (const LightFlare& f : set->flares) {
      ASSERT_TRUE(f.flare && f.renderer);
      if (!f.flare->activeInHierarchy()) continue;
      const Vector3 at = f.container->transform().position(), flare = f.flare->transform().position();
      // The fixed distance and the comparison after it belong together: the flare is moved 0.45
      // away from its lamp, and the move is towards the camera.
      EXPECT_NEAR((flare - at).magnitude(), 0.45f, 1e-3f);
      EXPECT_LT((flare - camera->transform().position()).magnitude(), (at - camera->transform().position()).magnitude());
      if (auto p = onScreen(flare)) seen.push_back(*p);
    }
  }
  // Two is the least that gives the last check a meaning. With one flare or none, half of the
  // count rounds down to 0 and the test would pass without any brightening.
  ASSERT_GE(seen.size(), 2u) << "lamps down the road in view";
  auto lit = render("night_lamp_flares.png");
  // No step lies between the two pictures, so the switch of the flares is the only change to the
  // scene.
  for (auto* set : sets) set->toggle(false);
  auto dark = render("night_lamps_without_flares.png");
  int brighter = 0;
  for (auto [x, y] : seen) {
    // A ring around the lamp, outside its halo: lit by the flare only.
    const Color a = lit->pixel(x, y), b = dark->pixel(x, y);
    if (brightness(a) > brightness(b) + 0.15f) ++brighter;
  }
  // Half is rounded down: with 5 flares in view, 2 must be clearly brighter.
  EXPECT_GE(brighter, int(seen.size()) / 2) << "the flares brighten the lamps they sit by";
}

TEST_F(SceneEffectsTest, ByDayTheLampsHaveNoFlares) {
  buildLevel(MapType::City, WeatherType::Day, {0, 3, 2}, {0, 5, 60});
  step(2);
  // A missing flare object counts as no flare, just like an inactive one. A level without any
  // flare set also passes.
  for (auto* set : GameObject::findObjectsOfType<LightFlareSet>())
    for (const LightFlare& f : set->flares) EXPECT_FALSE(f.flare && f.flare->activeInHierarchy());
}

// Builds the level by hand instead of through buildLevel, because the camera is placed relative to
// a rotor whose position is known only once the theme exists.
TEST_F(SceneEffectsTest, TheVillageTurbinesTurnTheirRotors) {
  GameRoot::currentLevelType = MapType::Village;
  GameRoot::currentWeatherType = WeatherType::Day;
  registerThemeTemplates();
  ASSERT_TRUE(engine::Resources::instantiate("Theme/Village"));
  step();
  ZSpinner* rotor = nullptr;
  // Picks the rotor with the smallest z, so the choice does not depend on the order in which the
  // objects are found.
  for (auto* s : GameObject::findObjectsOfType<ZSpinner>())
    if (!rotor || s->transform().position().z < rotor->transform().position().z) rotor = s;
  ASSERT_NE(rotor, nullptr) << "a turbine on the village road";
  const Vector3 hub = rotor->transform().position();
  auto* go = GameObject::create("Main Camera");
  go->setTag("MainCamera");
  // The camera stands 30 before the hub and 6 below it, looking up at it, which puts the hub in
  // the middle of the picture.
  go->transform().setPosition(hub + Vector3{0, -6, -30});
  go->transform().setRotation(engine::Quaternion::lookRotation(hub - go->transform().position()));
  camera = go->addComponent<engine::Camera>();
  camera->fieldOfView = 40;
  step();
  const float before = rotor->transform().localEulerAngles().z;
  auto first = render("village_turbine_1.png");
  step(30);  // half a second
  // Adding 360 before the remainder handles the jump at a full circle: from 350 to 20 degrees
  // gives 20 - 350 + 360 = 30. This works only while the rotor turns less than one full circle
  // between the readings.
  const float turned = std::fmod(rotor->transform().localEulerAngles().z - before + 360.0f, 360.0f);
  EXPECT_NEAR(turned, rotor->speed * 0.5f, 1.0f);
  auto later = render("village_turbine_2.png");
  int changed = 0;
  // The window is centred on the hub at (320, 180). Every second pixel each way makes 140 x 140 =
  // 19600 samples, of which more than 40 must change.
  for (int y = 40; y < 320; y += 2)
    for (int x = 180; x < 460; x += 2)
      if (std::fabs(brightness(first->pixel(x, y)) - brightness(later->pixel(x, y))) > 0.3f) ++changed;
  EXPECT_GT(changed, 40) << "the blades are elsewhere half a second later";
}

// Follows one crash from the event to the faded mark: the position and activity of the decal, its
// effect on the picture, its alpha after its lifetime, and the choice of the next decal.
TEST_F(SceneEffectsTest, AHardHitLeavesAScuffThatFadesOnTheRoad) {
  buildLevel(MapType::City, WeatherType::Day, {1.45f, 3.5f, 113}, {1.45f, 0, 121});  // from behind the bike
  registerEffectTemplates();
  // The crash marks must exist before the hit is raised, or nothing would be there to answer it.
  auto* marks = engine::Resources::instantiate("Effects/CrashMarks")->getComponent<CrashMarks>();
  ASSERT_NE(marks, nullptr);
  auto* bike = GameObject::create("bike")->addComponent<BikeController>();
  // Disabled so that the controller does not drive the bike away; the test needs only its
  // position.
  bike->setEnabled(false);
  bike->transform().setPosition({1.45f, 0, 120});
  // The event carries just a bool, so the place of the crash has to come from the session's bike.
  RaceSession::carController = bike;
  step();
  auto clean = render("road_before_the_crash.png");
  engine::Random::seed(7);  // the scuff and its turn are drawn at random
  // The mark is placed during the raise itself: the checks below run before the next step.
  BikeController::hardHit.raise(true);
  FadingDecal* mark = marks->marks.front();
  ASSERT_TRUE(mark->gameObject()->activeInHierarchy());
  EXPECT_NEAR(mark->transform().position().x, 1.45f, 1e-4f);
  EXPECT_NEAR(mark->transform().position().z, 120, 1e-4f);
  // The bike's height is 0, so the mark lies 0.02 above the road instead of in the same plane.
  EXPECT_NEAR(mark->transform().position().y, 0.02f, 1e-4f);
  step();
  auto scuffed = render("road_scuffed_by_a_crash.png");
  int darker = 0, lighter = 0;
  for (int y = 0; y < 360; y += 3)
    for (int x = 0; x < 640; x += 3) {
      // Differences within 0.1 either way count as unchanged, so small variations in shade do not
      // add to either counter.
      const float d = brightness(scuffed->pixel(x, y)) - brightness(clean->pixel(x, y));
      darker += d < -0.1f;
      lighter += d > 0.1f;
    }
  EXPECT_GT(darker, 30) << "rubber on the road where the bike went down";
  // Every third pixel each way gives about 25600 samples; a quarter of them, 6400, is the upper
  // limit for the scuff.
  EXPECT_LT(darker, 640 * 360 / 9 / 4) << "a scuff, not a blanket over the road";
  EXPECT_EQ(lighter, 0);
  auto* renderer = mark->getComponent<engine::MeshRenderer>();
  const float full = renderer->drawMaterial().color().a;
  EXPECT_GT(full, 0.5f);
  // Two frames more than the lifetime, so that rounding cannot leave the last trace of alpha.
  step(int(mark->lifetime * 60) + 2);
  EXPECT_FLOAT_EQ(renderer->drawMaterial().color().a, 0) << "faded out, and left in place";
  // Raised with false this time and a mark still appears, so the flag does not decide whether
  // there is one. The first decal is not reused while the second is still unused.
  BikeController::hardHit.raise(false);
  EXPECT_TRUE(marks->marks[1]->gameObject()->activeInHierarchy()) << "the next crash takes the next scuff";
}

TEST_F(SceneEffectsTest, AFadingDecalKeepsItsAlphaThenFadesAndRestartsWhenEnabledAgain) {
  // Created inactive so that the atlas size is set before the decal is first enabled.
  auto* go = GameObject::create("decal", nullptr, false);
  // Corner 0 has the texture coordinates (0, 0) and corner 3 has (1, 1), so the difference between
  // these two gives the size of the cell shown.
  auto quad = engine::Mesh::custom({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3},
                                   {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  // An alpha of 0.8 instead of 1 shows that the decal fades from, and returns to, the material's
  // own value.
  auto* r = go->addComponent<engine::MeshRenderer>(quad, std::make_shared<engine::Material>("d", Color{1, 1, 1, 0.8f}));
  auto* decal = go->addComponent<FadingDecal>();
  decal->frames = {4, 2};
  go->setActive(true);
  // The frame is one cell of the 4 x 2 atlas: a quarter wide, half high, on the grid.
  const auto& uv = r->mesh()->uvs;
  EXPECT_NEAR(uv[3].x - uv[0].x, 0.25f, 1e-6f);
  EXPECT_NEAR(uv[3].y - uv[0].y, 0.5f, 1e-6f);
  // Which cell is shown is left open. A remainder of 0 only requires that it starts on a cell
  // border, such as 0.25 or 0.5.
  EXPECT_NEAR(std::fmod(uv[0].x, 0.25f), 0, 1e-6f);
  EXPECT_NEAR(std::fmod(uv[0].y, 0.5f), 0, 1e-6f);
  auto alpha = [&] { return r->drawMaterial().color().a; };
  step(60);  // 1 s: still whole
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
  step(4 * 60);  // 5 s: 5 of the 8 fading seconds left
  // 0.8 x 5 / 8 = 0.5. One frame changes the alpha by about 0.0017, so the tolerance allows for
  // some 12 frames.
  EXPECT_NEAR(alpha(), 0.8f * 5 / 8, 0.02f);
  step(5 * 60);
  EXPECT_FLOAT_EQ(alpha(), 0);
  // Enabling alone restores the alpha; no step is needed in between.
  go->setActive(false);
  go->setActive(true);
  EXPECT_FLOAT_EQ(alpha(), 0.8f) << "enabled again, it lives again";
}

TEST_F(SceneEffectsTest, AFlareSetIgnoresASwitchToTheStateItIsIn) {
  auto* lamp = GameObject::create("lamp");
  auto* set = GameObject::create("set")->addComponent<LightFlareSet>();
  // A small prefab made for this test keeps it independent of the game's real flare looks.
  engine::Resources::registerPrefab("Test/Flare", [](GameObject* p) {
    auto* f = GameObject::create("flare", p);
    f->addComponent<engine::MeshRenderer>(engine::Mesh::box({1, 1, 1}), std::make_shared<engine::Material>());
    return f;
  });
  set->flarePrefab = engine::Resources::load("Test/Flare");
  // Only the lamp is given. prepare fills in the flare and its renderer, so it must run before the
  // first toggle.
  set->flares.push_back({lamp, nullptr, nullptr});
  set->prepare();
  ASSERT_NE(set->flares[0].renderer, nullptr);
  EXPECT_FALSE(set->flares[0].renderer->enabled()) << "prepared dark";
  set->toggle(true);
  EXPECT_TRUE(set->flares[0].renderer->enabled());
  // Switched off behind the set's back, while the set still believes it is on. If the second
  // toggle did any work, the renderer would be lit again.
  set->flares[0].renderer->setEnabled(false);
  set->toggle(true);
  EXPECT_FALSE(set->flares[0].renderer->enabled()) << "a second switch on does nothing";
}

// The flicker time equals one frame of 1/60 s, so the light has to change at every step. The first
// state is read after one step because the test does not care whether it starts lit.
TEST_F(SceneEffectsTest, ALightFlickeringFasterThanTheFramesSwitchesEveryFrame) {
  auto* go = GameObject::create("lamp");
  auto* light = go->addComponent<engine::Light>();
  go->addComponent<LightFlicker>()->time = 1.0f / 60;
  step();
  bool last = light->enabled();
  for (int i = 0; i < 5; ++i) {
    step();
    EXPECT_NE(light->enabled(), last) << "frame " << i;
    last = light->enabled();
  }
}

TEST_F(SceneEffectsTest, TheFrameRateLabelShowsTheRateInItsColour) {
  struct Case {
    double step;
    const char* text;
    Color color;
  };
  // One rate for each colour of the label: green at 60, yellow at 20, red at 5.
  for (const Case& c : {Case{1.0 / 60, "60 fps", {0, 1, 0, 1}}, Case{1.0 / 20, "20 fps", {1, 0.92156863f, 0.015686275f, 1}},
                        Case{1.0 / 5, "5 fps", {1, 0, 0, 1}}}) {
    auto* go = GameObject::create("fps");
    auto* text = go->addComponent<engine::Text>();
    auto* counter = go->addComponent<FpsCounter>();
    // start and update are called by hand because the test moves the clock itself with beginFrame
    // instead of stepping the fixture.
    counter->start();
    double now = 0;
    // The cap is raised to 1 s so that the 0.2 s frames of the slowest case count in full.
    engine::Time::setMaximumDeltaTime(1);
    while (now < 0.6) {  // one averaging period and a little
      now += c.step;
      engine::Time::beginFrame(c.step, now);
      counter->update();
    }
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(text->color(), c.color) << c.text;
    // Each case gets a new label and counter, so no frames of the last rate enter the next
    // average.
    GameObject::destroy(go);
  }
}

}  // namespace
}  // namespace game
