// The intro: the pre-render cache that starts it, the two clips and the back
// key, the fades, and the three ways out to the menu, each taken once.
#include <gtest/gtest.h>

#include <vector>

#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/intro_scenario.h"
#include "menus/intro_skipper.h"
#include "menus/prerender_cache.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/ui_driver.h"

using namespace game;
using engine::GameObject;

namespace {

// There are two ways to get a director: playIntro() loads the built scene, and bareIntro()
// assembles a minimal one by hand. Either way the test steps frames itself, so nothing moves
// between two checks unless a step lies between them.
class IntroTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::setSize(1280, 720);
    registerScenes();
  }
  // At `framesPerSecond`, for the fades' frame counts.
  void frameRate(int framesPerSecond) {
    engine::AppConfig config;
    config.headless = true;
    config.fast = true;
    // The step is in seconds per frame. The 1.0 keeps the division in floating point; 1 / 30 in
    // integers would give a step of zero.
    config.fixedStep = 1.0 / framesPerSecond;
    app = std::make_unique<engine::App>(config, nullptr);
  }
  // ASSERT_NE needs a function returning void, so the director is handed over through the intro
  // field instead of a return value.
  void playIntro() {
    engine::SceneManager::loadSceneNow("scenario");
    intro = IntroScenario::instance();
    ASSERT_NE(intro, nullptr);
  }
  void stepSeconds(double seconds) {
    // Measured in engine time, so the same call fits any frame rate. The 1e-9 absorbs rounding in
    // the summed steps: half a second at 30 frames is 15 steps, and a sum falling a hair short
    // would otherwise run a sixteenth.
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() < until - 1e-9) step();
  }
  // A scene of the director alone: its overlay, and a container for the 3D scene.
  IntroScenario* bareIntro(bool withCache) {
    auto* canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::RectTransform::of(canvas);
    // Created inactive, so that the overlay, the container and the optional cache are in place
    // before setActive(true) brings the director to life.
    auto* go = GameObject::create("IntroScenario", nullptr, false);
    auto* director = go->addComponent<IntroScenario>();
    director->blackScreen = GameObject::create("black", canvas)->addComponent<engine::Image>("square");
    director->sceneContainer = GameObject::create("IntroScene", nullptr, false);
    if (withCache) cache = GameObject::create("PrerenderCache")->addComponent<PrerenderCache>();
    go->setActive(true);
    return director;
  }
  float alpha() { return intro->blackScreen->color().a; }

  // Both stay null until a helper or the test sets them, and alpha() reads through intro.
  // playIntro() does not fill cache, so the built scene's cache is fetched through
  // PrerenderCache::instance().
  IntroScenario* intro = nullptr;
  PrerenderCache* cache = nullptr;
};

TEST_F(IntroTest, TheCacheDrawsTheQueuedVehiclesOneAFrameThenStartsTheRideOnce) {
  // The capture opens before the scene loads, so a start line logged at any point of the run is
  // counted.
  engine::log::Capture log;
  playIntro();
  auto* cacheNow = PrerenderCache::instance();
  ASSERT_NE(cacheNow, nullptr);
  step();
  EXPECT_FALSE(intro->started()) << "the cache goes first";
  // Before the start the clip player may not be assigned yet, so null counts as not playing.
  EXPECT_TRUE(intro->anim == nullptr || !intro->anim->isPlaying());
  ASSERT_TRUE(stepUntil([&] { return intro->started(); }, 10));
  EXPECT_EQ(cacheNow->renderedCount(), 4) << "three police cars and the bike";
  EXPECT_FALSE(cacheNow->gameObject()->activeSelf());
  EXPECT_TRUE(intro->sceneContainer->activeSelf());
  EXPECT_TRUE(intro->anim->isPlaying("scenario_1"));
  // A lower bound, since the clip may already have advanced by the time it is read.
  EXPECT_GE(intro->anim->time(), 10.0f) << "the first clip starts 10 s in";
  EXPECT_TRUE(intro->music->isPlaying());
  EXPECT_FALSE(PlayerProfile::shouldDisplayScenarioVideo()) << "shown once";
  // Five more frames give a second start the chance to show up in the log; the count must remain
  // one.
  step(5);
  EXPECT_EQ(log.count("scenario_1 starts"), 1);
}

TEST_F(IntroTest, BackTwiceCutsToTheEndingOnce) {
  engine::log::Capture log;
  playIntro();
  ASSERT_TRUE(stepUntil([&] { return intro->started(); }, 10));
  testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
  testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
  EXPECT_TRUE(intro->scenarioEnded);
  // The flag is already set when the taps return, but the second clip is looked for 0.3 s later.
  // The further half second would expose a second start caused by the second press.
  stepSeconds(0.3);
  EXPECT_TRUE(intro->anim->isPlaying("scenario_2"));
  stepSeconds(0.5);
  EXPECT_EQ(log.count("scenario_2 starts"), 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "scenario") << "the back key leaves nothing";
}

