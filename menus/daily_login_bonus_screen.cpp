#include "menus/daily_login_bonus_screen.h"

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "menus/main_menu_controller.h"

namespace game {

bool DailyLoginBonusScreen::canClaimBonus() {
  auto* p = PlayerProfile::instance();
  return p && engine::Clock::today() >= p->nextLoginBonusDate().dateOnly();
}

void DailyLoginBonusScreen::display() {
  if (auto* screen = instance()) screen->setOpen(true);
}

void DailyLoginBonusScreen::hide() {
  setOpen(false);
  MainMenuController::executeNextStartupAction();
}

void DailyLoginBonusScreen::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

}  // namespace game
