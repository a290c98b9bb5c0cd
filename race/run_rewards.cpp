#include "race/run_rewards.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/map_race_list.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/race_definition.h"
#include "engine/core/log.h"
#include "race/race_session.h"

namespace game {

namespace {

int missionPrize(MissionCatalog* missions, int id) {
  if (missions)
    if (auto* m = missions->GetMissionById(id)) return m->prizeValue;
  return MissionCatalog::prizeFor(id);
}

float weatherGain(WeatherType weather) {
  switch (weather) {
    case WeatherType::Evening: return 1.1f;
    case WeatherType::Night: return 1.2f;
    default: return 1;
  }
}

}  // namespace

bool missionRemains(MissionCatalog* missions, int id) {
  if (missions) return missions->GetMissionById(id) != nullptr;
  return id >= 1 && id <= 100;
}

RunResult RunResult::ofSession(bool missionCompleted, bool won, bool bonusWon) {
  RunResult r;
  r.mode = RaceSession::gameMode;
  r.customizedGame = RaceSession::customizedGame;
  r.weather = GameRoot::currentWeatherType;
  r.map = GameRoot::currentLevelType;
  r.missionCompleted = missionCompleted;
  r.won = won;
  r.bonusWon = bonusWon;
  r.finalScore = RaceSession::finalScore;
  r.finalDistance = RaceSession::finalDistance;
  r.finalMaxSpeed = RaceSession::finalMaxSpeed;
  r.finalXP = RaceSession::finalXP;
  r.finalEliminatedPolice = RaceSession::finalEliminatedPolice;
  r.distanceCoins = RaceSession::getFinalDistanceCoins();
  r.nearPassCoins = RaceSession::getFinalNearPassCoins();
  r.highSpeedCoins = RaceSession::getFinalHighSpeedCoins();
  r.frontLiftCoins = RaceSession::getFinalFrontLiftCoins();
  r.wrongLaneCoins = RaceSession::getFinalWrongLaneCoins();
  r.eliminateCoins = RaceSession::getFinalEliminateCoins();
  r.finalScoreCoins = RaceSession::getFinalScoreCoins();
  r.runStart = RaceSession::gameStartTime;
  return r;
}

RunRewards calculateRunRewards(const RunResult& run, RaceCatalog* catalog, MissionCatalog* missions,
                               PlayerProfile* profile) {
  RunRewards out;
  out.map = run.map;
  out.runStart = run.runStart;
  out.maxDistance = run.finalDistance;
  const GameMode mode = run.mode;

  // Score coins, experience and the race bonus by mode.
  if (mode == GameMode::Multiplayer || run.customizedGame) {
    // The win flag outlives the race that set it, so a custom free ride or police
    // run after a won career race would collect a prize it never raced for. Only a
    // race against rivals can be won, and the rival race sets the flag at its end.
    const bool wonThisRun = run.won && (!run.customizedGame || mode == GameMode::Racing);
    if (wonThisRun && catalog) {
      out.scoreCoins = catalog->customizedRace.prizeCoin;
      out.earnedXP = catalog->customizedRace.prizeXP;
    }
  } else if (mode == GameMode::Racing) {
    RaceDefinition* race = catalog ? catalog->currentRace() : nullptr;
    if (run.won && race) {
      // The prize only for a daily race or the map's newest race; the bonus once per race.
      if (race->racingType == RacingType::DailyRacing || race->id == catalog->lastPlayedRaceID) {
        out.scoreCoins = race->prizeCoin;
        out.earnedXP = race->prizeXP;
      }
      if (race->bonusType != RaceBonusCondition::None && profile && !profile->getRaceBonusState(run.map, race->id) &&
          run.bonusWon) {
        out.raceBonusRaceId = race->id;
        out.raceBonusCoins = race->bonusCoin;
      }
    }
  } else if (mode == GameMode::Missions) {
    // The session has already moved a completed mission's id on by one.
    const int id = profile ? profile->currentMissionId() : 1;
    const int shown = !missionRemains(missions, id) ? 100 : (id > 1 ? id - 1 : id);
    out.scoreCoins = run.missionCompleted ? missionPrize(missions, shown) : 0;
    out.earnedXP = run.finalXP;
  } else {  // Police, FreeRide: a share of the prize of the map's current race
    int prizeCoin = 0, prizeXP = 0;
    if (catalog)
      if (auto* list = catalog->getMapFromLevelType(run.map); list && list->raceCount() > 0) {
        const int n = list->raceCount();
        int index = list->lastRaceId >= n ? n - 1 : std::max(list->lastRaceId, 1);
        index = std::clamp(index, 0, n - 1);  // a one-race map has no second race to read
        prizeCoin = list->races[size_t(index)].prizeCoin;
        prizeXP = list->races[size_t(index)].prizeXP;
      }
    out.scoreCoins = run.finalScoreCoins + int(0.1f * float(prizeCoin));
    out.earnedXP = run.finalXP + int(0.3f * float(prizeXP));
  }

  out.gainMultiplier = mode == GameMode::Racing || mode == GameMode::Multiplayer ? 1.0f : weatherGain(run.weather);

  if (run.customizedGame) {
    // A custom race pays its prize alone: no coins by source, no gain.
    out.totalCoins = out.scoreCoins;
  } else {
    out.distanceCoins = run.distanceCoins;
    out.nearpassCoins = run.nearPassCoins;
    out.highspeedCoins = run.highSpeedCoins;
    out.frontliftCoins = run.frontLiftCoins;
    out.wronglaneCoins = run.wrongLaneCoins;
    out.eliminateCoins = run.eliminateCoins;
    out.totalCoins = int(out.gainMultiplier * float(run.sessionCoins() + out.scoreCoins + out.raceBonusCoins));
  }

  // Records, by the mode played (custom races included).
  if (profile) {
    if (mode == GameMode::FreeRide && profile->getCustomRaceMaxDistance(run.map) < run.finalDistance)
      out.customRaceMaxDistance = run.finalDistance;
    if (mode == GameMode::Police) {
      if (profile->getPoliceRaceMaxDistance(run.map) < run.finalDistance) out.policeRaceMaxDistance = run.finalDistance;
      if (run.finalEliminatedPolice > profile->getPoliceRaceMaxEliminated(run.map))
        out.policeRaceMaxEliminated = run.finalEliminatedPolice;
    }
    if (profile->highscore() < int(run.finalScore) && mode != GameMode::Racing && mode != GameMode::Multiplayer &&
        !run.customizedGame)
      out.highscore = int(run.finalScore);
    if (profile->highscoreForSpeed() < int(run.finalMaxSpeed)) out.highscoreForSpeed = int(run.finalMaxSpeed);
  }
  return out;
}

bool creditRunRewards(RunRewards& rewards, PlayerProfile& profile) {
  if (rewards.credited) return false;
  rewards.credited = true;
  if (rewards.raceBonusRaceId) profile.setRaceBonusState(rewards.map, *rewards.raceBonusRaceId, true);
  if (rewards.customRaceMaxDistance) profile.setCustomRaceMaxDistance(rewards.map, *rewards.customRaceMaxDistance);
  if (rewards.policeRaceMaxDistance) profile.setPoliceRaceMaxDistance(rewards.map, *rewards.policeRaceMaxDistance);
  if (rewards.policeRaceMaxEliminated)
    profile.setPoliceRaceMaxEliminated(rewards.map, *rewards.policeRaceMaxEliminated);
  profile.addXP(rewards.earnedXP);
  profile.setHighscoreForMaxDistance(rewards.maxDistance);
  profile.addCoins(rewards.totalCoins, CoinTransactionReason::SINGLEPLAYER);
  if (rewards.highscore) profile.setHighscore(*rewards.highscore);
  if (rewards.highscoreForSpeed) profile.setHighscoreForSpeed(*rewards.highscoreForSpeed);
  engine::log::info("results: {} coins credited for the run", rewards.totalCoins);
  return true;
}

bool creditDoubledCoins(RunRewards& rewards, PlayerProfile& profile) {
  if (!rewards.credited || rewards.doubled) return false;
  rewards.doubled = true;
  profile.addCoins(rewards.totalCoins, CoinTransactionReason::SINGLEPLAYER);
  engine::log::info("results: coins doubled, {} more credited", rewards.totalCoins);
  return true;
}

}  // namespace game
