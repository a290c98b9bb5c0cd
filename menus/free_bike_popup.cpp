/*
 * display starts a routine on the panel's instance, which waits a frame, opens the panel and then
 * fills in the message and picture; without an instance nothing happens.
 */
#include "menus/free_bike_popup.h"

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/bike_picture.h"

namespace game {

void FreeBikePopup::display(const std::string& carModel, int duration) {
  if (auto* popup = instance()) popup->startRoutine(popup->displayDelayed(carModel, duration));
}

// The model is taken by value because the routine goes on after display has returned, when a
// reference to the caller's string could dangle.
engine::Routine FreeBikePopup::displayDelayed(std::string carModel, int duration) {
  co_await engine::NextFrame{};
  setOpen(true);
  if (messageLabel) {
    std::string text = engine::Localization::get("freecardescription");
    // With a duration of 24, "%1 hours" becomes "24 hours"; a text without the marker is shown
    // unchanged.
    const auto at = text.find("%1");
    messageLabel->setText(at == std::string::npos ? text : text.replace(at, 2, std::to_string(duration)));
  }
  if (carTexture) BikePicture::show(*carTexture, carModel);
  MenuSoundManager::play(SoundEffectId::UI_POPUP);
}

void FreeBikePopup::hide() {
  if (auto* popup = instance()) popup->setOpen(false);
}

void FreeBikePopup::buttonCloseClicked() { hide(); }

}  // namespace game
