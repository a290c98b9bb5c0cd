#include "race_ui/mission_hud_bar.h"

#include "engine/core/process_state.h"
#include "race/race_core_bridge.h"

namespace game {

static const bool registered = engine::ProcessState::add("MissionHudBar", [] { MissionHudBar::instance = nullptr; });

void MissionHudBar::awake() { instance = this; }
void MissionHudBar::onDestroy() { if (instance == this) instance = nullptr; }

void MissionHudBar::ShowMissionStats(bool enabled) {
  if (!enabled && isShown) shownStats.clear();
}

void MissionHudBar::SetMissionStats(const std::string& type, int value) {
  if (!isShown) return;
  if (type != "time_left" && type != "near_pass" && type != "wrong_lane_time" && type != "eliminate_police") return;
  // A hidden widget is only shown; its value appears from the next call on.
  auto it = shownStats.find(type);
  if (it == shownStats.end()) shownStats.emplace(type, 0);
  else it->second = value;
}

void MissionHudBar::SetCurrentMissionsIcon(const std::string& iconName) {
  if (isShown) currentIcon = iconName;
}

void MissionHudBar::UpdateMissionBar() {
  if (RaceCoreBridge::currentMission) currentIcon = "iconRocket";
}

}  // namespace game
