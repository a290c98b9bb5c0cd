#include "menus/settings_screen.h"

#include "core/menu_sound_manager.h"

namespace game {

void SettingsScreen::display() {
  if (auto* panel = instance()) panel->setOpen(true);
}

void SettingsScreen::hide() { setOpen(false); }

void SettingsScreen::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

}  // namespace game
