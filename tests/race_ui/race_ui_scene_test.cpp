// The race interface as the game scene builds it: keys a desktop player uses in
// every control mode, the back key's walk, the displays of the mode the race
// plays, the HUD across a restart, and pictures of the HUD and the pause panel.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/police_hud.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

// Loads the real game scene in a chosen mode and keeps pointers to the profile, HUD and controls.
// They belong to the loaded scene, so startRace fetches them again each time it is called.
class RaceUiSceneTest : public testing_support::EngineFixture {
 protected:
  // Can be called more than once in a test, as the mode test does; wrap it in
  // ASSERT_NO_FATAL_FAILURE, since its own ASSERTs return from this function alone.
  void startRace(GameMode mode, LaneType lane = LaneType::Oneway) {
    GameRoot::currentGameType = mode;
    GameRoot::currentLevelType = MapType::Village;
    GameRoot::currentWeatherType = WeatherType::Day;
    GameRoot::currentLaneType = lane;
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    profile = PlayerProfile::instance();
    ASSERT_NE(profile, nullptr);
    // Turned off between the load and the first step, so the controls tutorial doesn't take the
    // keys or slow the race in these tests.
    profile->setShouldDisplayTutorialForControls(false);
    step();
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    hud = RaceHud::instance;
    controls = RaceControls::instance;
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(controls, nullptr);
  }
  void tap(Key k) { testing_support::UiDriver(*app).tapKey(k); }
  void click(const std::string& path) { testing_support::UiDriver(*app).clickPath(path); }
  PlayerProfile* profile = nullptr;
  RaceHud* hud = nullptr;
  RaceControls* controls = nullptr;
};

// Pictures go to the temporary folder, never into the source tree.
std::string pngPath(const std::string& name) { return testing_support::picturePath("redline-race-ui", name); }

// The weights add up to 1, so a grey of 0.3 gives 0.3 and white gives 1. Green weighs most: pure
// green comes to 0.59, pure blue to 0.11.
float luminance(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Runs the same keys through the four control modes in one race, switching the mode through the
// profile. No step follows the switch, so the controls must take the new layout at once.
TEST_F(RaceUiSceneTest, KeyboardSteersPedalsAndPressesTheButtonsInEveryMode) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  int lifts = 0, nitros = 0, brakes = 0;
  // The subscriptions are kept in locals declared after the counters they write to, so they are
  // destroyed before them.
  auto s1 = RaceControls::frontLiftPressed.subscribe([&] { ++lifts; });
  auto s2 = RaceControls::nitroPressed.subscribe([&] { ++nitros; });
  auto s3 = RaceControls::brakeButtonPressed.subscribe([&] { ++brakes; });
  struct Case { ControlMode mode; bool brakeEvent; };
  for (Case c : {Case{ControlMode::GYRO, true}, Case{ControlMode::STEERING_WHEEL, true},
                 Case{ControlMode::BUTTONS, true}, Case{ControlMode::JOYSTICK, false}}) {
    SCOPED_TRACE(enumName(c.mode));
    profile->setControlMode(c.mode);
    ASSERT_EQ(controls->controlMode, c.mode);
    ASSERT_NE(controls->currentMapping, nullptr);
    EXPECT_TRUE(controls->currentMapping->rootGO->activeSelf());
    // The subscriptions span the whole loop, so the counts start over for each mode.
    lifts = nitros = brakes = 0;

    // Negative is left. The key gets 30 steps to bring the angle past -0.9, and 60 steps after its
    // release to come back within 0.05 of straight.
    Input::setKey(Key::LeftArrow, true);
    step(30);
    EXPECT_LT(RaceControls::steeringAngle, -0.9f);
    Input::setKey(Key::LeftArrow, false);
    step(60);
    EXPECT_NEAR(RaceControls::steeringAngle, 0, 0.05f) << "straight again once let go";

    Input::setKey(Key::UpArrow, true);
    step();
    EXPECT_TRUE(RaceControls::isGasPressed);
    Input::setKey(Key::UpArrow, false);
    step();
    EXPECT_FALSE(RaceControls::isGasPressed);
    Input::setKey(Key::DownArrow, true);
    step();
    EXPECT_TRUE(RaceControls::isBrakePressed);
    Input::setKey(Key::DownArrow, false);
    step();
    EXPECT_FALSE(RaceControls::isBrakePressed);
    // The pressed state is the same in the four modes; the pedal's event is what differs, and the
    // joystick doesn't raise it.
    EXPECT_EQ(brakes, c.brakeEvent ? 1 : 0) << "the joystick's brake key is not the brake pedal";

    tap(Key::Space);
    tap(Key::LeftShift);
    EXPECT_EQ(lifts, 1);
    EXPECT_EQ(nitros, 1);
    // The expected view is worked out from the one before, as the view carries over from one mode
    // to the next.
    const CameraMode before = profile->cameraMode();
    tap(Key::C);
    EXPECT_EQ(profile->cameraMode(), RaceControls::nextCameraMode(before));
  }
}

