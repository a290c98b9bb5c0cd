// The in-race tutorial overlay. Until its screens land each hint closes at once,
// so a race that arms a tutorial never stays frozen. Its end events are the
// race's (RaceTutorials); it shows the tutorial the session says is due.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "race/race_tutorials.h"

namespace game {

class RaceTutorialOverlay : public engine::Component, public RaceTutorials {
 public:
  static inline int shownCount = 0;

  static void displayControls();
  static void displayHighSpeed();
  static void displayfrontLift();
  static void displayNitro();
  static void display(RaceTutorialKind kind);

  void awake() override;
  void onDestroy() override;

 private:
  engine::Subscription dueSub_;
};

}  // namespace game
