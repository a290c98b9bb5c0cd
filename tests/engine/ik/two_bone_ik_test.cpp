/*
 * Checks a two-bone limb solver through its three entrances: on transforms, on plain points, and
 * as a component that runs during the frame. The limb has two bones of length 1, so it reaches at
 * most 2 and the expected joints can be worked out by hand. The end should land on the target
 * while the bones keep their length and the pole picks the side of the bend.
 */
#include "engine/ik/two_bone_ik.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
class TwoBoneIkTest : public testing_support::EngineFixture {
 protected:
  // A straight arm along +x: shoulder at the origin, 1 to the elbow, 1 to the hand.
  void SetUp() override {
    EngineFixture::SetUp();
    shoulder = GameObject::create("shoulder");
    elbow = GameObject::create("elbow", shoulder);
    elbow->transform().setLocalPosition({1, 0, 0});
    hand = GameObject::create("hand", elbow);
    hand->transform().setLocalPosition({1, 0, 0});
  }
  GameObject *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
};

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(TwoBoneIkTest, HandReachesTheTargetWithTheElbowTowardThePole) {
  struct Case {
    Vector3 target, pole, elbow;
  };
  // Height of a triangle with unit sides, about 0.866.
  const float h = std::sqrt(1.0f - 0.5f * 0.5f);
  // Target at distance 1 along +x: an equilateral triangle, elbow at (0.5, +-h).
  for (Case c : {Case{{1, 0, 0}, {0.5f, 5, 0}, {0.5f, h, 0}}, Case{{1, 0, 0}, {0.5f, -5, 0}, {0.5f, -h, 0}},
                 Case{{0, 0, 1}, {0, 0, 0.5f}, {0, 0, 0.5f}}}) {
    // solve() writes to these rotations, so without the reset a case would start from the previous
    // bent pose.
    shoulder->transform().setRotation(Quaternion::identity());
    elbow->transform().setLocalRotation(Quaternion::identity());
    TwoBoneIk::solve(shoulder->transform(), elbow->transform(), hand->transform(), c.target, c.pole);
    expectNear(hand->transform().position(), c.target);
    EXPECT_NEAR(Vector3::distance(elbow->transform().position(), shoulder->transform().position()), 1.0f, 1e-4f);
    // The third pole lies on the line from shoulder to target and so picks no side. The elbow's z
    // is 0.5 whichever way it bends, so only z is checked there.
    if (c.target.x == 1) expectNear(elbow->transform().position(), c.elbow);
    else EXPECT_GT(elbow->transform().position().z, 0.4f) << "bends toward the pole";
  }
}

TEST_F(TwoBoneIkTest, OutOfReachTargetStretchesTheLimbTowardIt) {
  // The target is 10 away but the limb reaches 2, so the end stops at (0,2,0) on the line to it.
  TwoBoneIk::Joints j = TwoBoneIk::solvePositions({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 10, 0}, {1, 0, 1});
  expectNear(j.end, {0, 2, 0}, 1e-2f);
  EXPECT_NEAR(Vector3::distance(j.mid, j.end), 1.0f, 1e-4f);
  // Degenerate bones stay where they are.
  TwoBoneIk::Joints same = TwoBoneIk::solvePositions({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // The first bone has zero length and gives no direction to turn, so the end keeps its input
  // position.
  expectNear(same.end, {1, 0, 0});
}

TEST_F(TwoBoneIkTest, ComponentSolvesEveryFrameAfterUpdate) {
  auto* goal = GameObject::create("goal");
  goal->transform().setPosition({0.2f, 1.2f, 0});
  auto* ik = shoulder->addComponent<TwoBoneIk>();
  ik->root = &shoulder->transform();
  ik->mid = &elbow->transform();
  ik->end = &hand->transform();
  ik->target = &goal->transform();
  step();
  expectNear(hand->transform().position(), {0.2f, 1.2f, 0});
  // About 1.58 from the shoulder, so still in reach. This second goal is solved from the pose the
  // first one left behind.
  goal->transform().setPosition({1.5f, 0, 0.5f});
  step();
  expectNear(hand->transform().position(), {1.5f, 0, 0.5f});
}
