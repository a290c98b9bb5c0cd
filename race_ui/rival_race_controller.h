// The race against rival racers (career mode); until the rival race lands it is
// these statics, and a component in the race scene that answers the session:
// its end when the race ends, a reset when the race restarts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class RivalRaceController : public engine::Component {
 public:
  static inline bool isOpen = false;
  static inline bool raceBonus = true;
  // The last race against rivals was won, and its bonus with it; the results read both.
  static inline bool isWin = false;
  static inline bool isBonusWin = false;
  static inline int lostRacingCalls = 0;
  static inline int raceEndCalls = 0;

  static void setRaceBonus(bool on) { raceBonus = on; }
  static void lostRacingDelayed() { ++lostRacingCalls; }
  static void displayRaceEnd(bool /*skipRace*/) { ++raceEndCalls; }
  static void resetRace() { raceBonus = true; }
  static void reset();

  void awake() override;
  void onDestroy() override;

 private:
  engine::SubscriptionSet raceLinks_;
};

}  // namespace game
