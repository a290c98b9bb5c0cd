/*
 * Turns touch, keyboard, tilt and joystick input into a steering angle, pedal flags and button
 * events. Widget handlers and key edges share the same press and release methods, while update()
 * smooths the steering, applies the automatic throttle and refreshes the nitro gauge. Profile,
 * countdown and tutorial events arrive through subscriptions held while the component is enabled,
 * and they switch the layout or the pause button. Static hooks let other panels answer the back
 * key and take part in the tutorial.
 */
#include "race_ui/race_controls.h"

#include <cmath>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/bike_model.h"
#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"
#include "race_ui/rival_race_controller.h"
#include "ui_kit/shared_screens.h"

namespace game {

using engine::Input;
using engine::Key;
using engine::mathf::clamp;
using engine::mathf::clamp01;
using engine::mathf::moveTowards;

// Puts the statics back to their starting values, including the hidden pause flag through
// resetInputState(). A new static hook needs a line here too, or its callback would survive the
// reset.
static const bool registered = engine::ProcessState::add("RaceControls", [] {
  RaceControls::resetInputState();
  RaceControls::instance = nullptr;
  RaceControls::playInterfaceSound = nullptr;
  RaceControls::tutorialIsOpen = RaceControls::settingsIsOpen = RaceControls::gameOverIsOpen = nullptr;
  RaceControls::closeActiveTutorial = RaceControls::hideSettings = RaceControls::rivalContinue = nullptr;
  RaceControls::tutorialStep = nullptr;
  RaceControls::tutorialButtonClicked = nullptr;
  RaceControls::tutorialPedal = nullptr;
});

namespace {
// Set while a race scene's pause button is hidden; kept for scenes without one.
bool g_pauseHidden = false;

// One set of keys in every mode, so a desktop player need not relearn them when
// the control mode changes; the joystick's own keys are among them.
bool keyLeft() { return Input::getKey(Key::LeftArrow) || Input::getKey(Key::A); }
bool keyRight() { return Input::getKey(Key::RightArrow) || Input::getKey(Key::D); }
bool keyGasHeld() { return Input::getKey(Key::UpArrow) || Input::getKey(Key::W); }
bool keyBrakeHeld() { return Input::getKey(Key::DownArrow) || Input::getKey(Key::S); }
bool nitroKeyDown() {
  return Input::getKeyDown(Key::LeftShift) || Input::getKeyDown(Key::RightShift) || Input::getKeyDown(Key::N) ||
         Input::getButtonDown(2);
}
bool nitroKeyUp() {
  return Input::getKeyUp(Key::LeftShift) || Input::getKeyUp(Key::RightShift) || Input::getKeyUp(Key::N) ||
         Input::getButtonUp(2);
}
bool liftKeyDown() { return Input::getKeyDown(Key::Space) || Input::getKeyDown(Key::L) || Input::getButtonDown(0); }
bool liftKeyUp() { return Input::getKeyUp(Key::Space) || Input::getKeyUp(Key::L) || Input::getButtonUp(0); }
bool cameraKeyDown() { return Input::getKeyDown(Key::C) || Input::getButtonDown(8); }
bool onlineRace() { return GameRoot::currentGameType == GameMode::Multiplayer; }
// Accepts a null object, so a scene may leave out any of these widgets, and skips the call when
// the state already matches.
void setActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->setActive(on);
}
}  // namespace

void RaceControls::resetInputState() {
  releaseAll();
  g_pauseHidden = false;
}

RaceControls* RaceControls::getInstance() {
  if (!instance) instance = engine::GameObject::findObjectOfType<RaceControls>(true);
  return instance;
}

bool RaceControls::pauseButtonShown() {
  // The real button decides when there is one. It looks at the stored instance and does not search
  // the scene, so without controls the flag answers.
  if (instance && instance->pauseButtonGO) return instance->pauseButtonGO->activeSelf();
  return !g_pauseHidden;
}

void RaceControls::readProfile() {
  // Without a profile the fields keep their current values, at first the defaults from the class.
  if (auto* p = PlayerProfile::instance()) {
    controlMode = p->controlMode();
    accelerationMode = p->accelerationMode();
    sensitivity = p->sensitivity();
  }
}

void RaceControls::awake() {
  instance = this;
  // A new race starts from rest, whatever the last one left held.
  resetInputState();
  readProfile();
}

void RaceControls::onDestroy() {
  if (instance == this) instance = nullptr;
}

