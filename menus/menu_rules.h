// The rules the menu screens apply, kept out of the widgets: mode and map locks,
// when to ask for a review or remind of a new version, the daily VIP coins, the
// starter-pack window, a career map's completion and the mission map's sums.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_types.h"

namespace game {

struct MapRaceList;
class Mission;

struct MenuRules {
  // A control opens when the player's level (whole part = level) reaches its unlock level.
  static bool isUnlocked(float level, int unlockLevel) { return level >= static_cast<float>(unlockLevel); }

  // At exactly 5, 10 or 30 launches, once a process, never after the rating offer was taken.
  static bool shouldAskForReview(int launchCount, bool alreadyAsked, bool rateCompleted);
  // With a new version out, at most once an hour of the device clock.
  static bool shouldRemindOfNewVersion(bool newVersion, int64_t lastRemindTime, int64_t now);

  // The coins of the VIP plans held, given once a calendar date.
  static int vipDailyCoins(bool basic, bool premium, bool ultimate);
  // Due unless the stored day of the year (and year, when one is stored) is today's.
  static bool vipCoinsDue(int storedDay, std::optional<int> storedYear, int dayOfYear, int year);

  // The starter-pack icon within its window, and the stamp to store when a window has ended.
  struct StarterPackWindow {
    bool iconOn = false;
    std::optional<int64_t> newStart;
  };
  static StarterPackWindow starterPackWindow(int64_t now, int64_t start, int64_t duration);

  // "%" and the share of races and bonuses won on a career map ("%35"); "%0" before its second race.
  static std::string gangCompletionText(const MapRaceList* list, int bonusesWon);

  // The mission a map shows as the player's: the current id within 1..count.
  static int missionPointId(int currentMissionId, int missionCount);
  // The scroll position (0 bottom, 1 top) that centres a point at height y of a map of height h.
  static float missionScrollTarget(float y, float mapHeight);
  // The normalised scroll position that centres a point at `at` of content `length`
  // long in a view `view` long: 0 for a point in the first half view and for
  // content no longer than the view, never past either end.
  static float centredScrollTarget(float at, float length, float view);
  // One frame of the smooth scroll: the new position, and whether it has arrived.
  struct ScrollStep {
    float position = 0;
    bool arrived = false;
  };
  static ScrollStep smoothScrollStep(float position, float target, float deltaTime);
  // Missions with a wrong-lane goal are ridden on a two-way road.
  static LaneType missionLane(const Mission& mission);

  // The map's own term: its name in lower case ("winter2"); its title is "map_" and that.
  static std::string mapTerm(MapType map);
  // Minutes and seconds of a time in seconds, through its whole milliseconds: 90 -> "01:30".
  static std::string minutesSeconds(float seconds);

  static constexpr float kScrollViewHeight = 720;
};

}  // namespace game
