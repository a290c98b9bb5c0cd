/*
 * Checks vector, angle, transform, time, random and calendar helpers against results worked out by
 * hand. The plain TEST cases call static functions directly, while the TransformTest cases run on
 * the engine fixture, which gives them game objects and a step() that advances frames. The time
 * scale, the random seed and the fixed clock are shared static state, so a case sets what it
 * depends on before it reads a result.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
using TransformTest = testing_support::EngineFixture;
}  // namespace

TEST(MathTest, EulerRoundTripsAndRotatesAsExpected) {
  struct Case { Vector3 euler; Vector3 input, expected; };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{30, 45, 10}, {0, 0, 0}, {0, 0, 0}},
  };
  // The fourth row rotates a zero vector, which stays zero under any rotation, so it tests only
  // the round trip of three mixed angles. The others turn one axis by 90 degrees and fix the
  // signs: positive yaw takes +z to +x, positive pitch takes +z to -y.
  for (const auto& c : cases) {
    Quaternion q = Quaternion::euler(c.euler);
    expectNear(q * c.input, c.expected);
    expectNear(q.eulerAngles(), c.euler, 0.01f);
  }
  // A negative angle comes back wrapped: -90 is read as 270, so Euler angles can't be compared
  // with the input sign kept.
  expectNear(Quaternion::euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 0.01f);
}

TEST(MathTest, LookRotationPointsForwardAtTarget) {
  // A rotation keeps the unit length of forward(), so only a normalized direction can match the
  // result.
  Vector3 dir = Vector3{3, 1, -2}.normalized();
  expectNear(Quaternion::lookRotation(dir) * Vector3::forward(), dir);
}

TEST(MathTest, ScalarHelpers) {
  // The short way across the wrap from 350 to 10 is +20, not -340.
  EXPECT_FLOAT_EQ(mathf::deltaAngle(350, 10), 20);
  // Negative input wraps upward, where a plain fmod would return -1.
  EXPECT_FLOAT_EQ(mathf::repeat(-1, 5), 4);
  EXPECT_FLOAT_EQ(mathf::moveTowards(0, 10, 3), 3);
  // The step stops at the target: 9 + 3 would be 12 but the result is 10.
  EXPECT_FLOAT_EQ(mathf::moveTowards(9, 10, 3), 10);
  // The fraction is clamped to 1, so 2 gives the end value 10 and not 20.
  EXPECT_FLOAT_EQ(mathf::lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(mathf::inverseLerp(10, 20, 15), 0.5f);
  Color c;
  EXPECT_TRUE(Color::parseHex("#FF8000", c));
  EXPECT_EQ(c.toHex(), "FF8000");
  EXPECT_FALSE(Color::parseHex("#GG0000", c));
}

TEST_F(TransformTest, WorldValuesThroughParentsAndReparentingKeepsWorldOrLocal) {
  auto* parent = GameObject::create("p");
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalEulerAngles({0, 90, 0});
  parent->transform().setLocalScale({2, 2, 2});
  auto* child = GameObject::create("c", parent);
  child->transform().setLocalPosition({0, 0, 1});
  // Scale is applied first, then rotation, then translation: (0,0,1) doubles to (0,0,2), the 90
  // degree yaw turns it to (2,0,0), and the parent's offset makes (12,0,0).
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().forward(), {1, 0, 0});

  // With true the world pose is kept, so the local scale has to take over the parent's factor of
  // 2.
  child->setParent(nullptr, true);
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().localScale(), {2, 2, 2});

  auto* other = GameObject::create("o", parent);
  other->transform().setLocalPosition({0, 0, 1});
  // With false the local values are kept, so the world position jumps from (12,0,0) to (0,0,1).
  other->setParent(nullptr, false);
  expectNear(other->transform().position(), {0, 0, 1});

  child->setParent(parent, true);
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().localPosition(), {0, 0, 1});
  // The inverse undoes the same chain backwards: (2,0,0) after the offset, (0,0,2) after the yaw,
  // (0,0,1) after the scale.
  expectNear(parent->transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, TimeAdvancesScaledAndUnscaledWithACapOnOneFrame) {
  Time::setTimeScale(0.5f);
  // Sixty frames of 1/60 s make one unscaled second and half a scaled one.
  step(60);
  EXPECT_NEAR(Time::time(), 0.5, 1e-9);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
  Time::setMaximumDeltaTime(0.1f);
  // The cap holds the unscaled delta too, not just the scaled one.
  Time::beginFrame(5.0, 0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST(RandomTest, RangesAndSeeding) {
  Random::seed(42);
  int first = Random::range(0, 1000);
  Random::seed(42);
  EXPECT_EQ(Random::range(0, 1000), first);
  // Shows that 2, the highest allowed value, really turns up; missing it in 2000 even draws is
  // practically impossible.
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "integer ranges exclude the top";
    float f = Random::range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawTop);
  EXPECT_EQ(Random::range(5, 5), 5);
}

TEST(ClockTest, FixedClockAndCalendarArithmetic) {
  Clock::setFixed(1767225600, 3600);  // 2026-01-01T00:00:00Z, local UTC+1
  EXPECT_EQ(Clock::nowUtc(), (DateTime{2026, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Clock::nowLocal(), (DateTime{2026, 1, 1, 1, 0, 0}));
  // Days count from Sunday as 0.
  EXPECT_EQ(Clock::nowUtc().dayOfWeek(), 4);  // a Thursday
  EXPECT_EQ((DateTime{2024, 2, 28}).addDays(1), (DateTime{2024, 2, 29}));
  // Seconds before 1970 are negative, and both directions must agree on them.
  EXPECT_EQ((DateTime{1969, 12, 31, 23, 59, 59}).toUnix(), -1);
  EXPECT_EQ(DateTime::fromUnix(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
  Clock::advance(86400);
  EXPECT_EQ(Clock::today(), (DateTime{2026, 1, 2}));
  int32_t ticks = -1;
  Clock::setFixed(1767225600, 0, 5200000);
  EXPECT_EQ(Clock::nowUnix(ticks), 1767225600);
  EXPECT_EQ(ticks, 5200000);
  // The clock is static, so a fixed time would otherwise carry over into later tests.
  Clock::useSystem();
  EXPECT_EQ((DateTime{2018, 1, 1}).dayNumber(), 17532);
  // Days must round down: 23:00 on this date is -3600 s, which plain integer division by 86400
  // would turn into day 0.
  EXPECT_EQ((DateTime{1969, 12, 31, 23}).dayNumber(), -1);
}

TEST(ClockTest, OnlyRealDatesAndTimesAreValid) {
  for (const DateTime& d : {DateTime{2024, 2, 29}, DateTime{2000, 2, 29}, DateTime{9999, 12, 31, 23, 59, 59},
                            DateTime{1, 1, 1}})
    EXPECT_TRUE(d.valid()) << d.year << "-" << d.month << "-" << d.day;
  // Each row breaks one rule. 1900 is divisible by 100 but not by 400, so it has no 29 February,
  // unlike 2000 above.
  for (const DateTime& d : {DateTime{2023, 2, 29}, DateTime{1900, 2, 29}, DateTime{2024, 2, 30}, DateTime{2024, 4, 31},
                            DateTime{2024, 13, 1}, DateTime{2024, 0, 1}, DateTime{2024, 1, 0}, DateTime{0, 1, 1},
                            DateTime{10000, 1, 1}, DateTime{2024, 1, 1, 24}, DateTime{2024, 1, 1, 0, 60},
                            DateTime{2024, 1, 1, 0, 0, -1}})
    EXPECT_FALSE(d.valid()) << d.year << "-" << d.month << "-" << d.day << " " << d.hour << ":" << d.minute << ":"
                            << d.second;
}
