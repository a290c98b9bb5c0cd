// The race controls on their own: steering of each mode, pedals, events, layouts.
#include <gtest/gtest.h>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/race_controls.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Key;

// Drives RaceControls through its fields, press methods and simulated input, then reads the
// outcome from static flags, steering values and events. That state belongs to the class and not
// to one component, so it outlives the controls that wrote it until new controls start. Tilt and
// keys take effect as a frame passes, so step() has to follow a change of input before it is
// checked, while a wheel drag, a touch brake or a press on pause acts at once.
class RaceControlsTest : public testing_support::EngineFixture {
 protected:
  RaceControls* make(ControlMode mode, AccelerationMode accel = AccelerationMode::MANUEL) {
    auto* go = GameObject::create("controls");
    auto* rc = go->addComponent<RaceControls>();
    // Both modes have to be set before the first frame, because the component picks its layout
    // when it starts.
    rc->controlMode = mode;
    rc->accelerationMode = accel;
    step();  // starts: layout selection
    return rc;
  }
};

TEST_F(RaceControlsTest, GyroAtDefaultSensitivityReachesFullLockAtAQuarterG) {
  auto* rc = make(ControlMode::GYRO);
  ASSERT_FLOAT_EQ(rc->sensitivity, 6);
  // The angles checked below fit a target of 3.6 times the tilt: 0.278 gives 1.0008, which is held
  // at 1, and 0.25 gives 0.9.
  Input::setAcceleration({0.278f, 0, -1});
  step();
  // A third of the way each frame at 60 frames per second.
  EXPECT_NEAR(RaceControls::steeringAngle, 1.0f / 3, 1e-4f);
  // Each frame leaves two thirds of the remaining gap, so after about sixty frames the rest is far
  // below the tolerance.
  step(60);
  EXPECT_NEAR(RaceControls::steeringAngle, 1.0f, 1e-4f);
  Input::setAcceleration({0.25f, 0, -1});
  step(60);
  EXPECT_NEAR(RaceControls::steeringAngle, 0.9f, 1e-3f);  // below full lock
}

TEST_F(RaceControlsTest, WheelDragClampsAndReleaseReturnsToStraightInATenth) {
  auto* rc = make(ControlMode::STEERING_WHEEL);
  rc->steerPressed(true);
  rc->steerDraggedBy(1280, 1280);  // the full width at sensitivity 6 is 12
  EXPECT_FLOAT_EQ(RaceControls::steeringAngle, 1);
  step(10);
  EXPECT_FLOAT_EQ(RaceControls::steeringAngle, 1) << "held wheel keeps its angle";
  // Written directly, since a held wheel leaves the angle alone; the release then starts from a
  // known half lock.
  RaceControls::steeringAngle = 0.5f;
  rc->steerPressed(false);
  // A tenth of a second is six frames at 60 per second: the wheel is still turned after five and
  // exactly zero on the sixth.
  step(5);
  EXPECT_GT(RaceControls::steeringAngle, 0);
  step(1);
  EXPECT_EQ(RaceControls::steeringAngle, 0);
}

TEST_F(RaceControlsTest, ButtonsLeftWinsAndLettingGoReturnsFiveTimesFaster) {
  make(ControlMode::BUTTONS);
  RaceControls::isSteerLeftPressed = RaceControls::isSteerRightPressed = true;
  int framesOut = 0;
  // Ten frames from 0 to -1 make 0.1 a frame, and two frames back make 0.5. The limit of 100
  // frames turns a value that never arrives into a failed check instead of an endless loop.
  while (RaceControls::steeringTemp > -1 && framesOut < 100) { step(); ++framesOut; }
  EXPECT_EQ(RaceControls::steeringTemp, -1);
  EXPECT_LT(RaceControls::steeringAngle, -0.4f) << "left wins";
  RaceControls::isSteerLeftPressed = RaceControls::isSteerRightPressed = false;
  int framesBack = 0;
  while (RaceControls::steeringTemp < 0 && framesBack < 100) { step(); ++framesBack; }
  EXPECT_EQ(framesOut, 10);
  EXPECT_EQ(framesBack, 2);
}

