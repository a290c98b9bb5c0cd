/*
 * Opening the dialog first refills the app slots and then shows the panel; while it is enabled,
 * settings events refill them again. Slots, tap subscriptions and addresses are parallel lists
 * that share one index. Icons arrive through callbacks, so each refill takes a new number, and a
 * callback carrying an older number is ignored.
 */
#include "menus/exit_dialog.h"

#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/synced_settings.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "platform/url_opener.h"

namespace game {

void ExitDialog::display() {
  auto* dialog = instance();
  if (!dialog) return;
  dialog->updateApps();
  dialog->setOpen(true);
}

void ExitDialog::hide() { setOpen(false); }

void ExitDialog::buttonCancelClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

void ExitDialog::buttonExitClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  engine::log::info("quit from the exit dialog");
  if (auto* app = engine::App::current()) app->requestQuit();
}

void ExitDialog::onEnable() {
  subscriptions_ += SyncedSettings::settingsReady.subscribe([this] { updateApps(); });
  subscriptions_ += SyncedSettings::exitAppsChanged.subscribe([this] { updateApps(); });
}

// Dropping the subscriptions here pairs with onEnable, so enabling the panel again doesn't leave
// two handlers per event.
void ExitDialog::onDisable() { subscriptions_.clear(); }

void ExitDialog::updateApps() {
  static const std::vector<PromoAppEntry> none;
  auto* root = GameRoot::instance();
  const std::vector<PromoAppEntry>& apps = root ? root->syncedData.exitApps : none;
  // If refill 4 starts while an icon of refill 3 is loading, that icon finds 3 != 4 and can't land
  // on a slot that now shows another app.
  const int refresh = ++refresh_;
  taps_.resize(exitAppsUI.size());
  addresses_.assign(exitAppsUI.size(), std::string{});
  for (size_t i = 0; i < exitAppsUI.size(); ++i) {
    ExitAppItemView& slot = exitAppsUI[i];
    if (i >= apps.size()) {
      if (slot.container) slot.container->setActive(false);
      // Replaces the tap subscription of an earlier, longer list.
      taps_[i] = {};
      continue;
    }
    const PromoAppEntry& app = apps[i];
    if (slot.name) slot.name->setText(app.name);
    addresses_[i] = app.url;
    GameUtilities::loadImageWithCache(app.icon, this, [this, i, refresh](std::shared_ptr<engine::UiTexture> picture) {
      iconArrived(i, refresh, picture);
    });
    if (slot.button) taps_[i] = slot.button->onClick.subscribe([this, i] { appTapped(i); });
  }
  if (exitAppsContainer) exitAppsContainer->setActive(!apps.empty());
}

// Hides the slot when no picture came, so a failed load leaves no app without an icon in the row.
void ExitDialog::iconArrived(size_t slot, int refresh, const std::shared_ptr<engine::UiTexture>& picture) {
  if (refresh != refresh_ || slot >= exitAppsUI.size()) return;  // a later refresh owns the slot now
  ExitAppItemView& view = exitAppsUI[slot];
  const bool shown = view.icon && picture;
  if (shown) view.icon->setTexture(picture);
  if (view.container) view.container->setActive(shown);
}

void ExitDialog::appTapped(size_t slot) {
  // An entry without an address ignores taps, without even a click sound.
  if (slot >= addresses_.size() || addresses_[slot].empty()) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  platform::UrlOpener::open(addresses_[slot]);
}

}  // namespace game
