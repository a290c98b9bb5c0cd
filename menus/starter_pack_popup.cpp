#include "menus/starter_pack_popup.h"

namespace game {

void StarterPackPopup::display() {
  if (auto* panel = instance()) panel->setOpen(true);
}

void StarterPackPopup::hide() { setOpen(false); }

}  // namespace game
