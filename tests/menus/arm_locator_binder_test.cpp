// The rider-rig tool that puts two arms on the scene's locators.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "menus/arm_locator_binder.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The binder is tested with one locator present and the other absent, so a single run shows both
// the copying of a place and turn and the case where an arm is left alone.
class ArmLocatorBinderTest : public testing_support::EngineFixture {};

TEST_F(ArmLocatorBinderTest, ArmsTakeTheLocatorsPlaceAndTurnAndStayWithoutOne) {
  auto* left = GameObject::create("locator_left");
  left->transform().setPosition({-0.4f, 1.1f, 0.3f});
  left->transform().setRotation(Quaternion::euler(10, 20, 30));
  // The rig is created inactive so that both arm fields can be filled in before the component
  // runs; setActive(true) below sets it going.
  auto* rig = GameObject::create("rig", nullptr, false);
  auto* leftArm = GameObject::create("leftArm", rig);
  auto* rightArm = GameObject::create("rightArm", rig);
  // A place away from the origin, so that an arm left alone can be told from one reset to zero.
  rightArm->transform().setPosition({1, 2, 3});
  auto* binder = rig->addComponent<ArmLocatorBinder>();
  binder->leftArm = &leftArm->transform();
  binder->rightArm = &rightArm->transform();
  // The capture has to exist before the rig is activated, or the message about the absent locator
  // could go by unrecorded.
  engine::log::Capture log;
  rig->setActive(true);
  step();
  EXPECT_LT((leftArm->transform().position() - Vector3{-0.4f, 1.1f, 0.3f}).magnitude(), 1e-5f);
  // A quaternion and its negative are the same rotation, so the dot product may come out near 1 or
  // near -1; only its size counts.
  EXPECT_GT(std::fabs(Quaternion::dot(leftArm->transform().rotation(), Quaternion::euler(10, 20, 30))), 0.9999f);
  EXPECT_LT((rightArm->transform().position() - Vector3{1, 2, 3}).magnitude(), 1e-5f) << "no right locator";
  EXPECT_TRUE(log.contains("no locator_right in the scene"));
}

}  // namespace
