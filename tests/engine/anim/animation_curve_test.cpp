/*
 * Checks how a curve turns a time into a value, inside its keys and beyond them. The first test
 * feeds hand-worked curves through evaluate, the second moves the time past either end under
 * different wrap modes, and the third builds a curve key by key and then smooths it. The curves
 * are built locally, so no engine fixture is needed.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsToHandComputedValues) {
  // A key reads time, value, in tangent, out tangent, so this curve leaves its first key with
  // slope 2.
  AnimationCurve slopedStart({{0, 0, 0, 2}, {1, 1, 0, 0}});
  // Sorted, the keys lie at 0, 1 and 3. Time 2 is then half way through the segment from 1 to 3,
  // and flat tangents give the mean of 2 and 0, which is 1.
  AnimationCurve uneven({{0, 0, 0, 0}, {3, 0, 0, 0}, {1, 2, 0, 0}});  // given out of order
  // An infinite out tangent marks a step: the value stays 1 right up to the key at time 1.
  AnimationCurve stepped({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time, expected;
  };
  const Case cases[] = {
      {"linear inside", AnimationCurve::linear(0, 0, 2, 10), 0.5f, 2.5f},
      {"linear at a key", AnimationCurve::linear(0, 0, 2, 10), 2.0f, 10.0f},
      {"ease at the middle", AnimationCurve::easeInOut(0, 0, 1, 1), 0.5f, 0.5f},
      // flat tangents: 3s^2 - 2s^3 at s = 0.25
      {"ease at a quarter", AnimationCurve::easeInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      // h10 * dt * 2 + h01 = 0.125 * 2 + 0.5
      {"out tangent of two", slopedStart, 0.5f, 0.75f},
      {"second of uneven segments", uneven, 2.0f, 1.0f},
      {"stepped holds", stepped, 0.99f, 1.0f},
      {"single key", AnimationCurve({{1, 4, 0, 0}}), 7.0f, 4.0f},
      {"no keys", AnimationCurve(), 1.0f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode pre, post;
    float time, expected;
  };
  // linear 0..10 over 0..2 seconds
  for (Case c : {Case{WrapMode::Clamp, WrapMode::Clamp, -1.0f, 0.0f}, Case{WrapMode::Clamp, WrapMode::Clamp, 3.0f, 10.0f},
                 Case{WrapMode::Clamp, WrapMode::Loop, 2.5f, 2.5f}, Case{WrapMode::Clamp, WrapMode::Loop, 6.5f, 2.5f},
                 Case{WrapMode::Clamp, WrapMode::PingPong, 2.5f, 7.5f}, Case{WrapMode::Clamp, WrapMode::PingPong, 4.5f, 2.5f},
                 Case{WrapMode::Loop, WrapMode::Clamp, -0.5f, 7.5f}}) {
    // The curve climbs 5 per second. Loop takes 6.5 to 0.5 and so 2.5, and before the keys -0.5 to
    // 1.5 and so 7.5. PingPong runs the second pass backwards, so 2.5 reads as 1.5 and gives 7.5,
    // while 4.5 is in a forward pass again at 0.5.
    AnimationCurve curve = AnimationCurve::linear(0, 0, 2, 10);
    curve.preWrapMode = c.pre;
    curve.postWrapMode = c.post;
    EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-4f) << "t = " << c.time;
  }
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndSmoothTangentsFollowNeighbours) {
  AnimationCurve curve;
  curve.addKey(2, 4);
  // The return value is the index the key landed on, here in front of the key at time 2.
  EXPECT_EQ(curve.addKey(0, 0), 0);
  curve.addKey(1, 1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f);
  curve.smoothTangents();
  EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 2.0f);  // (4 - 0) / (2 - 0)
  // An end key has one neighbour, so its slope is that segment's own: (1 - 0) / (1 - 0).
  EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 1.0f);
}