TEST_F(IntroTest, SkipLoadsTheMenuOnTheNextFrameAndTheOtherWaysOutThenDoNothing) {
  engine::log::Capture log;
  playIntro();
  step(2);
  auto* skipper = GameObject::findObjectOfType<IntroSkipper>();
  ASSERT_NE(skipper, nullptr);
  skipper->Skip();
  // Skip() only requests the load: the old scene is still active here, which leaves room for
  // another way out to fire in the same frame.
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "scenario");
  intro->goToMenu();  // the clip's end in the same frame
  step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
  // Both counts matter: one shows that the second exit was ignored, the other that the menu was
  // not loaded twice.
  EXPECT_EQ(log.count("intro: on to the menu"), 1);
  EXPECT_EQ(log.count("Loading scene \"mainmenu\""), 1);
  EXPECT_FALSE(PlayerProfile::shouldDisplayScenarioVideo());
}

TEST_F(IntroTest, WithoutSkipTheIntroEndsAfterFifteenSeconds) {
  auto* go = GameObject::create("IntroSkipper");
  go->addComponent<IntroSkipper>()->loading = GameObject::create("loading", nullptr, false);
  // The two waits bracket the limit: nothing is pending at 14.9 s, and by 15.1 s the menu is
  // active, including the frame the load itself needs.
  stepSeconds(14.9);
  EXPECT_FALSE(engine::SceneManager::loadPending());
  EXPECT_NE(engine::SceneManager::activeSceneName(), "mainmenu");
  stepSeconds(0.2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
}

TEST_F(IntroTest, AOneSecondFadeAtThirtyFramesASecondTakesThirtyFramesWithinTheOverlaysRange) {
  // This replaces the app, so it comes before any object of the test is created.
  frameRate(30);
  intro = bareIntro(false);
  step();
  ASSERT_TRUE(intro->started()) << "no cache: the director starts the scenario itself";
  intro->hideScreen(1.0f);  // a new fade replaces the one the start ran
  std::vector<float> seen;
  // The value is read before each step, so the clear first frame is recorded too. The cap of 60
  // ends the loop if the fade never reaches black.
  for (int i = 0; i < 60 && (seen.empty() || seen.back() < 1.0f); ++i) {
    seen.push_back(alpha());
    step();
  }
  // Steps of 1/30 read 0, 1/30 and so on up to 1, which makes 31 readings for 30 frames; the
  // tolerance of one covers that and rounding.
  EXPECT_NEAR(static_cast<int>(seen.size()), 30, 1);
  EXPECT_FLOAT_EQ(seen.front(), 0.0f) << "to black starts clear";
  for (size_t i = 1; i < seen.size(); ++i) {
    // If the replaced fade were still running, two writers would pull the value back and forth and
    // a later reading would drop below an earlier one.
    EXPECT_GE(seen[i], seen[i - 1]) << "one fade writes the overlay: frame " << i;
    EXPECT_LE(seen[i], 1.0f);
  }
  EXPECT_FLOAT_EQ(alpha(), 1.0f);

  intro->openScreen(1.0f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "from black starts black";
  int frames = 0;
  while (alpha() > 0 && frames < 60) {
    // Here the step comes before the count, so frames holds the steps taken until the overlay is
    // clear.
    step();
    ++frames;
    EXPECT_GE(alpha(), 0.0f);
  }
  EXPECT_NEAR(frames, 30, 1);
}

TEST_F(IntroTest, AnEmptyQueueStartsTheScenarioAndHidesTheCacheWithoutDrawing) {
  intro = bareIntro(true);
  step();
  EXPECT_TRUE(intro->started());
  EXPECT_TRUE(intro->sceneContainer->activeSelf());
  EXPECT_FALSE(cache->gameObject()->activeSelf());
  // The cache is deactivated, not destroyed, so its counter can still be read.
  EXPECT_EQ(cache->renderedCount(), 0);
}

TEST_F(IntroTest, BothClipsDrawn) {
  playIntro();
  ASSERT_TRUE(stepUntil([&] { return intro->started(); }, 10));
  stepSeconds(6.0);  // clip time 16 s: the camera ahead of the bike, the police behind
  ASSERT_TRUE(testing_support::renderFrame("redline-settings", "intro_scenario_1.png"));
  testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
  stepSeconds(3.5);
  ASSERT_TRUE(intro->anim->isPlaying("scenario_2"));
  ASSERT_TRUE(testing_support::renderFrame("redline-settings", "intro_scenario_2.png"));
}

}  // namespace
