/*
 * Keeps the selected race and the progress on each map in memory, with the profile holding the
 * stored progress. A map's lastRaceId is -1 while it is locked, then the furthest open race, and
 * raceCount() once the map is finished; currentRaceId is the race selected. awake() loads the
 * progress, setCurrentMap() reloads it for one map, currentRace() picks a race by racing type, and
 * setToNextRace() opens and saves what follows.
 */
#include "core/race_catalog.h"

#include <algorithm>
#include <iterator>

#include "core/catalog_profile_link.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"

namespace game {

namespace {

RaceCatalog* stored = nullptr;
// Lets a process-state reset drop the pointer, which as a static would otherwise outlast the
// catalogue it points to.
const bool registered = engine::ProcessState::add("RaceCatalog", [] { stored = nullptr; });

constexpr const char* racesCorrectedKey = "RacesCorrected";

}  // namespace

RaceCatalog* RaceCatalog::instance() {
  (void)registered;
  if (!stored) stored = engine::GameObject::findObjectOfType<RaceCatalog>();
  return stored;
}

void RaceCatalog::awake() {
  stored = this;
  InitRaceData();
}

// A catalogue that is gone must not stay reachable through the instance.
void RaceCatalog::onDestroy() {
  if (stored == this) stored = nullptr;
}

void RaceCatalog::saveProgress(const MapRaceList& map) const {
  profile_link::setCurrentRaceIdForLevel(map.levelType, map.lastRaceId);
}

void RaceCatalog::InitRaceData() {
  for (auto& map : maps) {
    map.lastRaceId = profile_link::getCurrentRaceIdForLevel(map.levelType);
    map.currentRaceId = map.clampedRaceId();
  }

  // Players who finished a map before the next one opened by itself get it opened, once.
  if (engine::Prefs::getInt(racesCorrectedKey, 0) != 1) {
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size. Only a map
    // still at -1 is opened, so existing progress is not set back to 0.
    for (size_t i = 0; i + 1 < maps.size(); ++i) {
      MapRaceList& next = maps[i + 1];
      if (maps[i].lastRaceId >= maps[i].raceCount() && next.lastRaceId == -1) {
        next.lastRaceId = 0;
        next.currentRaceId = 0;
        saveProgress(next);
      }
    }
    engine::Prefs::setInt(racesCorrectedKey, 1);
  }

  MapRaceList* city2 = getMapFromLevelType(MapType::City2);
  MapRaceList* desert2 = getMapFromLevelType(MapType::Desert2);
  // Sits outside the one-time pass, so it is checked at each load; once Desert2 has left -1 it
  // does nothing more.
  if (city2 && desert2 && city2->lastRaceId >= city2->raceCount() && desert2->lastRaceId == -1) {
    desert2->lastRaceId = 0;
    saveProgress(*desert2);
  }
}

MapRaceList* RaceCatalog::currentMap() {
  if (currentMapId < 0 || currentMapId >= static_cast<int>(maps.size())) return nullptr;
  return &maps[static_cast<size_t>(currentMapId)];
}

RaceDefinition* RaceCatalog::currentRace() {
  switch (currentRacingType) {
    case RacingType::DailyRacing: {
      // Bonus days count from 1: day 1 is dailyRaces[0], and day 0 gives nullptr.
      int day = currentBonusDay - 1;
      if (day < 0 || day >= static_cast<int>(dailyRaces.size())) return nullptr;
      return &dailyRaces[static_cast<size_t>(day)];
    }
    case RacingType::Customized:
      return &customizedRace;
    case RacingType::RewardRacing:
      return nullptr;
    default: {
      MapRaceList* map = currentMap();
      return map ? getRaceData(map->currentRaceId) : nullptr;
    }
  }
}

MapRaceList* RaceCatalog::getMapFromLevelType(MapType type) {
  for (auto& map : maps)
    if (map.levelType == type) return &map;
  return nullptr;
}

void RaceCatalog::setCurrentMap(int id) {
  if (id < 0 || id >= static_cast<int>(maps.size())) {
    engine::log::warn("RaceCatalog: no map {}", id);
    return;
  }
  currentMapId = id;
  MapRaceList& map = maps[static_cast<size_t>(id)];
  map.lastRaceId = profile_link::getCurrentRaceIdForLevel(map.levelType);
  map.currentRaceId = map.clampedRaceId();
}

bool RaceCatalog::setToNextRace() {
  MapRaceList* map = currentMap();
  if (!map) return false;
  // currentRaceId is left as it is; the result tells whether the map has a race after it. With 10
  // races, c = 3 and l = 3 opens race 4 and returns true, while replaying race 3 with l = 7 keeps
  // 7.
  const int c = map->currentRaceId;
  const int l = map->lastRaceId;
  const int n = map->raceCount();

  if (c < n - 1) {
    if (c == l) map->lastRaceId = l + 1;
    saveProgress(*map);
    return true;
  }
  // On the last of 10 races, c = 9 and l = 9 stores 10, which marks the map finished. A replay
  // then has l = 10, so the value does not grow past the count.
  if (c == l) {
    map->lastRaceId = l + 1;
    saveProgress(*map);
  }

  // A map that is last in unlockOrder, or not in it, opens nothing.
  const auto* at = std::find(std::begin(unlockOrder), std::end(unlockOrder), map->levelType);
  if (at != std::end(unlockOrder) && std::next(at) != std::end(unlockOrder)) {
    MapRaceList* next = getMapFromLevelType(*std::next(at));
    if (next && next->lastRaceId == -1) {
      next->lastRaceId = 0;
      saveProgress(*next);
    }
  }
  return false;
}

RaceDefinition* RaceCatalog::getRaceData(int id) {
  MapRaceList* map = currentMap();
  if (!map || id < 0 || id >= map->raceCount()) return nullptr;
  return &map->races[static_cast<size_t>(id)];
}

RacerProfile* RaceCatalog::getRacerDataFromName(RacerLabel label) {
  for (auto& racer : racers)
    if (racer.label == label) return &racer;
  return nullptr;
}

const RacerProfile* RaceCatalog::getRacerDataFromName(RacerLabel label) const {
  for (const auto& racer : racers)
    if (racer.label == label) return &racer;
  return nullptr;
}

RacerProfile* RaceCatalog::getPlayerData() { return getRacerDataFromName(RacerLabel::Player); }

std::string RaceCatalog::vehicleNameForRacer(RacerLabel label, bool customizedGame) const {
  const RacerProfile* racer = getRacerDataFromName(label);
  if (!racer) return {};
  return customizedGame ? racer->motoName : racer->vehicleName;
}

}  // namespace game
