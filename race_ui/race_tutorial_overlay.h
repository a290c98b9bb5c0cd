// The in-race tutorial overlay. Until its screens land each hint closes at once,
// so a race that arms a tutorial never stays frozen.
#pragma once

#include "engine/core/event.h"

namespace game {

class RaceTutorialOverlay {
 public:
  static inline engine::Event<> tutorialEnded, frontLiftTutorialEnded, nitroTutorialEnded, highSpeedTutorialEnded;
  static inline int shownCount = 0;

  static void displayControls();
  static void displayHighSpeed();
  static void displayfrontLift();
  static void displayNitro();
};

}  // namespace game