TEST_F(RaceControlsTest, AutoThrottleComesBackAndJoystickBrakeRaisesNoEvent) {
  struct Case { ControlMode mode; AccelerationMode accel; bool gasAfterRelease; };
  for (Case c : {Case{ControlMode::GYRO, AccelerationMode::AUTO, true},
                 Case{ControlMode::BUTTONS, AccelerationMode::MANUEL, false},
                 Case{ControlMode::JOYSTICK, AccelerationMode::AUTO, true}}) {
    auto* rc = make(c.mode, c.accel);
    rc->gasPressed();
    // With automatic acceleration the next frame takes the gas again after the release; with
    // manual acceleration it stays off.
    rc->gasReleased();
    step();
    EXPECT_EQ(RaceControls::isGasPressed, c.gasAfterRelease) << enumName(c.mode);
    // The old controls go before the next pair is built, as two sets would write the same static
    // flags.
    GameObject::destroy(rc->gameObject());
    step();
  }
  auto* rc = make(ControlMode::JOYSTICK);
  int brakeEvents = 0;
  auto sub = RaceControls::brakeButtonPressed.subscribe([&] { ++brakeEvents; });
  // In joystick mode the key sets the brake flag during the frame without raising the event; a
  // direct call of brakePressed() does raise it.
  Input::setKey(Key::DownArrow, true);
  step();
  EXPECT_TRUE(RaceControls::isBrakePressed);
  EXPECT_EQ(brakeEvents, 0);
  rc->brakePressed();  // a touch pedal in this mode lasts one frame at most
  EXPECT_EQ(brakeEvents, 1);
  Input::setKey(Key::DownArrow, false);
  step();
  EXPECT_FALSE(RaceControls::isBrakePressed);
}

TEST_F(RaceControlsTest, KeyboardBrakeInTouchModesPressesThePedal) {
  make(ControlMode::BUTTONS);
  int pressed = 0, released = 0;
  auto s1 = RaceControls::brakeButtonPressed.subscribe([&] { ++pressed; });
  auto s2 = RaceControls::brakeButtonReleased.subscribe([&] { ++released; });
  Input::setKey(Key::S, true);
  // Holding the key over three frames must still count as one press, so the event belongs to the
  // change and not to the held state.
  step(3);
  EXPECT_TRUE(RaceControls::isBrakePressed);
  Input::setKey(Key::S, false);
  step();
  EXPECT_FALSE(RaceControls::isBrakePressed);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 1);
}

TEST_F(RaceControlsTest, LayoutOfTheModesIsTheOnlyOneShownAndLastMatchWins) {
  auto* go = GameObject::create("controls");
  // Built without make(), because the mappings must be in the list before the first frame chooses
  // among them.
  auto* rc = go->addComponent<RaceControls>();
  rc->controlMode = ControlMode::BUTTONS;
  rc->accelerationMode = AccelerationMode::AUTO;
  std::vector<GameObject*> roots;
  for (auto [mode, accel] : {std::pair{ControlMode::BUTTONS, AccelerationMode::AUTO},
                             std::pair{ControlMode::BUTTONS, AccelerationMode::MANUEL},
                             std::pair{ControlMode::BUTTONS, AccelerationMode::AUTO}}) {
    roots.push_back(GameObject::create("layout", go));
    ControlModeMapping m;
    m.controlMode = mode;
    m.accelerationMode = accel;
    m.rootGO = roots.back();
    // The ids count from 1, so "3" is the last mapping, whose modes equal those of the first.
    m.id = std::to_string(roots.size());
    rc->controlModeMappings.push_back(m);
  }
  RaceControls::isGasPressed = RaceControls::isSteerLeftPressed = true;
  RaceControls::steeringAngle = 0.25f;
  step();
  EXPECT_TRUE(roots[0]->activeSelf());
  // Layouts are shown by their modes, so both matching roots stay active and just the differing
  // one is hidden; currentMapping keeps the later match.
  EXPECT_FALSE(roots[1]->activeSelf());
  EXPECT_TRUE(roots[2]->activeSelf());
  ASSERT_NE(rc->currentMapping, nullptr);
  EXPECT_EQ(rc->currentMapping->id, "3");
  EXPECT_FALSE(RaceControls::isSteerLeftPressed);
}

TEST_F(RaceControlsTest, ANewRaceStartsWithNothingHeld) {
  // Left over as if a race had ended with the wheel held and the brake down; the start of the new
  // controls inside make() has to clear it.
  RaceControls::isSteerPressed = true;
  RaceControls::steeringAngle = 0.7f;
  RaceControls::isBrakePressed = true;
  make(ControlMode::STEERING_WHEEL);
  EXPECT_FALSE(RaceControls::isSteerPressed);
  EXPECT_FALSE(RaceControls::isBrakePressed);
  EXPECT_EQ(RaceControls::steeringAngle, 0);
}

