// The showroom camera driven frame by frame with made-up touches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "menus/garage_orbit_camera.h"
#include "menus/garage_screen.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::Touch;
using engine::Vector2;
using engine::Vector3;

namespace {

// Feeds touches straight into GarageOrbitCamera::step() at 1/60 s a frame, without the input
// system, and reads the result from the camera's transform and its speed and zoom fields. One
// finger turns the camera, two fingers zoom it, and an empty list lets the motion glide on. Speed,
// pinch distance and zoom target carry over from one step to the next, so the order of the steps
// within a test matters.
class GarageOrbitCameraTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* target = engine::GameObject::create("target");
    target->transform().setPosition({0, 0.75f, 0});
    auto* cam = engine::GameObject::create("camera");
    cam->transform().setRotation(engine::Quaternion::euler(20, 200, 0));
    orbit = cam->addComponent<GarageOrbitCamera>();
    orbit->target = &target->transform();
    // Distance and target start equal, so no zoom is under way; 4 leaves room on both sides of the
    // limits 3 and 6.
    orbit->distance = orbit->targetDistance = 4;
    orbit->minDistance = 3;
    orbit->maxDistance = 6;
  }
  // A drag is given by its delta at a fixed position, a pinch by positions alone with a zero
  // delta.
  static Touch touch(int id, Vector2 at, Vector2 delta = {}) {
    Touch t;
    t.fingerId = id;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = engine::TouchPhase::Moved;
    return t;
  }
  float pitch() const { return orbit->_transform->eulerAngles().x; }
  GarageOrbitCamera* orbit = nullptr;
};

TEST_F(GarageOrbitCameraTest, ThePitchNeverLeavesLevelToSixtyDegrees) {
  // The four drags run on the same camera, 240 frames or 4 s each, so each one starts from the
  // pitch and speed the last one left. The bounds are strict: a pitch just below level fails
  // whether it reads as -1 or as 359.
  for (float drag : {400.0f, -400.0f, 37.0f, -5.0f}) {
    SCOPED_TRACE(drag);
    for (int frame = 0; frame < 240; ++frame) {
      orbit->step({touch(0, {600, 300}, {0, drag})}, 1 / 60.0f);
      const float p = pitch();
      ASSERT_GT(p, 0);
      ASSERT_LT(p, 60);
    }
  }
}

TEST_F(GarageOrbitCameraTest, ADragTurnsTheCameraAboutTheBikeAndTheTurnGlidesToAStop) {
  const float yaw0 = orbit->_transform->eulerAngles().y;
  orbit->step({touch(0, {600, 300}, {50, 0})}, 1 / 60.0f);
  EXPECT_GT(orbit->cursorVelocity.x, 0);
  for (int i = 0; i < 600; ++i) orbit->step({}, 1 / 60.0f);
  EXPECT_NEAR(orbit->cursorVelocity.x, 0, 1e-3f);
  EXPECT_GT(std::fabs(orbit->_transform->eulerAngles().y - yaw0), 1.0f);
  // The camera keeps its distance from the target, looking at it.
  const Vector3 toTarget = orbit->target->position() - orbit->_transform->position();
  // The dot product of two unit vectors is 1 when they point the same way.
  EXPECT_NEAR(Vector3::dot(toTarget.normalized(), orbit->_transform->forward()), 1, 1e-3f);
}

TEST_F(GarageOrbitCameraTest, APinchZoomsFromItsSecondFrameWithinTheLimits) {
  // Fingers 200 apart, then 300: spread, so nearer.
  orbit->step({touch(0, {500, 300}), touch(1, {700, 300})}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(orbit->targetDistance, 4) << "the first frame only takes the fingers' distance";
  EXPECT_FLOAT_EQ(orbit->_pinchDist, 200);
  orbit->step({touch(0, {450, 300}), touch(1, {750, 300})}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(orbit->targetDistance, 3) << "4 + (200 - 300) x 0.01, and no nearer than 3";
  orbit->step({touch(0, {600, 300}), touch(1, {610, 300})}, 1 / 60.0f);
  // The pinch distance was updated to 300 even though the zoom stopped at its limit: 3 + (300 -
  // 10) x 0.01 = 5.9, just inside 6.
  EXPECT_FLOAT_EQ(orbit->targetDistance, 5.9f);
  orbit->step({}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(orbit->_pinchDist, 0) << "lifting the fingers ends the pinch";
  for (int i = 0; i < 120; ++i) orbit->step({}, 1 / 60.0f);
  // The pinch moves targetDistance at once; distance only follows it, here over two seconds of
  // empty frames.
  EXPECT_NEAR(orbit->distance, 5.9f, 0.01f);
}

TEST_F(GarageOrbitCameraTest, TouchesAreIgnoredWhileAListIsDraggedButTheSpeedsStillDecay) {
  orbit->cursorVelocity = {90, 30, 0};
  // The flag is static, so the camera heeds it without a garage screen. A 500-pixel drag that got
  // through would push the speeds up instead of letting them fall.
  GarageScreen::isScrollerDragging = true;
  orbit->step({touch(0, {600, 300}, {500, 500})}, 1 / 60.0f);
  EXPECT_LT(orbit->cursorVelocity.x, 90);
  EXPECT_LT(orbit->cursorVelocity.y, 30);
  orbit->step({touch(0, {500, 300}), touch(1, {700, 300})}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(orbit->_pinchDist, 0);
}

}  // namespace
