// The in-race tutorial as a player meets it in a free ride: the controls
// tutorial of a first race and the nitro hint, worked by presses, keys, tilt
// and the back key.
#include "race_ui/race_tutorial_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/analytics_backend.h"
#include "race/race_session.h"
#include "race_ui/race_controls.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

namespace game {
namespace {

using engine::Key;
using engine::Time;

// The folder is made on the way, so a save can't fail for want of it; calling this again when the
// folder is there does no harm.
std::string pngPath(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "redline-race-tutorial";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Runs the real game scene with saved settings chosen per test, and counts what the overlay
// reports: analytics events through the sink, ends of the two tutorials through subscriptions.
// `session` is null until startRace has reached the race itself.
class RaceTutorialTest : public testing_support::EngineFixture {
 protected:
  // The defaults describe a player's first race. A null `bike` and a negative `controlMode` leave
  // those settings unwritten, while `accelerationMode` is stored whatever it is.
  struct Player {
    const char* bike = nullptr;  // the catalogue's first when none
    bool tutorialDone = false;
    bool nitroHint = false;
    int accelerationMode = 0;
    int controlMode = -1;
  };
  // The counters are reset here and not just where they are declared, because the nitro test calls
  // SetUp and TearDown by hand for each route on one fixture object. With gtest's own calls around
  // them, SetUp runs twice in a row at the start and TearDown twice at the end, so both must bear
  // a repeat.
  void SetUp() override {
    EngineFixture::SetUp();
    events.clear();
    tutorialEnds = nitroEnds = 0;
    platform::AnalyticsBackend::setSink([this](const nlohmann::ordered_json& e) { events.push_back(e["event"]); });
  }
  // The sink holds `this`, so it is taken out first: an event sent during the engine's teardown,
  // or by a later test, must not land in this fixture's list.
  void TearDown() override {
    platform::AnalyticsBackend::setSink(nullptr);
    EngineFixture::TearDown();
  }
  // Settings go into the store before the scene loads, so the race is built with them. A failed
  // ASSERT in here leaves just this function, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE; without that a test would go on with a null `session`.
  void startRace(const Player& p) {
    GameRoot::currentGameType = GameMode::FreeRide;
    GameRoot::currentLevelType = MapType::City;
    GameRoot::currentWeatherType = WeatherType::Day;
    if (p.bike) store.setString("lastSelectedCarModel", p.bike);
    // The same state a finished tutorial leaves behind: the controls flag off and the stored step
    // at 5.
    if (p.tutorialDone) {
      store.setInt("tutorialControls", 0);
      store.setInt("tutorialStep", 5);
    }
    if (p.nitroHint) store.setInt("tutorialNitro", 1);
    store.setInt("accelerationMode", p.accelerationMode);
    if (p.controlMode >= 0) store.setInt("controlMode", p.controlMode);
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    // Subscribed after the load but before the first step, so an end raised in the very first
    // frame is still counted.
    RaceTutorialOverlay::tutorialEnded.clear();
    endedSub = RaceTutorialOverlay::tutorialEnded.subscribe([this] { ++tutorialEnds; });
    nitroSub = RaceTutorialOverlay::nitroTutorialEnded.subscribe([this] { ++nitroEnds; });
    step();
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    session = RaceSession::instance();
  }
  static RaceTutorialOverlay* overlay() { return RaceTutorialOverlay::instance; }
  // The spotlight has closed in and the touch area waits for the press.
  bool touchAreaReady() {
    // The overlay is checked for null before its button is read, so waiting is allowed even while
    // no overlay exists; the wait then runs out and returns false.
    return stepUntil([] { return overlay() && overlay()->eventButton->activeSelf(); }, 240);
  }
  // 0 means there is no overlay. The steps run from 1 to 5, so a comparison with a real step fails
  // cleanly instead of reading through null.
  int step_() const { return overlay() ? overlay()->tutorialStep : 0; }
  bool controlsShown() const { return overlay() && overlay()->controlsGO->activeSelf(); }
  // Looked up anew on each call, because the area takes the rectangle of the pedal in the
  // spotlight and moves when the step changes.
  engine::Vector2 touchArea() { return ui().centreOf("Tutorial/eventButton"); }
  testing_support::UiDriver ui() { return testing_support::UiDriver(*app); }
  // Counts repeats too, so a check for 1 also catches an event sent twice.
  int eventCount(const std::string& name) const {
    int n = 0;
    for (auto& e : events) n += e == name;
    return n;
  }
  // Reports a near pass straight to the session, with no traffic needed; this is what brings up
  // the nitro hint.
  void nearPass() { RaceSession::playerMadeNearPass(1, "sedan_arno"); }

  RaceSession* session = nullptr;
  std::vector<std::string> events;
  int tutorialEnds = 0, nitroEnds = 0;
  engine::Subscription endedSub, nitroSub;
};

// The radius goes from 2 to 0.2 and is held at those ends for times outside 0 to 0.6 s. The
// closing is not linear: halfway, a straight line would give 1.1, while the expected 0.7272 equals
// 2 - 1.8 × sin 45°, fast at first and slow towards the end.
TEST(RaceTutorialSpotlight, ClosesInFromAllClearToAFifthOfTheScreenIn0_6Seconds) {
  struct Case {
    float seconds, radius;
  };
  for (const Case& c : {Case{0, 2}, Case{0.3f, 0.7272f}, Case{0.6f, 0.2f}, Case{2, 0.2f}, Case{-1, 2}})
    EXPECT_NEAR(RaceTutorialOverlay::spotlightRadiusAt(c.seconds), c.radius, 1e-4f) << c.seconds;
}

// Needs no scene: Prefs is pointed at a store of the test's own. A value out of range is not
// clamped to the nearest end, so 9 reads 1 and not 5.
TEST(RaceTutorialStoredStep, AStepOutsideOneToFiveReadsOne) {
  engine::MemoryStore store;
  engine::Prefs::use(&store);
  struct Case {
    int stored, read;
  };
  for (const Case& c : {Case{5, 5}, Case{4, 4}, Case{1, 1}, Case{0, 1}, Case{9, 1}, Case{-3, 1}}) {
    store.setInt("tutorialStep", c.stored);
    EXPECT_EQ(RaceTutorialOverlay::storedStep(), c.read) << c.stored;
  }
  // Prefs holds a pointer to the local store, so it must let go before the store is destroyed. The
  // loop uses EXPECT, which doesn't return early, so this line is reached even after a failed
  // case.
  engine::Prefs::use(nullptr);
}

// Walks the whole tutorial, with a different way of passing in each step: a long press, the back
// key, a tilt, the back key again. The checks in between cover the game speed, which is 0.1 at a
// pedal, 0.3 while steering and 1 once the pedal is pressed or the tutorial is over.
TEST_F(RaceTutorialTest, AFirstRaceIsTaughtByPressHoldTiltAndTheBackKey) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(touchAreaReady());
  EXPECT_EQ(step_(), 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f) << "slow motion until the press";
  EXPECT_FALSE(RaceControls::pauseButtonShown());
  // The spotlight is on the gas pedal, and the touch area takes its rectangle.
  auto* gas = RaceControls::getInstance()->currentMapping->gasSprite;
  const auto gasRect = engine::RectTransform::of(gas)->canvasRect();
  EXPECT_EQ(engine::RectTransform::of(overlay()->eventButton)->canvasRect(), gasRect);
  // 0.2 is the final radius of spotlightRadiusAt, so the touch area appears no sooner than the
  // circle has closed.
  EXPECT_FLOAT_EQ(overlay()->maskBackground->materialProperties().getFloat("_Radius"), 0.2f);
  {
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    engine::RenderPipeline::draw(*device);
    EXPECT_TRUE(device->savePng(pngPath("tutorial_step1_gas.png")));
  }

  // Step 1, held for 5 s: the step ends after 3 s and lets the gas go for the controls.
  ui().press(touchArea());
  // The touch area lies over the pedal, so its press has to be handed on to the gas.
  EXPECT_TRUE(RaceControls::isGasPressed);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(controlsShown());
  // At 60 steps a second, 170 steps are about 2.8 s and the 15 after them make about 3.1 s, which
  // puts the end of the hold between the two checks.
  step(170);
  EXPECT_EQ(step_(), 1);
  step(15);
  EXPECT_EQ(step_(), 2);
  EXPECT_FALSE(RaceControls::isGasPressed);
  // The finger stays down well into step 2. Its release belongs to step 1, and if it counted, the
  // brake step would pass without the brake being touched.
  step(120);
  ui().release(touchArea());
  EXPECT_EQ(step_(), 2) << "the late release does nothing";

  // Step 2 by the back key: the brake pressed and let go for the player.
  ASSERT_TRUE(touchAreaReady());
  ui().tapKey(Key::Escape);
  // `isBrakeUsed` stays set after the pedal is let go, so the two checks together show that the
  // brake was really pressed and then released.
  EXPECT_TRUE(RaceSession::isBrakeUsed);
  EXPECT_FALSE(RaceControls::isBrakePressed);
  EXPECT_EQ(step_(), 3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);

  // Step 3 by tilting right, step 4 by the back key.
  engine::Input::setAcceleration({0.2f, 0, -1});
  step();
  EXPECT_EQ(step_(), 4);
  engine::Input::setAcceleration({0, 0, -1});
  step(5);
  EXPECT_EQ(step_(), 4) << "straight ahead is no steering";
  ui().tapKey(Key::Escape);
  EXPECT_EQ(step_(), 5);

  EXPECT_EQ(engine::Prefs::getInt("tutorialStep", 0), 5);
  EXPECT_FALSE(PlayerProfile::instance()->shouldDisplayTutorialForControls());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(RaceTutorialOverlay::isOpen());
  EXPECT_TRUE(RaceControls::pauseButtonShown());
  // A further 60 steps give a second end or a repeated event time to show up before the counts are
  // read.
  step(60);
  EXPECT_EQ(tutorialEnds, 1);
  EXPECT_EQ(eventCount("racingTutorialCompleted"), 1);
  EXPECT_EQ(eventCount("racingTutorialStep3"), 1);
}

// Two holds of 3 s could overlap here. Say the tap falls at 10.0 s and the brake press at 11.0 s:
// a timer left over from the gas would fire at 13.0 s, so at 13.2 s the step must still be 2, and
// by 14.05 s the brake's own hold has ended it.
TEST_F(RaceTutorialTest, TheGasStepsTimerDoesNotEndTheBrakeStepEarly) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(touchAreaReady());
  ui().click(touchArea());
  EXPECT_EQ(step_(), 2) << "a quick tap moves on at once";
  const double tapped = Time::time();
  ASSERT_TRUE(touchAreaReady());
  ui().press(touchArea());
  const double pressed = Time::time();
  // With a gap of 3 s or more the gas timer would have run out before the brake was pressed, and
  // the check below would prove nothing.
  ASSERT_LT(pressed - tapped, 3);
  ASSERT_TRUE(stepUntil([tapped] { return Time::time() >= tapped + 3.2; }));
  EXPECT_EQ(step_(), 2) << "held for " << Time::time() - pressed << " s";
  ASSERT_TRUE(stepUntil([pressed] { return Time::time() >= pressed + 3.05; }));
  EXPECT_EQ(step_(), 3);
}

// Just the first step waits for the touch area. The later keys follow one another directly, so a
// key must count even while the next spotlight is still closing in.
TEST_F(RaceTutorialTest, ThePedalKeysPressTheSpotlightedPedalAndSteeringKeysSteer) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(touchAreaReady());
  ui().tapKey(Key::DownArrow);
  EXPECT_EQ(step_(), 1) << "the brake is not the pedal asked for";
  ui().tapKey(Key::UpArrow);
  EXPECT_EQ(step_(), 2);
  ui().tapKey(Key::DownArrow);
  EXPECT_EQ(step_(), 3);
  ui().tapKey(Key::LeftArrow);
  EXPECT_EQ(step_(), 3) << "left is not right";
  ui().tapKey(Key::RightArrow);
  EXPECT_EQ(step_(), 4);
  ui().tapKey(Key::LeftArrow);
  EXPECT_EQ(step_(), 5);
}

