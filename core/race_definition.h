// One career, daily, reward, custom or online-style race.
#pragma once

#include <vector>

#include "core/game_types.h"

namespace game {

struct RaceDefinition {
  int id = 0;
  RacingType racingType = RacingType::NormalRacing;
  RaceMode raceMode = RaceMode::Normal;
  WeatherType weatherType = WeatherType::Day;
  bool rain = false;
  bool snow = false;
  float difficulty = 0;       // rival strength, 0..1
  float distance = 0;         // metres; Elimination races ignore it
  float trafficRate = 0;      // 0: no traffic
  float trafficMobility = 0;
  float policeRate = 0;       // 0: no police
  float time = 0;             // seconds: Elimination duration, Timed limit
  std::vector<RacerLabel> racers;
  int prizeCoin = 0;
  int prizeXP = 0;
  RaceBonusCondition bonusType = RaceBonusCondition::None;
  float bonusTime = 0;        // seconds, for WhenFinishInTime
  int bonusCoin = 0;
  int motoRequired = 0;
  int raceLock = 0;
  bool isRewardCollected = false;
};

}  // namespace game
