// The bar of a career mission: its title, a state icon (in progress, completed,
// failed) and up to four live figures the race session feeds every frame.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MissionHudBar : public engine::Component {
 public:
  static inline MissionHudBar* instance = nullptr;
  static MissionHudBar* getInstance();

  engine::GameObject* missionsContainer = nullptr;
  engine::Text* title = nullptr;
  engine::Image *iconCheck = nullptr, *iconRocket = nullptr, *iconFailed = nullptr;
  engine::GameObject *statTimeLeft = nullptr, *statNearPass = nullptr, *wrongLaneTime = nullptr,
                     *eliminatedPoliceCount = nullptr;

  void UpdateMissionBar();
  void SetCurrentMissionsTitle(const std::string& text);
  void SetCurrentMissionsIcon(const std::string& iconName);
  void SetMissionStats(const std::string& type, int value);
  void ShowMissionStats(bool enabled);
  void ShowMissionBar(bool enabled);
  void EnableStat(const std::string& stat, bool enabled);

  // The bar is shown (operations other than ShowMissionBar and EnableStat wait for it).
  bool isShown() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::GameObject* statWidget(const std::string& type) const;
  bool modeSettled_ = false;
  engine::SubscriptionSet raceLinks_;  // the race's run and mission events, for the bar's life
};

}  // namespace game
