/*
 * Stateless arithmetic and decisions for the menus: launch prompts, VIP coins, the starter pack's
 * window, progress texts and scroll positions. Every function works from its arguments alone, with
 * the current time passed in where it matters. Scrolling takes two steps: a centring target is
 * computed first, then approached frame by frame.
 */
#include "menus/menu_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/map_race_list.h"
#include "core/mission.h"

namespace game {

bool MenuRules::shouldAskForReview(int launchCount, bool alreadyAsked, bool rateCompleted) {
  if (alreadyAsked || rateCompleted) return false;
  return launchCount == 5 || launchCount == 10 || launchCount == 30;
}

bool MenuRules::shouldRemindOfNewVersion(bool newVersion, int64_t lastRemindTime, int64_t now) {
  return newVersion && lastRemindTime < now - 3600;
}

int MenuRules::vipDailyCoins(bool basic, bool premium, bool ultimate) {
  // Tiers add up: all three give 350000.
  return (basic ? 50000 : 0) + (premium ? 100000 : 0) + (ultimate ? 200000 : 0);
}

bool MenuRules::vipCoinsDue(int storedDay, std::optional<int> storedYear, int dayOfYear, int year) {
  if (storedDay != dayOfYear) return true;
  // Catches the same day number a year later; without a stored year, an equal day means not due.
  return storedYear && *storedYear != year;
}

MenuRules::StarterPackWindow MenuRules::starterPackWindow(int64_t now, int64_t start, int64_t duration) {
  StarterPackWindow w;
  // Below 2 the pack was bought; a pack without a length has no window.
  if (start < 2 || duration <= 0) return w;
  if (now >= start + duration) {
    // Fed back as the start, this keeps the icon off until it passes: start 1000 and duration 100
    // give 1600 at time 1100.
    w.newStart = now + 5 * duration;
    return w;
  }
  w.iconOn = now > start;
  return w;
}

std::string MenuRules::gangCompletionText(const MapRaceList* list, int bonusesWon) {
  if (!list || list->lastRaceId < 1 || list->raceCount() == 0) return "%0";
  // Each race counts twice, once passed and once for its bonus: 5 passed and 3 bonuses of 10 races
  // give 8/20, "%40".
  double percent = static_cast<double>(bonusesWon + list->lastRaceId) / (2.0 * list->raceCount()) * 100.0;
  return "%" + std::to_string(std::lround(percent));
}

int MenuRules::missionPointId(int currentMissionId, int missionCount) {
  if (missionCount < 1) return 0;
  return std::clamp(currentMissionId, 1, missionCount);
}

float MenuRules::missionScrollTarget(float y, float mapHeight) {
  return centredScrollTarget(y, mapHeight, kScrollViewHeight);
}

float MenuRules::centredScrollTarget(float at, float length, float view) {
  if (at < view / 2 || length <= view) return 0;
  // Equals (at - view/2) / (length - view): at 2000 of 3000 with view 1000 gives 0.75.
  float t = length / (length - view) * (at / length - 0.5f) + 0.5f;
  return std::clamp(t, 0.0f, 1.0f);
}

MenuRules::ScrollStep MenuRules::smoothScrollStep(float position, float target, float deltaTime) {
  // The clamp stops a long frame from overshooting; from 0.2 upwards the step lands on the target.
  float t = std::clamp(5 * deltaTime, 0.0f, 1.0f);
  float p = position + (target - position) * t;
  return {p, std::fabs(p - target) < 0.001f};
}

std::string MenuRules::mapTerm(MapType map) {
  std::string name = enumName(map);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

std::string MenuRules::minutesSeconds(float seconds) {
  const auto ms = static_cast<int64_t>(static_cast<double>(seconds) * 1000);
  // Fractions are dropped and negatives show 00:00; minutes run past 59, so 3600 gives 60:00.
  const int64_t whole = std::max<int64_t>(0, ms / 1000);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

LaneType MenuRules::missionLane(const Mission& mission) {
  return mission.GetRules().IsRuleExist(RuleType::WrongLaneTime) ? LaneType::Twoway : LaneType::Oneway;
}

}  // namespace game
