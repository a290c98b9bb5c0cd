// The 28-day login calendar: on each calendar day the player collects the next
// day's reward (coins, tickets or a case); a missed day starts the calendar
// again at the first day of its week. The main menu queues it at start-up
// while a reward waits, and its button opens it at any time; closing it lets
// the next start-up pop-up follow.
#pragma once

#include <array>
#include <string>

#include "core/daily_bonus_rules.h"
#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The picture of one kind of reward and the scale it is shown at.
struct RewardIcon {
  std::string icon;
  float scale = 1;
};

class DailyLoginBonusScreen : public MenuPanel<DailyLoginBonusScreen> {
 public:
  // ---- Scene references (MenuPanel's `container` is the calendar panel, `containerBonus`) ----
  engine::GameObject* dayCells = nullptr;  // the parent of the 28 day cells, in day order
  engine::GameObject* collectButton = nullptr;
  engine::Text* waitTimeLeftLabel = nullptr;
  engine::Text* collectDescription = nullptr;
  engine::Image* background = nullptr;  // the screen's own shade
  std::array<RewardIcon, kLoginRewardKindCount> bonusRewardSprites{};

  double lastUpdate = 0;
  int nextBonusDayNumber = 0;  // from 1; 0 on a fresh screen
  bool canClaim = false;

  // Works the day out and answers whether a reward can be collected now.
  static bool canClaimBonus();
  static void display();
  void hide();
  void buttonClaimNowClicked();
  void buttonCloseClicked();
  void calculateBonus();
  void updateDays();
  void UpdateTime();
  static DailyBonusDay bonusForDay(int daynumber) { return DailyBonusRules::bonusForDay(daynumber); }

  void update() override;

 private:
  engine::Routine displayDelayed();
};

}  // namespace game
