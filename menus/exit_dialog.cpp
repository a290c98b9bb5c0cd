#include "menus/exit_dialog.h"

#include "core/menu_sound_manager.h"
#include "engine/app/app.h"
#include "engine/core/log.h"

namespace game {

void ExitDialog::display() {
  if (auto* dialog = instance()) dialog->setOpen(true);
}

void ExitDialog::hide() { setOpen(false); }

void ExitDialog::buttonQuitClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  engine::log::info("quit from the exit dialog");
  if (auto* app = engine::App::current()) app->requestQuit();
}

}  // namespace game
