// The daily race bonus panel: six day cells with the prize of each day's daily
// race and the tickets that winning it adds, the current day marked, and
// either the race button or the countdown to the next day. Winning the daily
// race pays once per calendar day; a missed day starts the series at day 1.
#pragma once

#include <array>
#include <vector>

#include "core/daily_bonus_rules.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Text;
}

namespace game {

// One day cell of the panel.
struct DailyBonusDayCell {
  engine::GameObject* selection = nullptr;  // shown on the current day's cell
  engine::Text* dayLabel = nullptr;         // optional
  engine::Text* coinLabel = nullptr;
  engine::Text* ticketLabel = nullptr;
};

class DailyBonusScreen : public MenuPanel<DailyBonusScreen> {
 public:
  // Tickets for winning the daily race on day i + 1 (the race pays them through DailyBonusRules).
  static constexpr const std::array<int, 6>& dailyBonusTickets = DailyBonusRules::dailyBonusTickets;

  engine::Text* dailyBonusLabel = nullptr;
  engine::GameObject* raceButton = nullptr;
  engine::GameObject* waitObj = nullptr;
  engine::Text* timerLabel = nullptr;
  std::vector<DailyBonusDayCell> dailyBonuses;
  int nextBonusDayNumber = 0;
  double lastUpdate = 0;
  bool canClaim = false;

  // The daily race may be started and its bonus won today: the day is worked
  // out (a missed day stored as a restart) and set as the catalogue's bonus day.
  // Any screen may ask, with or without the panel in the scene.
  static bool canClaimBonus();
  static void display();
  void hide();
  // The cell of that index, or the last one past the end; null without cells.
  DailyBonusDayCell* bonusForDay(int daynumber);
  void calculateBonus();
  void updateDays();
  void updateWaitTimeLeft();
  void OnLocalize();
  void buttonRaceClicked();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  engine::Routine displayDelayed();
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
