// The race against rival racers (career mode); the race session reaches it only
// through these statics until the rival race lands.
#pragma once

namespace game {

class RivalRaceController {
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
};

}  // namespace game
