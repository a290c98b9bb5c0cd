#include "race/rival_race_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {

int RivalRaceRules::racePosition(const std::vector<Standing>& racers, int index) {
  if (index < 0 || index >= static_cast<int>(racers.size())) return 0;
  const float own = racers[static_cast<size_t>(index)].distanceKm;
  int p = 1;
  // Those who crossed the line are ahead wherever they ride now; of the rest, those further along.
  for (size_t i = 0; i < racers.size(); ++i) {
    const Standing& other = racers[i];
    if (static_cast<int>(i) == index || other.eliminated) continue;
    if (other.finalPos > 0 || other.distanceKm > own) ++p;
  }
  auto taken = [&racers](int place) {
    return std::any_of(racers.begin(), racers.end(), [place](const Standing& s) { return s.finalPos == place; });
  };
  while (taken(p)) ++p;
  return p;
}

float RivalRaceRules::projectedTime(float raceClock, float raceDistanceMetres, float distanceKm, float topSpeed) {
  if (!(topSpeed > 0) || !std::isfinite(topSpeed)) return raceClock;
  const float left = std::max(raceDistanceMetres / 1000 - distanceKm, 0.0f);
  return raceClock + left / topSpeed * 3600;
}

bool RivalRaceRules::bonusWon(RaceBonusCondition condition, float winnerTime, float bonusTime, bool nitroUsed,
                              int crashCount) {
  switch (condition) {
    case RaceBonusCondition::WhenFinishInTime:
      // Compared as the results show them, so a time read as 01:00:00 is within 60 s.
      return std::llround(double(winnerTime) * 100) <= std::llround(double(bonusTime) * 100);
    case RaceBonusCondition::WhenNotUseNitro: return !nitroUsed;
    case RaceBonusCondition::WhenDoNotCrash: return crashCount == 0;
    default: return false;
  }
}

bool RivalRaceRules::offersRaceSkip(RacingType racingType, RaceMode raceMode, bool lost, int loseCount) {
  return racingType == RacingType::NormalRacing && raceMode != RaceMode::Boss && lost && loseCount >= 2;
}

std::string RivalRaceRules::timeToString(float seconds) {
  // Whole hundredths first, so 75.25 s cannot read 01:15:24 through float noise.
  const long long hundredths = std::isfinite(seconds) && seconds > 0 ? std::llround(double(seconds) * 100) : 0;
  const long long minutes = hundredths / 6000, secs = hundredths / 100 % 60, rest = hundredths % 100;
  return fmt::format("{:02}:{:02}:{:02}", minutes, secs, rest);
}

}  // namespace game
