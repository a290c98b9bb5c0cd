/*
 * Runs the race camera frame by frame against a hand-driven bike and checks its pitch, field of
 * view, crash glide, shake, opening dolly and drawn picture. The fixture publishes its bike
 * through RaceSession::carController, makeCamera picks the view through a launch option, and
 * step() advances frames, 60 to a second. The motion tests change the bike or session state, let
 * frames pass and read the camera's fields. The picture tests draw into an off-screen device and
 * judge pixels by position and colour. Session, level and quality settings are static state, so
 * they are set before the camera that depends on them is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/game_root.h"
#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_renderer.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/level_environment.h"
#include "race/looks/bike_templates.h"
#include "race/looks/theme_templates.h"
#include "race/race_camera.h"
#include "race/race_environment.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "race/ai_vehicle_controller.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Moves the bike along +z at `speed` units a second before the camera follows.
class BikeMover : public engine::Component {
 public:
  float speed = 0;
  // Scaling by deltaTime makes `speed` a rate per second: 60 for 30 frames of 1/60 s carries the
  // bike about 30 units.
  void update() override {
    auto p = transform().position();
    p.z += speed * engine::Time::deltaTime();
    transform().setPosition(p);
  }
};

// Shares one bike among the cameras a test builds. BikeController is disabled, so a test writes
// currentSpeed and carStatus directly, while BikeMover supplies real movement. The two are
// independent: setting currentSpeed alone leaves the bike standing.
class RaceCameraTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* go = GameObject::create("bike");
    bike = go->addComponent<BikeController>();
    bike->setEnabled(false);  // the test drives it
    mover = go->addComponent<BikeMover>();
    RaceSession::carController = bike;
  }
  void TearDown() override {
    // The camera option is static and would outlive the test, so it is cleared here for the next
    // one.
    engine::LaunchOptions::clear();
    EngineFixture::TearDown();
  }
  // The mode travels only through the launch option, so it has to be set before buildRaceCamera.
  // The one step gives the new camera a first frame before a test reads it.
  RaceCamera* makeCamera(CameraMode mode) {
    engine::LaunchOptions::set("camera", enumName(mode));
    camera = buildRaceCamera();
    step();
    return camera;
  }
  // Destroys the camera and its skybox (at the end of the frame), so the next one can be built.
  void dropCamera() {
    // A level's sky light rides on the skybox: hand it back first, as it belongs to the level.
    if (auto* level = LevelEnvironment::instance())
      if (GameObject* sky = level->currentWeatherData.skyLight; sky && sky->isChildOf(camera->skyboxGO))
        sky->setParent(nullptr);
    // `camera` keeps its old value after this, so callers step() to finish the destruction and
    // read nothing through it until the next makeCamera.
    GameObject::destroy(camera->skyboxGO);
    GameObject::destroy(camera->gameObject());
  }
  // Euler angles come as 0 to 360, so those over 180 are turned into negative ones: 350 becomes
  // -10, while 15 stays 15.
  float pitch() const {
    float x = camera->transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }

  BikeController* bike = nullptr;
  BikeMover* mover = nullptr;
  RaceCamera* camera = nullptr;
};

TEST_F(RaceCameraTest, TopViewPitchFallsWithSpeedToItsLowLimit) {
  makeCamera(CameraMode::TOP);
  // From 0 to 500 the pitch drops 5 degrees, one per 100 of speed. At 1500 that line would give 5,
  // so the expected 10 shows the lower limit holding.
  for (auto [speed, expected] : {std::pair{0.0f, 20.0f}, std::pair{500.0f, 15.0f}, std::pair{1500.0f, 10.0f}}) {
    SCOPED_TRACE(speed);
    bike->currentSpeed = speed;
    // Two seconds let the pitch ease to its new value; the 0.6 tolerance takes up what is left of
    // the easing.
    step(120);
    EXPECT_NEAR(pitch(), expected, 0.6f);
  }
}

TEST_F(RaceCameraTest, NitroInHoodWidensTheViewAndShakesByItsSpeed) {
  makeCamera(CameraMode::HOOD);
  // Read before nitro starts, as the same number serves as the base for the widened view and as
  // the value to return to.
  const float preset = camera->currentCameraSettings.fov;
  EXPECT_EQ(camera->gameObject()->parent()->name(), "camPivot");
  bike->currentSpeed = 300;
  RaceSession::isNitroActive = true;
  step(240);
  EXPECT_NEAR(camera->shakeIntensity, 0.03f, 1e-5f);
  EXPECT_NEAR(camera->cam->fieldOfView, preset + 5, 0.05f);
  RaceSession::isNitroActive = false;
  step(240);
  EXPECT_NEAR(camera->cam->fieldOfView, preset, 0.05f);
}

TEST_F(RaceCameraTest, CrashGlidesOnSixtyUnitsOverTwoSecondsThenStops) {
  makeCamera(CameraMode::TOP);
  mover->speed = 60;
  // A second of steady riding first, so the camera is already moving with the bike when the crash
  // comes.
  step(60);
  mover->speed = 0;
  bike->carStatus = BikeStatus::CRASHED;
  // The bike stands still from here on, so whatever distance the camera gains after this reading
  // is its own glide. 60 units in 2 s is an average of 30 a second, half the riding speed.
  const float atCrash = camera->transform().position().z;
  step(120);
  const float after2s = camera->transform().position().z;
  EXPECT_NEAR(after2s - atCrash, 60, 1.0f);
  step(60);
  EXPECT_NEAR(camera->transform().position().z, after2s, 0.05f);
}

TEST_F(RaceCameraTest, CrashGlideStopsShortOfTheVehicleInItsWay) {
  // A standing car in the bike's lane 20 ahead, and one in the next lane 10 ahead.
  auto* traffic = GameObject::create("traffic")->addComponent<TrafficManager>();
  traffic->setEnabled(false);  // placed by hand
  // Adds the car to activeAI itself, since the disabled manager does not run to do it. The pointer
  // stays in that list until the round's clean-up.
  auto car = [&](float x, float z) {
    auto* ai = GameObject::create("car")->addComponent<AiVehicleController>();
    ai->transform().setPosition({x, 0, z});
    traffic->activeAI.push_back(ai);
    return ai;
  };
  for (CameraMode mode : {CameraMode::TOP, CameraMode::HOOD}) {
    SCOPED_TRACE(enumName(mode));
    // Both rounds share the bike, so the crash and the distance of the first are undone before the
    // second camera is built.
    bike->carStatus = BikeStatus::NORMAL;
    bike->transform().setPosition({0, 0, 0});
    makeCamera(mode);
    mover->speed = 60;
    step(30);
    mover->speed = 0;
    // About 30 after half a second at 60, which puts the car ahead near 50 and the one beside near
    // 40. Both lie well inside the 60 units a free glide would cover.
    const float bikeZ = bike->transform().position().z;
    AiVehicleController* ahead = car(0, bikeZ + 20);
    AiVehicleController* beside = car(3.2f, bikeZ + 10);
    bike->carStatus = BikeStatus::CRASHED;
    // Half a second longer than the full glide, so the camera has come to rest when it is
    // measured.
    step(150);
    // The position is the car's centre; taking off halfLength gives the rear end that the camera
    // must stay behind.
    const float rear = ahead->transform().position().z - ahead->halfLength;
    const float z = camera->transform().position().z;
    EXPECT_LT(z, rear - 2.0f) << "behind the car, far enough to see it as one";
    EXPECT_GT(z, rear - 3.0f) << "up to it, past the car in the next lane";
    EXPECT_LT(beside->transform().position().z, z);
    // The objects are destroyed while the list can still name them, then the list is emptied so
    // the next round's camera meets no pointers to dead cars.
    for (auto* ai : traffic->activeAI) GameObject::destroy(ai->gameObject());
    traffic->activeAI.clear();
    GameObject::destroy(camera->skyboxGO);
    GameObject::destroy(camera->gameObject());
    step();
  }
}

TEST_F(RaceCameraTest, FarClipAndSkyPlaceFollowQuality) {
  struct Case {
    int quality;
    float farClip, skyOffset;
  };
  // Levels 1 and 3 expect the same numbers, so only level 0 differs here: its view ends at 201 and
  // its skybox sits 47 behind the camera along z instead of 145 ahead.
  for (const Case c : {Case{0, 201, -47}, Case{1, 400, 145}, Case{3, 400, 145}}) {
    SCOPED_TRACE(c.quality);
    engine::QualitySettings::setQualityLevel(c.quality);
    makeCamera(CameraMode::TOP);
    step();
    EXPECT_EQ(camera->cam->farClipPlane, c.farClip);
    EXPECT_NEAR(camera->skyboxGO->transform().position().z - camera->transform().position().z, c.skyOffset, 1e-3f);
    dropCamera();
    step();
  }
}

TEST_F(RaceCameraTest, ImpactShakeLastsByTheSpeedOfTheHit) {
  makeCamera(CameraMode::TOP);
  for (auto [speed, duration] : {std::pair{400.0f, 0.4f}, std::pair{10.0f, 0.2f}}) {
    SCOPED_TRACE(speed);
    // The expected strength is held between 0.1 and 1: a hit at 400 gives 2.5, cut to 1, and one
    // at 10 gives 0.0625, raised to 0.1. The offset bounds below are then 0.2 and 0.02.
    const float intensity = std::clamp(speed / 160, 0.1f, 1.0f);
    camera->shakeCamera(speed);
    float largest = 0;
    // Stops one frame short of the end: 0.4 s is 24 frames, so 23 run here. The three steps after
    // the loop pass the end, where the offset must be exactly zero.
    for (int f = 0; f < static_cast<int>(duration * 60) - 1; ++f) {
      step();
      // The largest offset over the whole shake is kept, because a single frame may happen to lie
      // near zero.
      largest = std::max(largest, std::max(std::fabs(camera->shakePosition.x), std::fabs(camera->shakePosition.y)));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 0.2f * intensity + 1e-6f);
    step(3);
    EXPECT_EQ(camera->shakePosition, Vector3{});
  }
}

TEST_F(RaceCameraTest, OpeningDollyBringsTheViewBackOverThreeSecondsOncePerRun) {
  makeCamera(CameraMode::TOP);
  camera->screenTimerBegan();
  EXPECT_EQ(camera->animationZOffset, 10);
  step(90);
  EXPECT_GT(camera->animationZOffset, 0);
  EXPECT_LT(camera->animationZOffset, 10);
  // 90 + 95 = 185 frames, just past the 180 that make three seconds, so the offset must have
  // landed on 0 exactly.
  step(95);
  EXPECT_EQ(camera->animationZOffset, 0);
  camera->screenTimerBegan();  // a pause countdown in the same run
  EXPECT_EQ(camera->animationZOffset, 0);
  // The restart event is what arms the dolly again; the call before it left the offset at 0.
  RaceSession::gameRestarted.raise();
  camera->screenTimerBegan();
  EXPECT_EQ(camera->animationZOffset, 10);
}

// The views from the bike, over each silhouette, drawn against the bare
// background: from the rider's head the bike and the rider stay out of the way;
// from the hood the cockpit rig fills the lower part and leaves the road ahead clear.
TEST_F(RaceCameraTest, ViewsFromTheBikeLookPastItsPartsAndItsRider) {
  const std::vector<std::string> models = {"test_sport_rr", "test_plain", "harley_test_cruiser", "aprilia_sm_test"};
  // Templates have to be registered before Resources::instantiate can find them by path.
  registerBikeTemplates({}, models);
  registerRiderTemplates();
  registerCockpitTemplates();
  for (const auto& model : models) {
    for (CameraMode mode : {CameraMode::HOOD, CameraMode::FRONT}) {
      SCOPED_TRACE(model + " " + enumName(mode));
      GameObject* root = engine::Resources::instantiate("Cars/" + model);
      ASSERT_NE(root, nullptr);
      auto* rider = root->getComponent<BikeController>();
      rider->setEnabled(false);
      rider->presentation->SetRider();
      // Takes the place of the fixture's bike, so the camera built below follows this model.
      RaceSession::carController = rider;
      ASSERT_TRUE(engine::Resources::instantiate("Cockpit/rig"));
      makeCamera(mode);
      // With the sky hidden, a pixel that differs from the camera's background colour must belong
      // to something drawn in front of it.
      camera->skyboxGO->setActive(false);
      step(5);  // the rider settles on its anchors
      auto device = engine::GraphicsDevice::createOffscreen(96, 54);
      device->clear(engine::Color::black());
      engine::SceneRenderer::renderCamera(*camera->cam, *device);
      const engine::Color bg = camera->cam->backgroundColor;
      // Rows count from the top: the upper 24 of 54 hold 2304 pixels, the lower 30 hold 2880. From
      // the hood fewer than 46 of the upper and more than 576 of the lower may and must be
      // covered.
      int upper = 0, lower = 0;
      for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x) {
          const engine::Color p = device->pixel(x, y);
          const bool covered = std::fabs(p.r - bg.r) + std::fabs(p.g - bg.g) + std::fabs(p.b - bg.b) > 0.03f;
          (y < 24 ? upper : lower) += covered;
        }
      if (mode == CameraMode::FRONT) {
        EXPECT_LT(upper + lower, 96 * 54 / 10) << "at most a tenth of the view shows the bike or the rider";
      } else {
        EXPECT_LT(upper, 96 * 24 / 50) << "the road ahead is clear";
        EXPECT_GT(lower, 96 * 30 / 5) << "the cockpit shows below it";
      }
      dropCamera();
      GameObject::destroy(root);
      step();
    }
  }
}

// The weights add up to 1, so white gives 1 and a grey keeps its own value.
float luminance(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// A race frame of the City level, drawn off-screen, at one time of day.
class RaceLookTest : public RaceCameraTest, public ::testing::WithParamInterface<WeatherType> {};

TEST_P(RaceLookTest, SkyAndFogTellTheTimeOfDayAndTheRoadLiesUnderTheBike) {
  const WeatherType w = GetParam();
  // Level and weather are chosen before the theme is instantiated, so that it comes up with them.
  GameRoot::currentLevelType = MapType::City;
  GameRoot::currentWeatherType = w;
  registerThemeTemplates();
  ASSERT_TRUE(engine::Resources::instantiate("Theme/City"));
  makeCamera(CameraMode::TOP);
  step(30);
  auto device = engine::GraphicsDevice::createOffscreen(160, 90);
  engine::RenderPipeline::draw(*device);
  // Both samples sit in the middle column: row 2 near the top edge for the sky, row 80 of 90 for
  // the road low in the view.
  const engine::Color sky = device->pixel(80, 2), road = device->pixel(80, 80);

  const WeatherLook& look = weatherLook(MapType::City, w);
  EXPECT_EQ(engine::RenderSettings::fogColor(), look.fog);
  EXPECT_EQ(camera->cam->backgroundColor, look.fog);
  // The sky at the top of the view lies between the sky's top and horizon colours.
  for (auto [got, a, b] : {std::tuple{sky.r, look.skyTop.r, look.horizon.r},
                           std::tuple{sky.g, look.skyTop.g, look.horizon.g},
                           std::tuple{sky.b, look.skyTop.b, look.horizon.b}}) {
    // Either end colour may be the brighter one in a channel, so min and max order them first.
    EXPECT_GE(got, std::min(a, b) - 0.02f);
    EXPECT_LE(got, std::max(a, b) + 0.02f);
  }
  // Asphalt under the bike: grey, lit, and darker than the day's sky.
  const float spread = std::max({road.r, road.g, road.b}) - std::min({road.r, road.g, road.b});
  EXPECT_LT(spread, 0.2f) << "asphalt, tinted at most by the light";
  EXPECT_GT(road.r + road.g + road.b, 0.05f);
  // A road pixel equal to the fog would mean bare background, since the camera clears to that same
  // colour.
  EXPECT_GT(std::fabs(road.r - look.fog.r) + std::fabs(road.g - look.fog.g) + std::fabs(road.b - look.fog.b), 0.05f);
  if (w == WeatherType::Day) {
    EXPECT_LT(road.r + road.g + road.b, sky.r + sky.g + sky.b);
  }
}

TEST_P(RaceLookTest, LaneDashesSeenFromAboveAreStraightStrips) {
  GameRoot::currentLevelType = MapType::City;
  GameRoot::currentWeatherType = GetParam();
  registerThemeTemplates();
  ASSERT_TRUE(engine::Resources::instantiate("Theme/City"));
  makeCamera(CameraMode::TOP);
  step(30);
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  engine::RenderPipeline::draw(*device);
  // Saved before the checks, so the picture is there to look at when one fails.
  device->savePng(testing_support::picturePath("redline-race", "top_view_" + enumName(GetParam()) + ".png"));
  // The dash right of the bike's lane, painted 0.18 wide from z = 0 to 3: each
  // row's outer edges keep to the straight lines through them within a pixel,
  // across the faces of the road tile it lies on.
  auto pixelAt = [&](float x, float z) {
    // Viewport y grows upwards and pixel rows grow downwards, hence the flip: y = 0.25 lands on
    // row 0.75 * 720 = 540.
    const engine::Vector3 v = camera->cam->worldToViewportPoint({x, 0, z});
    return engine::Vector2{v.x * 1280, (1 - v.y) * 720};
  };
  // The far end is higher in the picture and so has the smaller row. Staying 0.3 inside each end
  // of the dash keeps its end rows out.
  const float top = pixelAt(2.975f, 2.7f).y, bottom = pixelAt(2.975f, 0.3f).y;
  ASSERT_GT(bottom - top, 20) << "the dash spans rows";
  const engine::Color road = device->pixel(static_cast<int>(pixelAt(1.5f, 1.5f).x), static_cast<int>(pixelAt(1.5f, 1.5f).y));
  // Brightness is judged against the road in the same picture, so one threshold serves day,
  // evening and night.
  auto bright = [&](int x, int y) { return luminance(device->pixel(x, y)) > luminance(road) + 0.25f; };
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left edge" : "right edge");
    std::vector<std::pair<float, float>> edge;
    for (int y = static_cast<int>(top) + 1; y < static_cast<int>(bottom); ++y) {
      const float z = 1.5f;  // only for the search window
      // The window is fixed at the dash's middle, but perspective shifts the dash sideways from
      // row to row, so it is widened on both sides.
      const int from = static_cast<int>(pixelAt(2.975f - 0.5f, z).x), to = static_cast<int>(pixelAt(2.975f + 0.5f, z).x) + 40;
      int found = -1;
      // Each scan starts outside the dash and stops at the first bright pixel, which gives the
      // outer edge even if the paint has gaps inside.
      if (left) {
        for (int x = from - 60; x <= to && found < 0; ++x)
          if (bright(x, y)) found = x;
      } else {
        for (int x = to; x >= from - 60 && found < 0; --x)
          if (bright(x, y)) found = x;
      }
      if (found >= 0) edge.emplace_back(static_cast<float>(y), static_cast<float>(found));
    }
    ASSERT_GT(edge.size(), 15u);
    float sy = 0, sx = 0, syy = 0, sxy = 0;
    for (auto [y, x] : edge) sy += y, sx += x, syy += y * y, sxy += x * y;
    const auto n = static_cast<float>(edge.size());
    // Least-squares line with x as a function of y, since the edges run mostly down the picture.
    // Points (y, x) = (0, 5) and (2, 9) give slope (2*18 - 2*14) / (2*4 - 2*2) = 2 and offset (14
    // - 2*2) / 2 = 5. The rows are distinct, so the divisor is not zero.
    const float slope = (n * sxy - sy * sx) / (n * syy - sy * sy), offset = (sx - slope * sy) / n;
    for (auto [y, x] : edge) EXPECT_NEAR(x, offset + slope * y, 1.0f) << "row " << y;
  }
}

TEST_P(RaceLookTest, SkyReachesTheTopOfTheViewsFromTheBike) {
  const WeatherType w = GetParam();
  GameRoot::currentLevelType = MapType::City;
  GameRoot::currentWeatherType = w;
  registerThemeTemplates();
  ASSERT_TRUE(engine::Resources::instantiate("Theme/City"));
  const WeatherLook& look = weatherLook(MapType::City, w);
  // The theme is loaded once for both views, so dropCamera must return its sky light before the
  // first skybox goes.
  for (CameraMode mode : {CameraMode::HOOD, CameraMode::FRONT}) {
    SCOPED_TRACE(enumName(mode));
    makeCamera(mode);
    step(30);
    auto device = engine::GraphicsDevice::createOffscreen(160, 90);
    engine::RenderPipeline::draw(*device);
    // Straight up the road at the top edge: the sky's top colour, not the bare background.
    const engine::Color top = device->pixel(80, 0);
    EXPECT_LT(std::fabs(top.r - look.skyTop.r) + std::fabs(top.g - look.skyTop.g) + std::fabs(top.b - look.skyTop.b), 0.05f)
        << top.r << " " << top.g << " " << top.b;
    dropCamera();
    step();
  }
}

// Runs each RaceLookTest once per time of day, with the weather's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(TimesOfDay, RaceLookTest,
                         ::testing::Values(WeatherType::Day, WeatherType::Evening, WeatherType::Night),
                         [](const auto& info) { return enumName(info.param); });

}  // namespace
}  // namespace game
