#include "menus/daily_race_popup.h"

#include "core/menu_sound_manager.h"

namespace game {

void DailyRacePopup::display() {
  if (auto* popup = instance()) popup->setOpen(true);
}

void DailyRacePopup::hide() { setOpen(false); }

void DailyRacePopup::OnButtonClose() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

}  // namespace game
