// The career races and the race to play next: seven maps with their races,
// the daily and reward races, the roster, the menus' current choice, and the
// progression that opens races and maps (one number per map in the profile).
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/map_race_list.h"
#include "core/race_definition.h"
#include "core/racer_profile.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class RaceCatalog : public engine::Component {
 public:
  // Maps open one after the other in this order as their last race is won.
  static constexpr MapType unlockOrder[] = {MapType::Village, MapType::Desert, MapType::Winter, MapType::City,
                                            MapType::Winter2, MapType::City2, MapType::Desert2};

  // The catalogue stored when it woke, else the first one in the scene.
  static RaceCatalog* instance();

  void awake() override;
  void onDestroy() override;

  std::vector<MapRaceList> maps;
  std::vector<RaceDefinition> rewardRaces;
  std::vector<RaceDefinition> dailyRaces;  // day 1 first
  std::vector<RacerProfile> racers;
  int currentMapId = 0;
  int currentBonusDay = 0;  // from 1
  RacingType currentRacingType = RacingType::NormalRacing;
  RaceDefinition customizedRace;
  int lastPlayedRaceID = 0;

  // None when currentMapId is outside maps.
  MapRaceList* currentMap();
  // By racing type; none for reward races, for a bonus day without a race and for a missing map.
  RaceDefinition* currentRace();
  MapRaceList* getMapFromLevelType(MapType type);
  void setCurrentMap(int id);
  // Progression after a won career race; true while the map has a further race.
  bool setToNextRace();
  RaceDefinition* getRaceData(int id);
  RacerProfile* getRacerDataFromName(RacerLabel label);
  const RacerProfile* getRacerDataFromName(RacerLabel label) const;
  RacerProfile* getPlayerData();

  // The object name by which the racer's vehicle is found in a race; empty when not on the roster.
  std::string vehicleNameForRacer(RacerLabel label, bool customizedGame) const;
  // The first of the traffic manager's active AI vehicles carrying the racer's vehicle name.
  template <typename Vehicle>
  Vehicle* getAiControllerForRacer(RacerLabel label, bool customizedGame, const std::vector<Vehicle*>& activeAI) const {
    std::string name = vehicleNameForRacer(label, customizedGame);
    if (name.empty()) return nullptr;
    for (Vehicle* v : activeAI)
      if (v && v->gameObject() && v->gameObject()->name() == name) return v;
    return nullptr;
  }

  // Step 1 to 3 of waking: progress from the profile and the two corrections.
  void InitRaceData();

 private:
  void saveProgress(const MapRaceList& map) const;
};

}  // namespace game
