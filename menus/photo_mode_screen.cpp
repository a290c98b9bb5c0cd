/*
 * Opening and closing swap this screen against the garage container and the menu HUD, one click
 * undoing what the other did. A share click raises a busy flag and starts a routine, which waits
 * for the end of the frame, arranges the picture, writes it, hands it on and puts the controls
 * back in one go. The routine lowers the flag near its end, and share clicks until then are
 * dropped.
 */
#include "menus/photo_mode_screen.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/game_constants.h"
#include "core/menu_sound_manager.h"
#include "engine/app/data_folder.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/ui/input_field.h"
#include "menus/garage_screen.h"
#include "menus/main_menu_hud.h"
#include "platform/share_sheet.h"
#include "race/screenshot_recorder.h"

namespace game {

namespace {

void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

void showGarage(bool on) {
  if (auto* garage = GarageScreen::instance(); garage && garage->container) garage->container->setActive(on);
}

}  // namespace

std::string PhotoModeScreen::photoFileName(const engine::DateTime& t) {
  // Zero padding keeps the names in time order when sorted as text: hour 9, minute 5, second 3 end
  // the name as 090503.
  return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void PhotoModeScreen::buttonPictureClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  setOpen(true);
  showGarage(false);
  if (auto* hud = MainMenuHud::instance()) hud->hide();
}

void PhotoModeScreen::buttonPictureCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  setOpen(false);
  showGarage(true);
  if (auto* hud = MainMenuHud::instance()) hud->display();
}

void PhotoModeScreen::buttonPictureShareClicked() {
  if (isProcessingScreenshot) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // Raised here and not in the routine, which first waits for the end of the frame: a second click
  // in that gap would start a second picture.
  isProcessingScreenshot = true;
  startRoutine(shareRoutine());
}

engine::Routine PhotoModeScreen::shareRoutine() {
  // After this frame is on the screen: the picture's own arrangement is never seen live.
  co_await engine::EndOfFrame{};
  engine::GameObject* caption = text ? text->gameObject() : nullptr;
  const std::string typed = text ? text->text() : "";
  // An untouched field still holds the translated prompt, which must not end up in the picture as
  // if the player had typed it.
  const bool leaveOutCaption = typed.empty() || typed == engine::Localization::get("addtext");
  if (leaveOutCaption) setActive(caption, false);
  setActive(androidBadge, true);
  setActive(iosBadge, true);
  for (auto* go : hideObjects) setActive(go, false);

  // Two photos in one second share a name; the second replaces the first.
  const std::string folder = engine::DataFolder::path() + "/pictures";
  const std::string path = folder + "/" + photoFileName(engine::Clock::nowLocal());
  // The folder has to exist before the PNG is written. If either step fails, lastPhotoPath keeps
  // the previous photo and nothing is shared.
  if (engine::DataFolder::ensure(folder) && ScreenshotRecorder::writeScreenPng(path)) {
    lastPhotoPath = path;
    const std::string full = std::filesystem::absolute(path).lexically_normal().string();
    platform::ShareSheet::share({"file://" + full, GameConstants::shareLink, GameConstants::shareLink, "image/png"});
  } else {
    engine::log::warn("photo not taken: nothing was written to {}", path);
  }

  // Reached after success and failure alike. The states are fixed, not remembered: whatever
  // hideObjects lists is switched on here, so it should hold only controls that are normally
  // visible.
  setActive(androidBadge, false);
  setActive(iosBadge, false);
  isProcessingScreenshot = false;
  for (auto* go : hideObjects) setActive(go, true);
  setActive(caption, true);
}

}  // namespace game
