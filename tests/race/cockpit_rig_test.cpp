// The view from the hood: the cockpit rig under the player's bike.
#include "race/cockpit_rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_renderer.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/looks/bike_templates.h"
#include "race/race_camera.h"
#include "race/rider_body.h"
#include "race/race_environment.h"
#include "race/race_session.h"
#include "race_ui/race_controls.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

using engine::GameObject;

class CockpitRigTest : public testing_support::EngineFixture {
 protected:
  // The order counts. Templates are registered before anything is instantiated from them, the
  // rider is set and the bike is put into RaceSession before the rig is made, and the camera
  // option is set before the camera is built. The rig is instantiated without a parent, yet the
  // first test expects it under the bike.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::QualitySettings::setQualityLevel(2);
    registerBikeTemplates({}, {"test_plain"});
    registerRiderTemplates();
    registerCockpitTemplates();
    GameObject* root = engine::Resources::instantiate("Cars/test_plain");
    ASSERT_NE(root, nullptr);
    bike = root->getComponent<BikeController>();
    // With the controller disabled, the tests write speed, revolutions and status straight into
    // its fields.
    bike->setEnabled(false);
    bike->presentation->SetRider();
    RaceSession::carController = bike;
    rig = engine::Resources::instantiate("Cockpit/rig")->getComponent<CockpitRig>();
    engine::LaunchOptions::set("camera", "HOOD");
    camera = buildRaceCamera();
    step(5);
  }
  // The launch option and the steering angle are static and outlive the scene, so without this the
  // next test would start with the bar still turned.
  void TearDown() override {
    engine::LaunchOptions::clear();
    RaceControls::steeringAngle = 0;
    EngineFixture::TearDown();
  }
  // The size of 640 by 360 is repeated where the tests turn viewport points into pixels, so the
  // two must change together. The device is returned so that pixels can be read after the picture
  // is saved.
  std::unique_ptr<engine::GraphicsDevice> draw(const std::string& png) {
    auto device = engine::GraphicsDevice::createOffscreen(640, 360);
    device->clear(engine::Color::black());
    engine::SceneRenderer::renderCamera(*camera->cam, *device);
    device->savePng(testing_support::picturePath("redline-cockpit", png));
    return device;
  }
  BikeController* bike = nullptr;
  CockpitRig* rig = nullptr;
  RaceCamera* camera = nullptr;
};

TEST_F(CockpitRigTest, OnlyTheViewFromTheHoodShowsTheRigInsteadOfTheBikesBarAndRider) {
  ASSERT_EQ(rig->transform().parent(), &bike->transform()) << "the rig rides under the player's bike";
  GameObject* bars = bike->gameObject()->findDeep("bars");
  GameObject* rider = bike->presentation->riderController->gameObject();
  ASSERT_NE(bars, nullptr);
  // HOOD comes twice, after FRONT and after BACK, so the rig must also return once it has been
  // hidden.
  for (CameraMode mode : {CameraMode::TOP, CameraMode::FRONT, CameraMode::HOOD, CameraMode::BACK, CameraMode::HOOD}) {
    SCOPED_TRACE(enumName(mode));
    engine::LaunchOptions::set("camera", enumName(mode));
    camera->changeCamera(false);
    step();
    const bool hood = mode == CameraMode::HOOD;
    EXPECT_EQ(rig->cockpit->activeSelf(), hood);
    EXPECT_EQ(rig->mirrors->activeSelf(), hood) << "mirrors at this quality";
    EXPECT_NE(bars->activeSelf(), hood);
    EXPECT_NE(rider->activeSelf(), hood);
  }
  // The bar follows the steering, the needles the speed and the revolutions.
  RaceControls::steeringAngle = 1;
  bike->currentSpeed = 150;
  bike->currentRPM = 3000;
  step(30);
  const engine::Vector3 bar = rig->wheelTransform->rotation().eulerAngles();
  EXPECT_NEAR(bar.x, 338, 0.5f);
  EXPECT_NEAR(bar.y, 180, 0.5f);
  EXPECT_NEAR(bar.z, 30, 0.5f);
  // A needle turns 0.8 degrees per unit of speed and 0.08 per revolution, negative about z: 150
  // gives -120 and 3000 gives -240. Euler angles wrap into 0 to 360, hence the subtraction from
  // 360.
  EXPECT_NEAR(rig->pinForSpeed->localEulerAngles().z, 360 - 120, 0.5f);
  EXPECT_NEAR(rig->pinForRPM->localEulerAngles().z, 360 - 240, 0.5f);
  draw("hood_steering.png");

  // A crash throws the view off the bike, which it then sees from outside with
  // its rider; put back, the bike carries the view and the rig again.
  bike->carStatus = BikeStatus::CRASHED;
  step();
  EXPECT_EQ(camera->gameObject()->parent(), nullptr);
  EXPECT_FALSE(rig->cockpit->activeSelf());
  EXPECT_TRUE(rider->activeSelf());
  // The status goes back to NORMAL before the camera is reset, so the next frame no longer finds a
  // crashed bike.
  bike->carStatus = BikeStatus::NORMAL;
  camera->resetCamera();
  step();
  EXPECT_TRUE(rig->cockpit->activeSelf());
  EXPECT_FALSE(rider->activeSelf());
}