TEST_F(RaceTutorialTest, ALayoutWithoutAPedalPassesItsStep) {
  // Automatic throttle: no gas pedal, so the first step asks for the brake.
  ASSERT_NO_FATAL_FAILURE(startRace({.accelerationMode = 1}));
  // No input is given before this, so step 1 has to pass by itself; the spotlight then goes to the
  // brake of the current layout.
  ASSERT_TRUE(touchAreaReady());
  EXPECT_EQ(step_(), 2);
  auto* brake = RaceControls::getInstance()->currentMapping->brakeSprite;
  EXPECT_EQ(engine::RectTransform::of(overlay()->eventButton)->canvasRect(),
            engine::RectTransform::of(brake)->canvasRect());
}

// Outside its own rectangle the overlay must let touches through. The brake works as in a normal
// race, yet step 1 asks for the gas and doesn't move on.
TEST_F(RaceTutorialTest, ATapBesideTheTouchAreaReachesTheRaceControls) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(touchAreaReady());
  const auto brake = ui().centreOf("RaceUI/controls/layout_gyro_manual/brake");
  ui().press(brake);
  EXPECT_TRUE(RaceControls::isBrakePressed);
  ui().release(brake);
  EXPECT_FALSE(RaceControls::isBrakePressed);
  EXPECT_EQ(step_(), 1);
}

