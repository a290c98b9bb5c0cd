/*
 * The dialog edits a working copy, enteredName and selectedCountry, which the widgets' change
 * handlers update. updateValues loads that copy from the profile, and applyChanges writes it back
 * and on to the player's roster entry. Whether a name is stored decides if the name can be edited
 * and if closing saves.
 */
#include "menus/profile_dialog.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/random.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_kit/country_select_box.h"
#include "ui_kit/tutorial_trainer.h"

namespace game {

std::string ProfileDialog::proposedName() { return "Rider " + std::to_string(engine::Random::range(1000, 100000)); }

std::string ProfileDialog::storedCountry() {
  auto* p = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  std::string code = p ? p->playerCountry() : std::string{};
  if (code.empty() && root) code = root->syncedData.countryCode;
  // The check covers either source. A stored code the table lacks gives an empty result and does
  // not fall back to the synced one, and without a GameRoot the result is empty too.
  if (!root || !root->getCountryFromCode(code)) code.clear();
  return code;
}

void ProfileDialog::start() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  enteredName = p->playerName();
  selectedCountry = storedCountry();
  // Writes the stored values back so that the roster entry is filled even if the dialog is not
  // opened. A missing name stays empty here, so the player still counts as unnamed.
  applyChanges();
}

void ProfileDialog::display() {
  if (auto* dialog = instance()) dialog->startRoutine(dialog->displayAtEndOfFrame());
}

engine::Routine ProfileDialog::displayAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  setOpen(true);
  updateValues();
}

void ProfileDialog::updateValues() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const bool unnamed = p->playerName().empty();
  // The proposal lives only in the working copy until applyChanges, so opening the dialog again
  // while unnamed draws a new number.
  enteredName = unnamed ? proposedName() : p->playerName();
  selectedCountry = storedCountry();
  if (nameInput) {
    nameInput->setText(enteredName);
    nameInput->setInteractable(unnamed);
  }
  if (inputObject) inputObject->setActive(unnamed);
  if (nameLabel) nameLabel->setText(enteredName);
  if (countrySelectBox) countrySelectBox->setValue(selectedCountry);
}

void ProfileDialog::applyChanges() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  p->setPlayerName(enteredName);
  p->setPlayerCountry(selectedCountry);
  auto* catalog = RaceCatalog::instance();
  RacerProfile* me = catalog ? catalog->getPlayerData() : nullptr;
  // The profile is already updated by now; without a roster entry only the card is left out.
  if (!me) return;
  // Read back from the profile, so the card shows what was really stored.
  me->avatar.name = p->playerName();
  // A country the table does not know shows no flag.
  const CountryInfo* country = GameRoot::instance() ? GameRoot::instance()->getCountryFromCode(p->playerCountry()) : nullptr;
  me->avatar.flag = country ? country->flag : std::string{};
}

void ProfileDialog::buttonOkClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  applyChanges();
  hide();
}

void ProfileDialog::buttonCancelClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  close();
}

void ProfileDialog::close() {
  // With a name stored, closing drops an edited country: the change stays in the working copy, and
  // the next updateValues overwrites it.
  if (auto* p = PlayerProfile::instance(); p && p->playerName().empty()) applyChanges();
  hide();
}

void ProfileDialog::hide() {
  setOpen(false);
  // The country list is closed along with the dialog, so it is not left open behind it.
  if (countrySelectBox) countrySelectBox->close();
  if (auto* p = PlayerProfile::instance(); p && p->shouldDisplayTrainerForScenario())
    TutorialTrainer::display(TrainerTopic::Scenario, nullptr, 60, true, 0);
}

// Checked every frame, so the entry field gives way to the label as soon as a name is stored,
// whichever path stored it.
void ProfileDialog::update() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const bool unnamed = p->playerName().empty();
  if (nameInput) nameInput->setInteractable(unnamed);
  if (inputObject) inputObject->setActive(unnamed);
  if (nameLabel) nameLabel->gameObject()->setActive(!unnamed);
}

}  // namespace game