TEST_F(RaceUiSceneTest, BackKeyPausesResumesAndServesAnOpenTutorialFirst) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  int tutorialCloses = 0;
  bool tutorialOpen = true;
  // The overlay's two hooks are replaced by fakes. Closing also clears `tutorialOpen`, so the
  // first Escape goes to the tutorial and the second reaches the pause.
  RaceControls::tutorialIsOpen = [&] { return tutorialOpen; };
  RaceControls::closeActiveTutorial = [&] { ++tutorialCloses; tutorialOpen = false; };
  tap(Key::Escape);
  EXPECT_EQ(tutorialCloses, 1);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::INGAME) << "the tutorial takes the key";

  tap(Key::Escape);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
  EXPECT_TRUE(RaceStatsPanel::isOpen);
  EXPECT_FALSE(RaceControls::pauseButtonShown());
  // The panel closes at once, but the race goes on only after a countdown, hence the wait of up to
  // 120 steps.
  tap(Key::Escape);
  EXPECT_FALSE(RaceStatsPanel::isOpen);
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 120));
  EXPECT_TRUE(RaceControls::pauseButtonShown()) << "the countdown's go shows the pause button again";

  // The same walk with the mouse on the on-screen buttons.
  click("RaceUI/controls/pauseButton");
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
  click("RaceUI/statsPanel/container/box/buttons/resume");
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 120));
  const CameraMode view = profile->cameraMode();
  click("RaceUI/controls/cameraButton");
  EXPECT_EQ(profile->cameraMode(), RaceControls::nextCameraMode(view));

  // The status is set by hand to spare a real crash. The race is still INGAME at this point, so
  // the bike's state alone must stop the pause.
  RaceSession::carController->carStatus = BikeStatus::CRASHED;
  tap(Key::Escape);
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::INGAME) << "no pause of a crashed bike";
}

// The held-input flags are static and outlive a scene, so they are set before each load and must
// be gone after it. Police comes first, so a police display left on would show up in the free ride
// that follows.
TEST_F(RaceUiSceneTest, EachRaceSceneStartsWithNothingHeldAndTheDisplaysOfItsMode) {
  struct Case { GameMode mode; bool police, mission; };
  for (Case c : {Case{GameMode::Police, true, false}, Case{GameMode::FreeRide, false, false},
                 Case{GameMode::Missions, false, true}}) {
    SCOPED_TRACE(enumName(c.mode));
    // What a race left held when its scene unloaded (a wheel still touched).
    RaceControls::isSteerPressed = RaceControls::isSteerLeftPressed = RaceControls::isBrakePressed = true;
    RaceControls::steeringAngle = RaceControls::steeringTemp = 0.7f;
    ASSERT_NO_FATAL_FAILURE(startRace(c.mode));
    step();
    EXPECT_FALSE(RaceControls::isSteerPressed || RaceControls::isSteerLeftPressed || RaceControls::isBrakePressed);
    EXPECT_EQ(RaceControls::steeringAngle, 0);
    EXPECT_EQ(RaceControls::steeringTemp, 0);
    ASSERT_NE(PoliceHud::instance, nullptr);
    ASSERT_NE(MissionHudBar::instance, nullptr);
    EXPECT_EQ(PoliceHud::instance->policeContainer->activeSelf(), c.police);
    EXPECT_EQ(PoliceHud::instance->enabled(), c.police);
    // The Missions mode alone is not enough for the bar: without a catalogue or a current mission
    // it is expected to stay hidden.
    bool hasMission = MissionCatalog::instance() && MissionCatalog::instance()->GetCurrentMission();
    EXPECT_EQ(MissionHudBar::instance->missionsContainer->activeSelf(), c.mission && hasMission);
  }
}

