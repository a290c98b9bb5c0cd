#include "menus/case_opening_screen.h"

namespace game {

void CaseOpeningScreen::display() {
  if (auto* panel = instance()) panel->setOpen(true);
}

void CaseOpeningScreen::hide() { setOpen(false); }

}  // namespace game