void RaceControls::onEnable() {
  // The handlers capture this, so onDisable() has to drop them all. That also keeps a second
  // enable from handling each event twice.
  subscriptions_ += PlayerProfile::controlChanged.subscribe([this] { controlOrAccelerationChanged(); });
  subscriptions_ += PlayerProfile::accelerationChanged.subscribe([this] { controlOrAccelerationChanged(); });
  subscriptions_ += PlayerProfile::sensitivityChanged.subscribe([this](float s) { sensitivityChanged(s); });
  subscriptions_ += RaceHud::screenTimerBegan.subscribe([this] { screenTimerBegan(); });
  subscriptions_ += RaceHud::screenTimerEnded.subscribe([this] { screenTimerEnded(); });
  subscriptions_ += RaceTutorialOverlay::tutorialVisibilityChanged.subscribe(
      [this](TutorialKind kind) { tutorialVisibilityChanged(kind); });
}

void RaceControls::onDisable() { subscriptions_.clear(); }

void RaceControls::start() {
  selectLayout();
  // An online race cannot be paused, so the exit button takes the pause button's place.
  if (onlineRace()) {
    setActive(pauseButtonGO, false);
    setActive(exitButtonGO, true);
  }
}

void RaceControls::selectLayout() {
  // The buttons of the layout being hidden may never report their release, so their flags are
  // cleared here.
  isGasPressed = isBrakePressed = isSteerLeftPressed = isSteerRightPressed = false;
  // Forgetting the held keys makes a key that is still down count as a fresh press in the next
  // desktopKeys(), which then presses the pedal of the new layout.
  keyGas_ = keyBrake_ = false;
  for (auto& m : controlModeMappings) {
    bool match = m.controlMode == controlMode && m.accelerationMode == accelerationMode;
    // This points into the vector, so controlModeMappings must not grow or be replaced while the
    // pointer is in use. If no entry matches, the previous mapping stays current although its root
    // is hidden.
    if (match) currentMapping = &m;
    // Each mapping needs its own root: a later entry that shares one and does not match would hide
    // it again.
    setActive(m.rootGO, match);
  }
  showNitroButton(true);
  showFrontLiftButton(true);
}

void RaceControls::controlOrAccelerationChanged() {
  readProfile();
  selectLayout();
}

void RaceControls::sensitivityChanged(float newSensitivity) { sensitivity = newSensitivity; }

void RaceControls::tutorialVisibilityChanged(TutorialKind tutorialKind) {
  if (tutorialKind == TutorialKind::NONE) {
    setActive(pauseButtonGO, true);
    g_pauseHidden = false;
    showFrontLiftButton(true);
  } else if (tutorialKind == TutorialKind::FRONTLIFT) {
    // The lift button is left as it is during this step, whereas the other branches ask for it to
    // be shown.
    setActive(pauseButtonGO, false);
    g_pauseHidden = true;
  } else {
    setActive(pauseButtonGO, false);
    g_pauseHidden = true;
    showFrontLiftButton(true);
  }
}

void RaceControls::screenTimerBegan() {
  // The countdown must not bring back the pause button that start() hid for an online race.
  if (onlineRace()) return;
  setActive(pauseButtonGO, false);
  g_pauseHidden = true;
}

void RaceControls::screenTimerEnded() {
  if (onlineRace()) return;
  setActive(pauseButtonGO, true);
  g_pauseHidden = false;
}

// ---- Pedals and buttons ----

void RaceControls::gasPressed() {
  // The flag is what counts; fading the sprite to 0.4 alpha is feedback and is skipped when the
  // layout has no sprite or image.
  isGasPressed = true;
  if (currentMapping && currentMapping->gasSprite)
    if (auto* img = currentMapping->gasSprite->getComponent<engine::Image>()) img->setColor({1, 1, 1, 0.4f});
}

void RaceControls::gasReleased() {
  // With automatic acceleration this lasts only until the next pedals() call, which sets the flag
  // again.
  isGasPressed = false;
  if (currentMapping && currentMapping->gasSprite)
    if (auto* img = currentMapping->gasSprite->getComponent<engine::Image>()) img->setColor({1, 1, 1, 1});
}

void RaceControls::brakePressed() {
  // The flag changes before the event is raised, so a listener that reads it already sees the
  // brake held. brakeReleased() keeps the same order.
  isBrakePressed = true;
  brakeButtonPressed.raise();
  if (currentMapping && currentMapping->brakeSprite)
    if (auto* img = currentMapping->brakeSprite->getComponent<engine::Image>()) img->setColor({1, 1, 1, 0.4f});
}

void RaceControls::brakeReleased() {
  isBrakePressed = false;
  brakeButtonReleased.raise();
  if (currentMapping && currentMapping->brakeSprite)
    if (auto* img = currentMapping->brakeSprite->getComponent<engine::Image>()) img->setColor({1, 1, 1, 1});
}