// Goes through 16 combinations: nitro or none, four control modes, two throttle modes.
TEST_F(RaceUiSceneTest, NitroAndLiftButtonsOnlyForABikeWithNitroInEveryLayout) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  auto& bikes = GameRoot::instance()->cars;
  ASSERT_FALSE(bikes.empty());
  for (float nitro : {0.0f, 4.0f}) {
    // Written to the whole list, so it doesn't matter which bike is selected. The loop needs the
    // reference, or it would change copies.
    for (auto& b : bikes) b.nitro = nitro;
    for (ControlMode mode : {ControlMode::GYRO, ControlMode::STEERING_WHEEL, ControlMode::BUTTONS, ControlMode::JOYSTICK}) {
      for (AccelerationMode accel : {AccelerationMode::MANUEL, AccelerationMode::AUTO}) {
        profile->setControlMode(mode);
        profile->setAccelerationMode(accel);
        SCOPED_TRACE(testing::Message() << enumName(mode) << " " << enumName(accel) << " nitro " << nitro);
        ASSERT_NE(controls->currentMapping, nullptr);
        EXPECT_EQ(controls->currentMapping->controlMode, mode);
        EXPECT_EQ(controls->currentMapping->accelerationMode, accel);
        EXPECT_EQ(controls->nitroButtonGO->activeSelf(), nitro > 0);
        EXPECT_EQ(controls->frontLiftButtonGO->activeSelf(), nitro > 0);
        // The joystick has no gas pedal even with the manual throttle.
        EXPECT_EQ(controls->currentMapping->gasSprite != nullptr, accel == AccelerationMode::MANUEL && mode != ControlMode::JOYSTICK)
            << "a gas pedal only where the player holds the throttle on screen";
      }
    }
  }
}

// Follows the labels through a change of unit and then a restart, with the limited refresh
// switched on, so that a figure left over from before would be seen.
TEST_F(RaceUiSceneTest, BuiltHudLabelsUnitsAndShowsTheNewRunAtOnceAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  EXPECT_EQ(hud->speedUnitLabel->text(), "kmh");
  EXPECT_EQ(hud->distanceUnitLabel->text(), "KM");
  hud->isUIUpdatesLimited = true;
  auto* bike = RaceSession::carController;
  bike->currentSpeed = 100;
  bike->setEnabled(false);  // holds the speed still
  // Under the limited refresh a label may lag behind its value, so each change gets 13 steps
  // before it is read.
  step(13);
  EXPECT_EQ(hud->speedValueLabel->text(), "100");
  profile->setSpeedUnitKMH(false);
  step(13);
  EXPECT_EQ(hud->speedUnitLabel->text(), "mph");
  EXPECT_EQ(hud->distanceUnitLabel->text(), "MI");
  // The bike is still disabled at a speed of 100, so the change from 100 to 63 comes from the unit
  // alone.
  EXPECT_EQ(hud->speedValueLabel->text(), "63");
  bike->setEnabled(true);

  RaceSession::selfScore = 5000;
  step(13);
  // The first two digits are enough, because the bike is riding again and the score may have
  // grown: 5000 and 5099 both pass.
  ASSERT_EQ(hud->scoreValueLabel->text().substr(0, 2), "50");
  RaceHud::currentNearPassIndex = 1000;  // a ring index a longer ring left behind
  controls->restartClicked();
  ASSERT_EQ(RaceSession::gameStatus(), GameStatus::STARTING);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f) << "the countdown holds game time";
  // Two steps are far fewer than the 13 allowed elsewhere, and game time stands still, so the zero
  // must come from a refresh made for the restart, not from the regular one.
  step(2);
  EXPECT_EQ(hud->scoreValueLabel->text(), "0") << "the restarted run, not the last one's score";
  // An index of 1000 lies beyond `nearPassTexts`. It has to be brought back into the ring before
  // it picks a text, or the read would run off the end.
  hud->playNearMissAnimation(1.0f, 100);
  EXPECT_GE(RaceHud::currentNearPassIndex, 0);
  EXPECT_LT(RaceHud::currentNearPassIndex, static_cast<int>(hud->nearPassTexts.size()));
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 120));
  RaceSession::selfScore = 70;
  step(13);
  EXPECT_EQ(hud->scoreValueLabel->text(), "70") << "the limited refresh runs on after go";
}

