// What a finished run pays. One calculation turns the run's final values, the
// mode it was played in, the career race and the profile into a plain result
// (coins by source, the weather gain, experience, the records to set); one
// credit step pays that result into the profile, once. The results screen only
// shows the result and calls the credit; the rewarded double pays the total a
// second time through the same result, once.
#pragma once

#include <cmath>
#include <optional>

#include "core/game_types.h"

namespace game {

class MissionCatalog;
class PlayerProfile;
class RaceCatalog;

// The run as the rewards read it.
struct RunResult {
  GameMode mode = GameMode::FreeRide;  // as played: a custom race plays as Racing, Police or FreeRide
  bool customizedGame = false;
  WeatherType weather = WeatherType::Day;
  MapType map = MapType::City;
  bool missionCompleted = false;
  bool won = false;       // the rival race's win flag (left by the last race against rivals)
  bool bonusWon = false;  // and its bonus
  float finalScore = 0, finalDistance = 0, finalMaxSpeed = 0;
  int finalXP = 0, finalEliminatedPolice = 0;
  // The session's coins by source, and its score coins.
  int distanceCoins = 0, nearPassCoins = 0, highSpeedCoins = 0, frontLiftCoins = 0, wrongLaneCoins = 0,
      eliminateCoins = 0, finalScoreCoins = 0;
  float runStart = 0;  // the session's gameStartTime: tells one run from the next

  int sessionCoins() const {
    return distanceCoins + nearPassCoins + highSpeedCoins + frontLiftCoins + wrongLaneCoins + eliminateCoins;
  }
  // The race session's final values and the current selection.
  static RunResult ofSession(bool missionCompleted, bool won, bool bonusWon);
};

struct RunRewards {
  int scoreCoins = 0, distanceCoins = 0, nearpassCoins = 0, highspeedCoins = 0, frontliftCoins = 0,
      wronglaneCoins = 0, eliminateCoins = 0, raceBonusCoins = 0, totalCoins = 0, earnedXP = 0;
  float gainMultiplier = 1;  // the weather's, shown even where a custom race does not apply it
  // The gain as the results show it: 10 for 1.1, 20 for 1.2.
  int gainPercent() const { return static_cast<int>(std::lround(gainMultiplier * 100 - 100)); }

  // Records to set.
  MapType map = MapType::City;
  float maxDistance = 0;                     // the profile keeps the larger
  std::optional<int> raceBonusRaceId;        // the career race whose bonus is now taken
  std::optional<int> highscore;              // a new high score
  std::optional<int> highscoreForSpeed;      // a new top speed
  std::optional<float> customRaceMaxDistance, policeRaceMaxDistance;
  std::optional<int> policeRaceMaxEliminated;

  float runStart = 0;
  bool credited = false;  // paid into the profile
  bool doubled = false;   // the total paid a second time
};

// The run's rewards; reads the catalogues and the profile, changes nothing. Any
// of the three may be missing (no prize, bonus or record from what is missing).
RunRewards calculateRunRewards(const RunResult& run, RaceCatalog* catalog, MissionCatalog* missions,
                               PlayerProfile* profile);
// Pays the rewards into the profile: race bonus, map records, experience, the
// distance record, the coins and the high scores. Once: false when already paid.
bool creditRunRewards(RunRewards& rewards, PlayerProfile& profile);
// The rewarded double: the total coins once more, after the credit, once.
bool creditDoubledCoins(RunRewards& rewards, PlayerProfile& profile);

// The profile's current mission still exists (1 to 100 when there is no catalogue).
bool missionRemains(MissionCatalog* missions, int id);

}  // namespace game