void RaceControls::steerPressed(bool isPressed) { isSteerPressed = isPressed; }
void RaceControls::steerLeftPressed(bool isPressed) { isSteerLeftPressed = isPressed; }
void RaceControls::steerRightPressed(bool isPressed) { isSteerRightPressed = isPressed; }

void RaceControls::steerDragged(const engine::PointerEventData& e) {
  steerDraggedBy(e.delta.x, static_cast<float>(engine::Screen::width()));
}

void RaceControls::steerDraggedBy(float dxPixels, float screenWidthPixels) {
  // A width of zero would divide by zero below, so such a drag is ignored.
  if (screenWidthPixels <= 0) return;
  // Drags add up on the current angle. At sensitivity 6, moving 96 pixels on a 1920 pixel screen
  // gives 6 * (2 * 96 / 1920) = 0.6, and the clamp stops at full lock.
  steeringAngle = clamp(steeringAngle + sensitivity * (2 * dxPixels / screenWidthPixels), -1.0f, 1.0f);
}

void RaceControls::frontLiftPointerDown() { frontLiftPressed.raise(); }
void RaceControls::frontLiftPointerUp() { frontLiftReleased.raise(); }
void RaceControls::nitroPointerDown() { nitroPressed.raise(); }
void RaceControls::nitroPointerUp() { nitroReleased.raise(); }

void RaceControls::click() {
  // The hook replaces the sound manager entirely; with neither present the click is silent.
  if (playInterfaceSound) playInterfaceSound(SoundEffectId::UI_CLICK);
  else if (auto* sounds = MenuSoundManager::instance()) sounds->playFromPool(SoundEffectId::UI_CLICK);
}

void RaceControls::pauseClicked() {
  if (onlineRace()) {
    // Online, the first press shows the confirmation and a second press while it is visible leaves
    // the race.
    if (exitButtonConfirmationGO && exitButtonConfirmationGO->activeInHierarchy()) {
      homeClicked();
      return;
    }
    setActive(exitButtonConfirmationGO, true);
    setActive(cameraButtonGO, false);
    // An earlier countdown would otherwise hide the new hint before its own time is up.
    exitTimer_.stop();
    exitTimer_ = startRoutine(exitConfirmationTimer());
    return;
  }
  // No pause away from a crash or past the continue offer.
  bool crashed = RaceSession::carController && RaceSession::carController->carStatus == BikeStatus::CRASHED;
  // The back key arrives here without touching the button, so the button's visibility is checked
  // as well. This blocks pausing during the countdown, a tutorial step or an existing pause.
  if (!pauseButtonShown() || crashed || ExtraLifeDialog::isOpen) return;
  click();
  // resumeClicked() does not show the button again; that happens in screenTimerEnded() or when the
  // tutorial reports NONE.
  setActive(pauseButtonGO, false);
  g_pauseHidden = true;
  pausePressed.raise();
}

engine::Routine RaceControls::exitConfirmationTimer() {
  // The wait runs beside the race, and afterwards the camera button returns to the place the
  // confirmation took.
  co_await engine::WaitSeconds{exitConfirmationSeconds};
  setActive(exitButtonConfirmationGO, false);
  setActive(cameraButtonGO, true);
}

void RaceControls::resumeClicked() { click(); resumePressed.raise(); }
void RaceControls::settingsClicked() { click(); settingsPressed.raise(); }
void RaceControls::restartClicked() { click(); restartPressed.raise(); }
void RaceControls::nextClicked() { click(); nextPressed.raise(); }
void RaceControls::homeClicked() { click(); homePressed.raise(); }
void RaceControls::highScoresClicked() { click(); highScoresPressed.raise(); }
void RaceControls::garageClicked() { click(); garagePressed.raise(); }

CameraMode RaceControls::nextCameraMode(CameraMode mode) {
  switch (mode) {
    case CameraMode::TOP: return CameraMode::HOOD;
    case CameraMode::HOOD: return CameraMode::FRONT;
    case CameraMode::FRONT: return CameraMode::BACK;
    // Covers both BACK, which closes the cycle, and NONE.
    default: return CameraMode::TOP;
  }
}

void RaceControls::toggleCamera() {
  auto* p = PlayerProfile::instance();
  if (!p) {
    engine::log::info("camera: no profile to store the view in");
    return;
  }
  // The new view is only stored in the profile; nothing here moves a camera.
  p->setCameraMode(nextCameraMode(p->cameraMode()));
}