// The danger is a closing spotlight that outlives the restart and puts the new run into slow
// motion. The speed must therefore be 1 at first, and 0.1 only once the new run's own spotlight
// has closed.
TEST_F(RaceTutorialTest, ARestartMidSpotlightLeavesTheRaceAtFullSpeed) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(stepUntil([] { return overlay() && overlay()->maskBackground->gameObject()->activeSelf(); }));
  step(10);  // the circle is still closing in
  session->restartButtonClicked();
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
  step(30);  // past the old spotlight's end, before the new one's
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(step_(), 1);
  EXPECT_TRUE(controlsShown()) << "the tutorial starts over";
  ASSERT_TRUE(touchAreaReady());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

// Pausing sets the game speed to 0, and the resume must bring back the 0.3 of the steering step,
// not the 1 of a normal race.
TEST_F(RaceTutorialTest, AResumeMidStepReturnsToItsSlowMotion) {
  ASSERT_NO_FATAL_FAILURE(startRace({}));
  ASSERT_TRUE(touchAreaReady());
  ui().tapKey(Key::Escape);
  ASSERT_TRUE(touchAreaReady());
  ui().tapKey(Key::Escape);
  ASSERT_EQ(step_(), 3);
  session->pauseButtonClicked();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  session->resumeButtonClicked();
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_EQ(step_(), 3);
}

