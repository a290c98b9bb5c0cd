// The race controls: the steering value and pedal flags the bike reads, the
// fourteen button events the race session answers, the on-screen layout of the
// chosen control and acceleration modes, the nitro gauge, the camera cycle and
// the back key for every panel of the race scene.
//
// On a desktop the keyboard stands in for the on-screen controls in every mode:
// Up/W throttle, Down/S brake, Left/Right or A/D steer, Shift (or N) nitro,
// Space (or L) front lift, C camera, Escape back. In the joystick mode the keys
// are the joystick's own and set the pedals directly (no brake event); in the
// touch modes they press and release the on-screen pedals and buttons.
#pragma once

#include <functional>
#include <vector>

#include "core/game_types.h"
#include "core/scene_records.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/race_input.h"
#include "race_ui/race_tutorial_overlay.h"

namespace engine {
class Image;
struct PointerEventData;
}  // namespace engine

namespace game {

// The input state and the button events live in the race (RaceInput); the
// controls write them.
class RaceControls : public engine::Component, public RaceInput {
 public:
  static inline RaceControls* instance = nullptr;
  // The scene's controls: the stored instance, else found once and cached.
  static RaceControls* getInstance();

  // Plays the interface click instead of the menu sound manager (tests).
  static inline std::function<void(SoundEffectId)> playInterfaceSound;
  // Answers that other panels of the race scene give the back key; each is
  // optional and wired by the panel's own code.
  static inline std::function<bool()> tutorialIsOpen, settingsIsOpen, gameOverIsOpen;
  static inline std::function<void()> closeActiveTutorial, hideSettings, rivalContinue;
  // Tutorial steering progress: the overlay's current step (0 without an
  // overlay) and its button.
  static inline std::function<int()> tutorialStep;
  static inline std::function<void()> tutorialButtonClicked;
  // A pedal key (gas or brake, down or up) the tutorial's step takes for its
  // spotlighted pedal; true when it did.
  static inline std::function<bool(bool gas, bool down)> tutorialPedal;

  // The pause button's state as the race scene sees it, also without a scene
  // object (tests, a headless race).
  static bool pauseButtonShown();

  ControlMode controlMode = ControlMode::BUTTONS;
  AccelerationMode accelerationMode = AccelerationMode::MANUEL;
  float sensitivity = 6;

  std::vector<ControlModeMapping> controlModeMappings;
  const ControlModeMapping* currentMapping = nullptr;
  engine::GameObject* frontLiftButtonGO = nullptr;
  engine::GameObject* nitroButtonGO = nullptr;
  engine::GameObject* cameraButtonGO = nullptr;
  engine::GameObject* pauseButtonGO = nullptr;
  engine::GameObject* exitButtonGO = nullptr;
  engine::GameObject* exitButtonConfirmationGO = nullptr;
  engine::Image* nitroBar = nullptr;
  engine::Color barFullColor = engine::Color::fromBytes(72, 157, 36);
  engine::Color barHalfColor = engine::Color::fromBytes(72, 157, 36);
  // Seconds the online exit hint stays.
  float exitConfirmationSeconds = 3;

  // Pedals and buttons, as the layout's widgets call them.
  void gasPressed();
  void gasReleased();
  void brakePressed();
  void brakeReleased();
  void steerPressed(bool isPressed);
  void steerLeftPressed(bool isPressed);
  void steerRightPressed(bool isPressed);
  void steerDragged(const engine::PointerEventData& e);
  // The drag's horizontal movement in screen pixels against the screen's width.
  void steerDraggedBy(float dxPixels, float screenWidthPixels);
  void frontLiftPointerDown();
  void frontLiftPointerUp();
  void nitroPointerDown();
  void nitroPointerUp();
  void pauseClicked();
  void resumeClicked();
  void settingsClicked();
  void restartClicked();
  void nextClicked();
  void homeClicked();
  void highScoresClicked();
  void garageClicked();
  void toggleCamera();
  void showNitroButton(bool state);
  void showFrontLiftButton(bool state);

  // Handlers of the profile, the tutorial overlay and the countdown.
  void controlOrAccelerationChanged();
  void sensitivityChanged(float newSensitivity);
  void tutorialVisibilityChanged(TutorialKind tutorialKind);
  void screenTimerBegan();
  void screenTimerEnded();

  // Chooses the layout of the current modes (also when they change).
  void selectLayout();
  // The camera cycle TOP -> HOOD -> FRONT -> BACK -> TOP, NONE -> TOP.
  static CameraMode nextCameraMode(CameraMode mode);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Clears the input state a previous race left (a wheel held while it unloaded).
  static void resetInputState();

 private:
  void backKey();
  void steer(float dt);
  // Which way the player steers by any input this frame: -1, 0 or 1.
  int steeringIntent(float tiltTarget, bool keyLeft, bool keyRight) const;
  void buttonSteer(bool left, bool right, float dt);
  void pedals();
  void desktopKeys();
  void buttonKeys();
  void updateNitroBar();
  void click();
  bool currentBikeHasNitro() const;
  void readProfile();
  engine::Routine exitConfirmationTimer();

  engine::SubscriptionSet subscriptions_;
  engine::RoutineHandle exitTimer_;
  bool keyGas_ = false, keyBrake_ = false;
  bool keySteering_ = false;
};

}  // namespace game
