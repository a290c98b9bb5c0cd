// The rules of the online win track, kept out of its widgets: how far the bar
// is filled by a map's wins, when a season is over, the countdown to its end
// and the names of the collected marks.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_types.h"
#include "engine/core/clock.h"

namespace game {

struct OnlineWinRules {
  // The bar's fill for `wins` against the thresholds r1 <= r2 <= r3: three
  // segments, 0..0.107, 0.273..0.54 and 0.698..1, with the reward points in the
  // gaps. A threshold span of 0 or less counts as full once reached; the result
  // stays within 0..1.
  static float fillAmount(int wins, int r1, int r2, int r3);
  // "hh:mm:ss" from `now` to `end`, the hours counted whole ("72:00:00"); "00:00:00" once past.
  static std::string countdownText(const engine::DateTime& now, const engine::DateTime& end);
  // The season recorded at the last reset is over from the first second after its end.
  static bool seasonOver(const engine::DateTime& now, const engine::DateTime& lastParticipate) {
    return now > lastParticipate;
  }
  // The collected mark of reward `reward` (0..2) of map `map`: "1_2".
  static std::string rewardKey(int map, int reward);
  // The entry of the reward table: 3 x map + reward.
  static int rewardIndex(int map, int reward) { return 3 * map + reward; }
  static constexpr int kTrackMaps = 4;  // City, Village, Winter and Desert have rewards
};

}  // namespace game
