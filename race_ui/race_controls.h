// The race controls: the steering value and pedal flags the bike reads, and the
// fourteen button events the race session answers. Keyboard until the touch
// layouts land: Up/W/Space throttle, Down/S brake, Left/Right, A/D or the
// "Horizontal" axis steer, N nitro, L front lift, Escape pause.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class RaceControls : public engine::Component {
 public:
  static inline float steeringAngle = 0;
  static inline bool isGasPressed = false;
  static inline bool isBrakePressed = false;

  static inline engine::Event<> frontLiftPressed, frontLiftReleased, nitroPressed, nitroReleased;
  static inline engine::Event<> brakeButtonPressed, brakeButtonReleased;
  static inline engine::Event<> pausePressed, resumePressed, settingsPressed, restartPressed, nextPressed,
      homePressed, highScoresPressed, garagePressed;

  static inline RaceControls* instance = nullptr;
  // Hidden from the countdown's start to its end.
  static inline bool pauseButtonShown = true;

  static void homeClicked();
  static void nextClicked();
  static void restartClicked();
  static void garageClicked();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  void backKey();
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
