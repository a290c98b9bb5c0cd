#include "menus/custom_race_screen.h"

namespace game {

void CustomRaceScreen::display() {
  if (auto* panel = instance()) panel->setOpen(true);
}

void CustomRaceScreen::hide() { setOpen(false); }

}  // namespace game