TEST_F(CockpitRigTest, NeedlesTurnClockwiseAsTheRiderSeesThem) {
  // Where a needle points on screen, from its pivot: degrees clockwise from the
  // right (screen y runs down), found from its orange pixels.
  auto pointing = [&](const engine::GraphicsDevice& d, engine::Transform* pin) {
    const engine::Vector3 at = camera->cam->worldToViewportPoint(pin->position());
    // Viewport y runs up while pixel rows run down, so y is flipped: 0.25 becomes row 270.
    const float px = at.x * 640, py = (1 - at.y) * 360;
    float sx = 0, sy = 0;
    int n = 0;
    for (int y = static_cast<int>(py) - 14; y <= static_cast<int>(py) + 14; ++y)
      for (int x = static_cast<int>(px) - 14; x <= static_cast<int>(px) + 14; ++x) {
        const engine::Color c = d.pixel(x, y);
        // Adds up the offsets from the pivot to the centres of the orange pixels. The sum points
        // to the side where most of the needle lies, and only its direction matters, so it is not
        // divided by n.
        if (c.r > 0.8f && c.g > 0.25f && c.g < 0.7f && c.b < 0.3f) sx += x + 0.5f - px, sy += y + 0.5f - py, ++n;
      }
    EXPECT_GT(n, 4) << "a needle shows";
    // With y running down, atan2 grows clockwise. Its range is -180 to 180, which this shifts into
    // 0 to 360: straight up is -90 and becomes 270.
    return std::fmod(std::atan2(sy, sx) * 180 / 3.14159265f + 360, 360.0f);
  };
  struct Case {
    float speed, rpm;
    float angle;  // clockwise from the right: lower left, up, lower right
  };
  // Zero sits at 150 degrees and the last case lies 240 further on. Half way is 150 + 120 = 270,
  // and the end is 390, which reads as 30.
  for (Case c : {Case{0, 0, 150}, Case{150, 1500, 270}, Case{300, 3000, 30}}) {
    SCOPED_TRACE(c.speed);
    bike->currentSpeed = c.speed;
    bike->currentRPM = c.rpm;
    step(2);
    auto d = draw("hood_" + std::to_string(static_cast<int>(c.speed)) + ".png");
    for (engine::Transform* pin : {rig->pinForSpeed, rig->pinForRPM}) {
      const float got = pointing(*d, pin);
      // The remainder takes the shorter way round the circle, so 350 against 10 counts as 20 apart
      // and not 340.
      const float off = std::fabs(std::remainder(got - c.angle, 360.0f));
      EXPECT_LT(off, 25) << "points at " << got;
    }
  }
}

TEST_F(CockpitRigTest, MirrorsShowWhatIsBehindTheBike) {
  auto green = std::make_shared<engine::Material>("behind", engine::Color::green());
  // Unlit, so the green that greenIn looks for does not depend on the lights in the scene.
  green->setUnlit(true);
  auto* wall = GameObject::create("wall behind");
  wall->transform().setPosition(bike->transform().position() + engine::Vector3{0, 1, -12});
  wall->addComponent<engine::MeshRenderer>(engine::Mesh::box({30, 8, 1}), green);
  auto greenIn = [&](const engine::GraphicsDevice& d, GameObject* glass) {
    const engine::Vector3 at = camera->cam->worldToViewportPoint(glass->transform().position());
    int n = 0;
    for (int y = -6; y <= 6; ++y)
      for (int x = -12; x <= 12; ++x) {
        const engine::Color c = d.pixel(static_cast<int>(at.x * 640) + x, static_cast<int>((1 - at.y) * 360) + y);
        n += c.g > 0.8f && c.r < 0.3f && c.b < 0.3f;
      }
    return n;
  };
  std::vector<GameObject*> glasses;
  for (auto* r : rig->mirrors->getComponentsInChildren<engine::MeshRenderer>(true))
    if (r->gameObject()->name() == "rig_mirror_glass") glasses.push_back(r->gameObject());
  ASSERT_EQ(glasses.size(), 2u);
  step(2);  // the mirror camera renders into its texture during a frame's draw
  // draw() renders the main camera alone, so a render of the whole scene into a throwaway device
  // has to fill the mirror's texture first.
  engine::SceneRenderer::render(*engine::GraphicsDevice::createOffscreen(64, 36));
  auto d = draw("hood_mirrors.png");
  for (auto* g : glasses) EXPECT_GT(greenIn(*d, g), 20) << "the wall behind shows in the mirror";
  const engine::Vector3 wallAhead = camera->cam->worldToViewportPoint(wall->transform().position());
  // A negative viewport z means behind the camera, so the green found above cannot be the wall
  // seen directly.
  EXPECT_LT(wallAhead.z, 0) << "and is out of the view ahead";
}

}  // namespace
}  // namespace game
