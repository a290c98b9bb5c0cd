/*
 * Drives tweens with the fixture's fixed steps of 1/60 s and reads the results off the target
 * objects after each batch. A tween starts when its Tweens factory call returns, and its chained
 * setters shape it before the first step. The counters and the last value seen are locals captured
 * by reference, so the expected totals build up through a test and its blocks can't be reordered
 * freely. The easing curves are checked apart from this, as plain functions of progress from 0 to
 * 1.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/easing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using TweenTest = testing_support::EngineFixture;

TEST_F(TweenTest, ARealTimeTweenEndsOnTimeAtTimeScaleZeroWhileAGameTimeOneStandsStill) {
  auto* real = GameObject::create("pauseMenu");
  auto* game = GameObject::create("bike");
  // Zero holds back game time only: the same 60 steps finish the real-time move and leave the
  // other at its start. Setting the scale back to 1 then lets the second tween run its full
  // second.
  Time::setTimeScale(0);
  bool realDone = false;
  Tweens::move(real, {100, 0, 0}, 1.0f).setEase(Ease::Linear).setRealTime().onComplete([&] { realDone = true; });
  Tweens::move(game, {100, 0, 0}, 1.0f).setEase(Ease::Linear);
  step(30);
  EXPECT_NEAR(real->transform().localPosition().x, 50, 1e-3);
  EXPECT_FALSE(realDone);
  step(30);  // 60 steps of 1/60 s
  EXPECT_EQ(real->transform().localPosition().x, 100);
  EXPECT_TRUE(realDone);
  EXPECT_EQ(game->transform().localPosition().x, 0);
  Time::setTimeScale(1);
  step(60);
  EXPECT_EQ(game->transform().localPosition().x, 100);
}

TEST_F(TweenTest, DelayLoopsKillAndDestroyedTargets) {
  auto* a = GameObject::create("a");
  int completions = 0;
  // Yoyo twice: out and back, after a half-second delay.
  Tween yoyo = Tweens::scale(a, {2, 2, 2}, 0.5f).setDelay(0.5f).setLoops(2, LoopType::Yoyo).setEase(Ease::Linear)
                   .onComplete([&] { ++completions; });
  // Each 30 steps are half a second: the delay, then the way out to 2, then the way back to 1. The
  // two loops together report a single completion.
  step(30);
  EXPECT_EQ(a->transform().localScale().x, 1) << "still waiting";
  step(30);
  EXPECT_NEAR(a->transform().localScale().x, 2, 1e-4);
  step(30);
  EXPECT_EQ(a->transform().localScale().x, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(yoyo.active());

  float seen = -1;
  Tween v = Tweens::value(0, 10, 1, [&](float x) { seen = x; }).setEase(Ease::Linear);
  step(6);
  // Six steps bring the value to about 1 of 10. A plain kill neither jumps to the end nor calls
  // onComplete, so the count stays at 1.
  v.kill();
  float stopped = seen;
  step(10);
  EXPECT_EQ(seen, stopped) << "killed where it was";
  Tween w = Tweens::value(0, 10, 1, [&](float x) { seen = x; }).onComplete([&] { ++completions; });
  // Passing true finishes the tween on the spot: the setter gets 10 and onComplete runs with no
  // step in between.
  w.kill(true);
  EXPECT_EQ(seen, 10);
  EXPECT_EQ(completions, 2);

  auto* b = GameObject::create("b");
  Tween gone = Tweens::rotate(b, {0, 0, 90}, 1).onComplete([&] { ++completions; });
  GameObject::destroy(b);
  // 90 steps outlast the one-second rotation, so a completion would have shown by now. Losing the
  // target ends the tween silently.
  step(90);
  EXPECT_FALSE(gone.active());
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, UiObjectsMoveTheirAnchoredPositionAndFadeTheirGroup) {
  auto* go = GameObject::create("toast");
  auto* rt = RectTransform::of(go);
  auto* group = go->addComponent<CanvasGroup>();
  Tweens::move(go, {0, 120, 0}, 0.5f);
  Tweens::fade(go, 0, 0.5f);
  step(30);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 120);
  // The move goes to the anchored position instead of the local one, which must stay untouched.
  EXPECT_EQ(go->transform().localPosition().y, 0);
  EXPECT_EQ(group->alpha, 0);
}

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  // Walks the enum by number, so it relies on contiguous values; an ease placed after InOutElastic
  // would not be covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Easing::evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
    EXPECT_NEAR(Easing::evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
  }
  // Worked by hand at t = 0.5: InQuad is 0.5 squared, OutQuad its mirror 1 - 0.25, InSine 1 - cos
  // 45° or about 0.293.
  const std::pair<Ease, float> halfway[] = {
      {Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f}, {Ease::InOutQuad, 0.5f}, {Ease::InOutCirc, 0.5f},
      {Ease::InSine, 1 - std::sqrt(0.5f)}, {Ease::InCirc, 1 - std::sqrt(0.75f)},
  };
  for (auto [ease, expected] : halfway) EXPECT_NEAR(Easing::evaluate(ease, 0.5f), expected, 1e-5) << static_cast<int>(ease);
  EXPECT_LT(Easing::evaluate(Ease::InBack, 0.3f), 0) << "back pulls back first";
  EXPECT_GT(Easing::evaluate(Ease::OutBack, 0.7f), 1) << "and overshoots at the end";
  EXPECT_GT(Easing::evaluate(Ease::OutElastic, 0.15f), 1);
}
