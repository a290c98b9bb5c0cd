#include "menus/daily_bonus_screen.h"

#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "menus/main_menu_controller.h"

namespace game {

bool DailyBonusScreen::canClaimBonus() {
  auto* p = PlayerProfile::instance();
  return p && engine::Clock::today() >= p->nextBonusDate().dateOnly();
}

void DailyBonusScreen::display() {
  if (auto* screen = instance()) screen->setOpen(true);
}

void DailyBonusScreen::hide() {
  setOpen(false);
  MainMenuController::executeNextStartupAction();
}

}  // namespace game
