/*
 * Confines lastRaceId to the list: 9 with five races gives 4.
 */
#include "core/map_race_list.h"

#include <algorithm>

namespace game {

int MapRaceList::clampedRaceId() const {
  // std::clamp is undefined for an upper bound of -1.
  if (races.empty()) return 0;
  return std::clamp(lastRaceId, 0, raceCount() - 1);
}

}  // namespace game