TEST_F(RaceControlsTest, NitroGaugeFillsOverEightSecondsAndTurnsFullColourFromFour) {
  auto* rc = make(ControlMode::BUTTONS);
  auto* barGo = GameObject::create("bar", rc->gameObject());
  rc->nitroBar = barGo->addComponent<engine::Image>();
  // Pure red and pure green make the green channel equal to the share of the full colour in the
  // blend.
  rc->barHalfColor = {1, 0, 0, 1};
  rc->barFullColor = {0, 1, 0, 1};
  struct Case { float left, fill, green; };
  // The fill is the time left over 8, and the blend is the time above 4 over 4, both held between
  // 0 and 1: 6 s gives 0.75 and 0.5, and 12 s looks like 8.
  for (Case c : {Case{0, 0, 0}, Case{4, 0.5f, 0}, Case{6, 0.75f, 0.5f}, Case{8, 1, 1}, Case{12, 1, 1}}) {
    RaceSession::nitroTimeLeft = c.left;
    step();
    EXPECT_NEAR(rc->nitroBar->fillAmount, c.fill, 1e-5f) << c.left;
    EXPECT_NEAR(rc->nitroBar->color().g, c.green, 1e-5f) << c.left;
  }
}

TEST_F(RaceControlsTest, PauseOnlyFromTheShownButtonOfARunningBikeAndWithTheClickFirst) {
  std::vector<std::string> log;
  // Sound and event write to one log, so comparing it checks their order as well as their number.
  RaceControls::playInterfaceSound = [&](SoundEffectId id) { log.push_back(enumName(id)); };
  auto sub = RaceControls::pausePressed.subscribe([&] { log.push_back("paused"); });
  auto* rc = make(ControlMode::BUTTONS);
  rc->pauseButtonGO = GameObject::create("pause", rc->gameObject());
  auto* bikeGo = GameObject::create("bike", nullptr, false);
  RaceSession::carController = bikeGo->addComponent<BikeController>();
  struct Case { bool crashed, extraLifeOpen, buttonShown; bool pauses; };
  for (Case c : {Case{true, false, true, false}, Case{false, true, true, false}, Case{false, false, false, false},
                 Case{false, false, true, true}}) {
    log.clear();
    RaceSession::carController->carStatus = c.crashed ? BikeStatus::CRASHED : BikeStatus::NORMAL;
    ExtraLifeDialog::isOpen = c.extraLifeOpen;
    // Set anew for each case, because a pause that goes through hides the button.
    rc->pauseButtonGO->setActive(c.buttonShown);
    rc->pauseClicked();
    const std::vector<std::string> expected =
        c.pauses ? std::vector<std::string>{"UI_CLICK", "paused"} : std::vector<std::string>{};
    EXPECT_EQ(log, expected) << c.crashed << c.extraLifeOpen << c.buttonShown;
  }
  EXPECT_FALSE(rc->pauseButtonGO->activeSelf()) << "a pause hides its button";
  // The flag is static and would block pausing in a later test.
  ExtraLifeDialog::isOpen = false;
}

TEST_F(RaceControlsTest, OnlineRaceIsLeftOnlyByASecondPressWithinThreeSeconds) {
  GameRoot::currentGameType = GameMode::Multiplayer;
  auto* rc = make(ControlMode::BUTTONS);
  rc->exitButtonConfirmationGO = GameObject::create("hint", rc->gameObject(), false);
  rc->cameraButtonGO = GameObject::create("camera", rc->gameObject());
  int left = 0, paused = 0;
  auto s1 = RaceControls::homePressed.subscribe([&] { ++left; });
  auto s2 = RaceControls::pausePressed.subscribe([&] { ++paused; });
  rc->pauseClicked();
  EXPECT_TRUE(rc->exitButtonConfirmationGO->activeSelf());
  EXPECT_FALSE(rc->cameraButtonGO->activeSelf());
  step(180);  // the hint's 3 s run out on this frame
  EXPECT_FALSE(rc->exitButtonConfirmationGO->activeSelf());
  EXPECT_TRUE(rc->cameraButtonGO->activeSelf());
  EXPECT_EQ(left, 0);
  // The first hint has run out, so this press counts as a first one again. The next comes 170
  // frames later, about 2.8 s, and therefore leaves the race.
  rc->pauseClicked();
  step(170);
  rc->pauseClicked();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(paused, 0) << "an online race never pauses";
}

TEST_F(RaceControlsTest, CameraCycleComesRoundInFourAndStartsFromTopWithoutAView) {
  CameraMode m = CameraMode::TOP;
  std::vector<CameraMode> seen;
  // Each result is fed back in, so the list records the whole round and ends on the view it
  // started from.
  for (int i = 0; i < 4; ++i) seen.push_back(m = RaceControls::nextCameraMode(m));
  EXPECT_EQ(seen, (std::vector<CameraMode>{CameraMode::HOOD, CameraMode::FRONT, CameraMode::BACK, CameraMode::TOP}));
  EXPECT_EQ(RaceControls::nextCameraMode(CameraMode::NONE), CameraMode::TOP);
}

}  // namespace
}  // namespace game