// Each route needs a hint not yet read, so the engine and its store are set up afresh inside the
// loop.
TEST_F(RaceTutorialTest, TheNitroHintClosesByEveryRouteOnceAndForAll) {
  enum Route { Button, BackKey, NitroKey, TouchArea };
  for (Route route : {Button, BackKey, NitroKey, TouchArea}) {
    SCOPED_TRACE(route);
    SetUp();
    ASSERT_NO_FATAL_FAILURE(startRace({.bike = "honda_cb500f", .tutorialDone = true, .nitroHint = true}));
    // A condition of the test: the chosen bike has to carry nitro.
    ASSERT_GT(RaceSession::nitroTotalTime, 0);
    nearPass();
    ASSERT_TRUE(RaceTutorialOverlay::isOpen());
    ASSERT_TRUE(overlay()->nitroGO->activeSelf());
    EXPECT_FALSE(RaceControls::pauseButtonShown());
    ASSERT_TRUE(touchAreaReady());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    if (route == TouchArea) {
      auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
      ASSERT_NE(device, nullptr);
      engine::RenderPipeline::draw(*device);
      EXPECT_TRUE(device->savePng(pngPath("tutorial_nitro_hint.png")));
    }
    switch (route) {
      case Button: ui().clickPath("Tutorial/nitro/okButton"); break;
      case BackKey: ui().tapKey(Key::Escape); break;
      case NitroKey: ui().tapKey(Key::LeftShift); break;
      case TouchArea: ui().click(touchArea()); break;
    }
    EXPECT_FALSE(overlay()->nitroGO->activeSelf());
    EXPECT_FALSE(RaceTutorialOverlay::isOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(RaceControls::pauseButtonShown()) << "pause is back";
    EXPECT_FALSE(overlay()->maskBackground->gameObject()->activeSelf());
    EXPECT_FALSE(overlay()->eventButton->activeSelf());
    EXPECT_FALSE(RaceSession::willDisplayTutorialForNitro);
    // Left Shift is also the race's nitro key, and the touch area passes its press on, so without
    // a release the bike would go on burning nitro after the hint closed.
    EXPECT_FALSE(RaceSession::isNitroDown) << "a press the hint took is let go";
    EXPECT_FALSE(PlayerProfile::instance()->shouldDisplayTutorialForNitro());
    EXPECT_EQ(nitroEnds, 1);
    // A second near pass is the same trigger that opened the hint, so it shows that the hint is
    // spent within this run as well as in the profile.
    nearPass();
    step(60);
    EXPECT_FALSE(overlay()->nitroGO->activeSelf()) << "not shown again";
    EXPECT_EQ(nitroEnds, 1);
    TearDown();
  }
}

// Closing by restart is not reading: the hint goes away, but the flag stays set and no end is
// reported, so the next near pass opens it again.
TEST_F(RaceTutorialTest, AHintARestartCutShortShowsAgainInTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(startRace({.bike = "honda_cb500f", .tutorialDone = true, .nitroHint = true}));
  nearPass();
  ASSERT_TRUE(overlay()->nitroGO->activeSelf());
  session->restartButtonClicked();
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
  EXPECT_FALSE(overlay()->nitroGO->activeSelf());
  EXPECT_TRUE(RaceControls::pauseButtonShown());
  EXPECT_TRUE(RaceSession::willDisplayTutorialForNitro) << "not read, so still due";
  nearPass();
  EXPECT_TRUE(overlay()->nitroGO->activeSelf());
  EXPECT_EQ(nitroEnds, 0);
}

}  // namespace
}  // namespace game
