/*
 * Plays clips on a game object and checks which events fire and which properties move. Most tests
 * build a clip, hand it to makePlayer and push time forward by calling advance themselves, so step
 * sizes are exact; the last one lets the engine's frames do it. Event names collect in a list that
 * the fixture owns, and the tests compare that list with the expected order.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
// The subscriptions are declared after the list their handlers write to, so they are destroyed
// before it and no handler can reach a dead list.
class AnimationTest : public testing_support::EngineFixture {
 protected:
  Animation* makePlayer(std::shared_ptr<AnimationClip> clip) {
    auto* go = GameObject::create("animated");
    auto* anim = go->addComponent<Animation>();
    anim->addClip(std::move(clip));
    // Keeping the subscription in the fixture lets the handler outlive this call; a dropped one
    // would unsubscribe at once.
    subs += anim->onEvent.subscribe([this](const std::string& name) { fired.push_back(name); });
    return anim;
  }
  std::vector<std::string> fired;
  SubscriptionSet subs;
};

// Events go in out of time order, and two share 0.5, so the expected order start, b, c, end shows
// both sorting by time and ties kept in the order of adding.
std::shared_ptr<AnimationClip> eventClip(ClipWrapMode mode) {
  auto clip = std::make_shared<AnimationClip>("clip");
  clip->wrapMode = mode;
  clip->setLength(1.0f);
  clip->addEvent(0.5f, "b");
  clip->addEvent(0.0f, "start");
  clip->addEvent(0.5f, "c");
  clip->addEvent(1.0f, "end");
  return clip;
}
}  // namespace

TEST_F(AnimationTest, OnceClipFiresEachEventOnceWhateverTheStep) {
  // The steps range from a hundredth of the clip to five times its length, so an event may fall on
  // a step's edge, inside it, or together with the others in one step.
  for (float stepSize : {0.01f, 0.25f, 0.3f, 0.5f, 5.0f}) {
    SCOPED_TRACE(stepSize);
    fired.clear();
    auto* anim = makePlayer(eventClip(ClipWrapMode::Once));
    anim->play("clip");
    // The limit of 200 ends the loop even if the clip never stops; the smallest step needs about
    // 100.
    for (int i = 0; i < 200 && anim->isPlaying(); ++i) anim->advance(stepSize);
    EXPECT_FALSE(anim->isPlaying());
    // One more step after the end must not fire "end" again.
    anim->advance(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "b", "c", "end"}));
  }
}

TEST_F(AnimationTest, LoopingClipFiresOncePerCycleAlsoWhenAStepSkipsCycles) {
  auto clip = std::make_shared<AnimationClip>("spin");
  clip->wrapMode = ClipWrapMode::Loop;
  clip->setLength(1.0f);
  clip->addEvent(0.5f, "half");
  auto* anim = makePlayer(clip);
  anim->play("spin", 0.2f);
  anim->advance(0.7f);  // 0.2 -> 0.9
  EXPECT_EQ(fired.size(), 1u);
  anim->advance(2.2f);  // 0.9 -> 3.1: passes 1.5 and 2.5
  EXPECT_EQ(fired.size(), 3u);
  // The next "half" is due at 3.5, so this step passes none.
  anim->advance(0.3f);  // 3.1 -> 3.4
  EXPECT_EQ(fired.size(), 3u);
}

// One step of 2.0 covers the whole clip. Stopping at "b" must also hold back "c", though it is due
// at the same time, as well as "end".
TEST_F(AnimationTest, HandlerThatStopsThePlayEndsTheRestOfTheFrame) {
  auto* anim = makePlayer(eventClip(ClipWrapMode::Once));
  auto stopper = anim->onEvent.subscribe([&](const std::string& n) {
    if (n == "b") anim->stop();
  });
  anim->play("clip");
  anim->advance(2.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "b"}));
}

TEST_F(AnimationTest, TracksDriveChildTransformsAndTheRendererColourFromTheStartTime) {
  auto clip = std::make_shared<AnimationClip>("open");
  clip->setCurve("door", AnimatedProperty::PositionX, AnimationCurve::linear(0, 0, 2, 4));
  clip->setCurve("door", AnimatedProperty::RotationY, AnimationCurve::linear(0, 0, 2, 90));
  // The empty path addresses the player's own object, and "door" its child of that name.
  clip->setCurve("", AnimatedProperty::ColorG, AnimationCurve::linear(0, 0, 2, 1));
  clip->setCurve("", AnimatedProperty::Alpha, AnimationCurve::linear(0, 1, 2, 0));
  auto shared = std::make_shared<Material>("paint", Color::red());
  auto* anim = makePlayer(clip);
  auto* renderer = anim->gameObject()->addComponent<MeshRenderer>(Mesh::box(), shared);
  auto* door = GameObject::create("door", anim->gameObject());
  door->transform().setLocalPosition({0, 3, 0});

  ASSERT_TRUE(anim->play("open", 0.5f, 2.0f));
  // Time 1.0 is the middle of the two-second curves, so x is 2, the angle 45, and green and alpha
  // are both 0.5.
  anim->advance(0.25f);  // 0.5 + 0.25 * 2 = 1.0
  EXPECT_FLOAT_EQ(anim->time(), 1.0f);
  EXPECT_NEAR(door->transform().localPosition().x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(door->transform().localPosition().y, 3.0f) << "untracked axes keep their value";
  EXPECT_NEAR(door->transform().localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(renderer->drawMaterial().color().g, 0.5f, 1e-4f);
  EXPECT_NEAR(renderer->drawMaterial().getFloat("_Alpha"), 0.5f, 1e-4f);
  EXPECT_EQ(shared->color(), Color::red()) << "the shared material stays as it was";
  // Asking for an unknown clip returns false and leaves the running one playing.
  EXPECT_FALSE(anim->play("missing"));
  EXPECT_TRUE(anim->isPlaying("open"));
}

TEST_F(AnimationTest, UpdateUsesGameTimeUnlessTheClipAsksForRealTime) {
  for (bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled ? "unscaled" : "game time");
    auto clip = std::make_shared<AnimationClip>("clip");
    clip->setLength(10.0f);
    clip->unscaledTime = unscaled;
    auto* anim = makePlayer(clip);
    // Nothing calls play here: naming the default state is enough to start the clip.
    anim->defaultState = "clip";
    step(6);  // started on the first frame, advanced on every frame including it
    EXPECT_NEAR(anim->time(), 6.0f / 60.0f, 1e-4f);
    // Six more frames at scale 0 add nothing to game time but another 0.1 s to real time, so the
    // clip stands at 0.1 or 0.2.
    Time::setTimeScale(0.0f);
    step(6);
    EXPECT_NEAR(anim->time(), unscaled ? 12.0f / 60.0f : 6.0f / 60.0f, 1e-4f);
    // The scale is static and would otherwise stay 0 for the next round.
    Time::setTimeScale(1.0f);
  }
}