bool RaceControls::currentBikeHasNitro() const {
  // A bike found in the catalogue settles the answer, even if the session still has nitro time
  // left.
  if (auto* bike = GameRoot::getCarWithModel(GameRoot::playerCar)) return bike->upgradedNitro() > 0;
  // Without a catalogue (a bare race scene) the bike on the road answers.
  return RaceSession::nitroTotalTime > 0 || RaceSession::nitroTimeLeft > 0 || !RaceSession::carController;
}

// Asking for the button on a bike without nitro hides it. The front lift button follows the same
// nitro condition.
void RaceControls::showNitroButton(bool state) { setActive(nitroButtonGO, state && currentBikeHasNitro()); }
void RaceControls::showFrontLiftButton(bool state) { setActive(frontLiftButtonGO, state && currentBikeHasNitro()); }

// ---- Every frame ----

void RaceControls::update() {
  if (Input::backPressed() || Input::getKeyDown(Key::Escape) || Input::getButtonDown(9)) backKey();
  float dt = engine::Time::deltaTime();
  // desktopKeys() ends with buttonKeys(), so the joystick mode calls that one itself below.
  // Calling both in one mode would raise each button event twice per frame.
  if (controlMode != ControlMode::JOYSTICK) desktopKeys();
  steer(dt);
  if (controlMode == ControlMode::JOYSTICK) buttonKeys();
  // Runs after the key edges, so a throttle key released in this frame cannot switch off the
  // automatic throttle.
  pedals();
  updateNitroBar();
}

void RaceControls::backKey() {
  // The first open panel in this order takes the key and the rest are not asked. An open tutorial
  // or rival panel uses it up even when its closing hook is not set.
  if (tutorialIsOpen && tutorialIsOpen()) {
    if (closeActiveTutorial) closeActiveTutorial();
  } else if (RivalRaceController::isOpen) {
    if (rivalContinue) rivalContinue();
  } else if (settingsIsOpen ? settingsIsOpen() : SettingsScreenLink::opened()) {
    if (hideSettings) hideSettings();
    else SettingsScreenLink::close();
  } else if (gameOverIsOpen ? gameOverIsOpen() : GameOverScreen::isOpen()) {
    homeClicked();
  } else if (RaceStatsPanel::isOpen) {
    resumeClicked();
  } else {
    pauseClicked();
  }
}

void RaceControls::buttonSteer(bool left, bool right, float dt) {
  // Steering is smoothed twice: steeringTemp ramps towards the pressed side, then the angle
  // follows it. At sensitivity 6 and 1/60 s the ramp moves 0.1 and the angle takes a tenth of the
  // gap, so the first frame from rest gives -0.01. Left wins when both are held, and on release
  // the ramp returns five times faster.
  if (left) steeringTemp = moveTowards(steeringTemp, -1, sensitivity * dt);
  else if (right) steeringTemp = moveTowards(steeringTemp, 1, sensitivity * dt);
  else steeringTemp = moveTowards(steeringTemp, 0, 5 * sensitivity * dt);
  // The clamp keeps a long frame from overshooting: from 1/6 s at sensitivity 6 the angle lands
  // exactly on the ramp.
  steeringAngle += (steeringTemp - steeringAngle) * clamp01(sensitivity * dt);
}

void RaceControls::steer(float dt) {
  int step = tutorialStep ? tutorialStep() : 0;
  // Steering keys act as the left and right buttons in the touch modes.
  bool kl = keyLeft(), kr = keyRight();
  bool keys = controlMode != ControlMode::JOYSTICK && (kl || kr);
  // On the first frame of key steering the ramp starts from the present angle, so taking over from
  // tilt or the wheel causes no jump.
  if (keys && !keySteering_) steeringTemp = steeringAngle;
  // At sensitivity 6 a sideways reading of 0.1 gives 0.36, and about 0.28 already reaches full
  // lock.
  const float tilt = clamp(Input::acceleration().x * sensitivity * 0.6f, -1.0f, 1.0f);
  switch (controlMode) {
    case ControlMode::GYRO:
      if (keys) buttonSteer(kl, kr && !kl, dt);
      else steeringAngle += (tilt - steeringAngle) * clamp01(20 * dt);
      break;
    case ControlMode::STEERING_WHEEL:
      // While the wheel is held, steerDraggedBy() owns the angle; keys and self-centring would
      // pull against the finger.
      if (isSteerPressed) break;
      if (keys) buttonSteer(kl, kr && !kl, dt);
      else steeringAngle = moveTowards(steeringAngle, 0, 5 * dt);
      break;
    case ControlMode::BUTTONS:
      // Keys and on-screen buttons are merged here, so both go through the same ramp.
      buttonSteer(isSteerLeftPressed || kl, isSteerRightPressed || kr, dt);
      break;
    case ControlMode::JOYSTICK: {
      float h = Input::getAxis("Horizontal");
      // The angle eases towards the axis, closing a fifth of the gap per 1/60 s frame at
      // sensitivity 6.
      steeringAngle += (h - steeringAngle) * clamp01(2 * sensitivity * dt);
      break;
    }
  }
  // Stored after the switch, because the check above needs last frame's value to notice that key
  // steering has just begun.
  keySteering_ = keys;
  // The tutorial's steps 3 and 4 ask to steer right, then left, whatever the input.
  const int intent = steeringIntent(tilt, kl, kr);
  if (tutorialButtonClicked && ((step == 3 && intent > 0) || (step == 4 && intent < 0))) tutorialButtonClicked();
}

