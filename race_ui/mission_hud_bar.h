// The mission bar: the current mission's title, its live figures and an icon.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace game {

class MissionHudBar : public engine::Component {
 public:
  static inline MissionHudBar* instance = nullptr;
  bool isShown = true;
  std::map<std::string, int> shownStats;  // key -> value shown; absent = hidden
  std::string currentIcon;

  void ShowMissionStats(bool enabled);
  void SetMissionStats(const std::string& type, int value);
  void SetCurrentMissionsIcon(const std::string& iconName);
  void UpdateMissionBar();

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
