// The player's input as the race reads it: the steering value and pedal flags
// the bike, the camera and the cockpit follow, and the button events the race
// session answers. The race controls of the interface write them (RaceControls
// is a RaceInput, so every name reads as RaceControls::...); the race never
// looks at the widgets themselves.
#pragma once

#include "engine/core/event.h"

namespace game {

struct RaceInput {
  using frontLiftPressedHandler = engine::Event<>;
  using frontLiftReleasedHandler = engine::Event<>;
  using nitroPressedHandler = engine::Event<>;
  using nitroReleasedHandler = engine::Event<>;
  using brakeButtonPressedHandler = engine::Event<>;
  using brakeButtonReleasedHandler = engine::Event<>;
  using pausePressedHandler = engine::Event<>;
  using resumePressedHandler = engine::Event<>;
  using settingsPressedHandler = engine::Event<>;
  using restartPressedHandler = engine::Event<>;
  using nextPressedHandler = engine::Event<>;
  using homePressedHandler = engine::Event<>;
  using highScoresPressedHandler = engine::Event<>;
  using garagePressedHandler = engine::Event<>;

  static inline float steeringAngle = 0;
  static inline float steeringTemp = 0;
  static inline bool isGasPressed = false;
  static inline bool isBrakePressed = false;
  static inline bool isSteerPressed = false;
  static inline bool isSteerLeftPressed = false;
  static inline bool isSteerRightPressed = false;

  static inline frontLiftPressedHandler frontLiftPressed;
  static inline frontLiftReleasedHandler frontLiftReleased;
  static inline nitroPressedHandler nitroPressed;
  static inline nitroReleasedHandler nitroReleased;
  static inline brakeButtonPressedHandler brakeButtonPressed;
  static inline brakeButtonReleasedHandler brakeButtonReleased;
  static inline pausePressedHandler pausePressed;
  static inline resumePressedHandler resumePressed;
  static inline settingsPressedHandler settingsPressed;
  static inline restartPressedHandler restartPressed;
  static inline nextPressedHandler nextPressed;
  static inline homePressedHandler homePressed;
  static inline highScoresPressedHandler highScoresPressed;
  static inline garagePressedHandler garagePressed;

  // Lets go of the wheel and the pedals (a race left with a pedal held).
  static void releaseAll();
};

}  // namespace game