int RaceControls::steeringIntent(float tiltTarget, bool kl, bool kr) const {
  // Tilt is looked at first and in any control mode, and a leaning device outweighs keys and
  // buttons. The 0.4 threshold ignores small movements of the hand.
  if (tiltTarget > 0.4f) return 1;
  if (tiltTarget < -0.4f) return -1;
  // Opposite keys held together cancel out here and the next input is asked, unlike in
  // buttonSteer(), where left wins.
  if (kl != kr) return kr ? 1 : -1;
  if (isSteerLeftPressed != isSteerRightPressed) return isSteerRightPressed ? 1 : -1;
  if (controlMode == ControlMode::JOYSTICK) {
    const float h = Input::getAxis("Horizontal");
    if (h != 0) return h > 0 ? 1 : -1;
  }
  // The wheel steers while it is held.
  if (controlMode == ControlMode::STEERING_WHEEL && isSteerPressed && std::fabs(steeringAngle) > 0.2f)
    return steeringAngle > 0 ? 1 : -1;
  return 0;
}

void RaceControls::desktopKeys() {
  // Key edges press and release the on-screen pedals and buttons.
  // In the tutorial's pedal steps the keys work the spotlighted pedal.
  auto tutorialTakes = [](bool gasKey, bool down) { return tutorialPedal && tutorialPedal(gasKey, down); };
  bool gas = keyGasHeld();
  // Comparing with the last frame's state calls the pedal once per press, so holding the key does
  // not raise the brake event repeatedly or override a finger on the screen.
  if (gas && !keyGas_) {
    if (!tutorialTakes(true, true)) gasPressed();
  } else if (!gas && keyGas_) {
    if (!tutorialTakes(true, false)) gasReleased();
  }
  // Updated even when the tutorial took the key; otherwise the same press would be offered again
  // on the next frame.
  keyGas_ = gas;
  bool brake = keyBrakeHeld();
  if (brake && !keyBrake_) {
    if (!tutorialTakes(false, true)) brakePressed();
  } else if (!brake && keyBrake_) {
    if (!tutorialTakes(false, false)) brakeReleased();
  }
  keyBrake_ = brake;
  buttonKeys();
}

void RaceControls::buttonKeys() {
  if (cameraKeyDown()) toggleCamera();
  // Keys go through the pointer handlers, so listeners get the same events as from a touch.
  if (liftKeyDown()) frontLiftPointerDown();
  if (liftKeyUp()) frontLiftPointerUp();
  if (nitroKeyDown()) nitroPointerDown();
  if (nitroKeyUp()) nitroPointerUp();
}

void RaceControls::pedals() {
  if (controlMode == ControlMode::JOYSTICK) {
    // The flags are recomputed each frame, so letting go needs no release call.
    isGasPressed = accelerationMode == AccelerationMode::AUTO || keyGasHeld() || Input::getButton(3);
    isBrakePressed = keyBrakeHeld() || Input::getButton(1);
    return;
  }
  // The flag is only ever set here, never cleared, so with manual acceleration the pedal handlers
  // keep control of it.
  if (accelerationMode == AccelerationMode::AUTO) isGasPressed = true;
}

void RaceControls::updateNitroBar() {
  if (!nitroBar) return;
  float left = RaceSession::nitroTimeLeft;
  // The gauge is full at 8 seconds or more of nitro; 6 seconds fill 0.75 of it.
  nitroBar->fillAmount = clamp01(left * 0.125f);
  // Up to 4 seconds the bar has the half colour, then it blends to the full colour at 8, so 6
  // seconds give an even mix. The two default colours are equal, so the blend shows only once one
  // of them is changed.
  nitroBar->setColor(barHalfColor + (barFullColor - barHalfColor) * clamp01(left * 0.25f - 1));
}

}  // namespace game
