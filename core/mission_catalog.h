// The 100 career missions, built in code when the catalogue wakes, and which
// of them the player is on.
#pragma once

#include <vector>

#include "core/mission.h"
#include "engine/core/component.h"

namespace game {

class MissionCatalog : public engine::Component {
 public:
  static MissionCatalog* instance();
  // The table: nine cycles of eleven templates, then mission 100.
  static std::vector<Mission> buildTable();
  // Prize in coins of a mission id (0 outside 1..100).
  static int prizeFor(int id);

  void awake() override;
  void onDestroy() override;

  Mission* GetMissionById(int id);
  // None past the last mission (id 101).
  Mission* GetCurrentMission();
  bool IsCurrentMissionFinished();
  int GetUncollectedRewardsCount();
  void RetranslateMissions();
  int GetNumMissions() const { return static_cast<int>(missions.size()); }

  std::vector<Mission> missions;
};

}  // namespace game