// The HUD mid-race and the pause panel, drawn off-screen at the reference size.
TEST_F(RaceUiSceneTest, HudAndPausePanelDrawReadably) {
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide, LaneType::Twoway));
  // Score, multiplier and times are planted directly, which fills the displays without a long
  // ride. The near pass is dated to the current race clock so that it counts as just made.
  RaceSession::selfScore = 12345;
  RaceSession::selfScoreMultiplier = 3;
  RaceSession::lastSelfNearPassTime = RaceSession::gameClock();
  RaceSession::currentHighSpeedDuration = 2.5f;
  step(40);  // past the fading "go"
  hud->playNearMissAnimation(1.0f, 200);
  // Six steps in, the near miss text is caught while it is being played.
  step(6);
  // The pixel positions below hold for this size and must be measured again if it or the HUD
  // layout changes.
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  ASSERT_NE(device, nullptr);
  engine::RenderPipeline::draw(*device);
  EXPECT_TRUE(device->savePng(pngPath("race_hud.png")));

  // Pause button (top left): a light bar of the pause sign on a dark button.
  EXPECT_GT(luminance(device->pixel(44, 48)), 0.8f);
  EXPECT_LT(luminance(device->pixel(24, 48)), 0.2f);
  // Camera button beside it: a light camera body around a dark lens.
  EXPECT_GT(luminance(device->pixel(114, 52)), 0.8f);
  EXPECT_LT(luminance(device->pixel(126, 51)), 0.3f);
  // The score block moved aside for the green multiplier badge.
  engine::Color badge = device->pixel(1250, 28);
  // Colour channels are compared here because brightness can't tell green from grey: a white badge
  // would pass the first check but fail the one on blue.
  EXPECT_GT(badge.g, 0.6f);
  EXPECT_LT(badge.b, 0.2f);
  EXPECT_LT(luminance(device->pixel(990, 70)), 0.3f) << "dark score block under white figures";

  controls->pauseClicked();
  ASSERT_TRUE(RaceStatsPanel::isOpen);
  // One step lets the panel take its place before it is drawn; the same device is used again for
  // the second picture.
  step();
  engine::RenderPipeline::draw(*device);
  EXPECT_TRUE(device->savePng(pngPath("race_paused.png")));
  engine::Color resume = device->pixel(470, 497);
  // The lead of green over red tests the hue, so a white or grey button fails however bright it
  // is.
  EXPECT_GT(resume.g, resume.r + 0.2f) << "green resume button";
  EXPECT_LT(luminance(device->pixel(375, 455)), 0.2f) << "dark panel";
  // The same point was above 0.8 before the pause, on the light bar of the pause sign.
  EXPECT_LT(luminance(device->pixel(44, 48)), 0.5f) << "no pause button over the pause";
}

// The broken glass of a crash in the view from the bike: haze and cracks about
// the point of impact, fading out inside its half, with no edge down the middle.
TEST_F(RaceUiSceneTest, BrokenGlassLeavesNoSeamDownTheMiddleOfTheScreen) {
  // The glass belongs to the view from the bike, so the camera is set to HOOD, and a step is taken
  // before the glass is shown.
  ASSERT_NO_FATAL_FAILURE(startRace(GameMode::FreeRide));
  profile->setQualityLevel(2);
  profile->setCameraMode(CameraMode::HOOD);
  step();
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  ASSERT_NE(device, nullptr);
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    hud->displayBrokenGlass(left);
    step();
    // A flat grey with just the interface drawn over it leaves the 3D scene out of the
    // measurement. The grey has a luminance of 0.3, so the 0.4 asked for at the impact means the
    // glass brightens it by more than a tenth.
    device->clear(engine::Color(0.3f, 0.3f, 0.3f));
    engine::UiRenderer::draw(*device);
    if (left) {
      EXPECT_TRUE(device->savePng(pngPath("broken_glass.png")));
    }
    // The two points mirror each other on the 1280 wide picture: 1280 - 224 = 1056.
    const int impactX = left ? 224 : 1056;
    EXPECT_GT(luminance(device->pixel(impactX, 324)), 0.4f) << "the glass shows where it broke";
    // Columns 636 and 644 lie 4 pixels to either side of the middle at 640. If the glass stopped
    // short at its half, one side would be hazy and the other plain, and the two would differ by
    // more than 0.01.
    for (int y : {150, 250, 400, 550})
      EXPECT_NEAR(luminance(device->pixel(636, y)), luminance(device->pixel(644, y)), 0.01f) << "row " << y;
  }
}

}  // namespace
}  // namespace game
