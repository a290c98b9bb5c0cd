#include "menus/case_opening_screen.h"

#include "engine/core/log.h"

namespace game {

void CaseOpeningScreen::display() {
  if (auto* panel = instance()) panel->setOpen(true);
}

void CaseOpeningScreen::hide() { setOpen(false); }

void CaseOpeningScreen::openFremiumCaseFromDailyLoginBonus() {
  engine::log::info("case screen: a free standard case is to open (the reel comes with the screen)");
}

void CaseOpeningScreen::openPremiumCaseFromDailyLoginBonus() {
  engine::log::info("case screen: a free premium case is to open (the reel comes with the screen)");
}

}  // namespace game
