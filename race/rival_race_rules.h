// The rules of a race against rival racers that hold apart from its screens:
// the places, the time of a rival still on the road when the race ends, the
// daily race's tickets, the race-skip offer and the race clock's text.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"

namespace game {

struct RivalRaceRules {
  // Where one racer stands: distance ridden, out of the race, place once ended (0 while racing).
  struct Standing {
    float distanceKm = 0;
    bool eliminated = false;
    int finalPos = 0;
  };

  // 1 + the racers still in, other than this one, that finished or are further
  // along; then the first place from there that no ended racer holds. Ended
  // racers keep their place.
  static int racePosition(const std::vector<Standing>& racers, int index);
  // The race clock at which a racer still on the road would reach the line at
  // its top speed (km/h); the clock itself without a speed or past the line.
  static float projectedTime(float raceClock, float raceDistanceMetres, float distanceKm, float topSpeed);
  // The race bonus of a won race: its time as shown (hundredths) within the
  // bonus time, no nitro, or no crash; races without a bonus condition pay none.
  static bool bonusWon(RaceBonusCondition condition, float winnerTime, float bonusTime, bool nitroUsed, int crashCount);
  // A lost career race, not a boss race, lost for at least the second time.
  static bool offersRaceSkip(RacingType racingType, RaceMode raceMode, bool lost, int loseCount);
  // "mm:ss:hh" of minutes, seconds and hundredths; negative times read 00:00:00.
  static std::string timeToString(float seconds);
};

}  // namespace game
