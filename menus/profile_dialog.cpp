#include "menus/profile_dialog.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/random.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_kit/tutorial_trainer.h"

namespace game {

std::string ProfileDialog::proposedName() { return "Rider " + std::to_string(engine::Random::range(1000, 100000)); }

void ProfileDialog::display() {
  auto* dialog = instance();
  if (!dialog) return;
  dialog->setOpen(true);
  dialog->updateValues();
}

void ProfileDialog::updateValues() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const bool unnamed = p->playerName().empty();
  enteredName = unnamed ? proposedName() : p->playerName();
  selectedCountry = p->playerCountry();
  if (selectedCountry.empty() && GameRoot::instance()) selectedCountry = GameRoot::instance()->syncedData.countryCode;
  if (GameRoot::instance() && !GameRoot::instance()->getCountryFromCode(selectedCountry)) selectedCountry.clear();
  if (nameInput) {
    nameInput->setText(enteredName);
    nameInput->setInteractable(unnamed);
  }
  if (inputObject) inputObject->setActive(unnamed);
  if (nameLabel) nameLabel->setText(enteredName);
}

void ProfileDialog::applyChanges() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  p->setPlayerName(enteredName);
  p->setPlayerCountry(selectedCountry);
  if (auto* catalog = RaceCatalog::instance())
    if (RacerProfile* me = catalog->getPlayerData()) {
      me->avatar.name = p->playerName();
      if (auto* root = GameRoot::instance())
        if (const CountryInfo* country = root->getCountryFromCode(selectedCountry)) me->avatar.flag = country->flag;
    }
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
  if (auto* p = PlayerProfile::instance(); p && p->playerName().empty()) applyChanges();
  hide();
}

void ProfileDialog::hide() {
  setOpen(false);
  if (auto* p = PlayerProfile::instance(); p && p->shouldDisplayTrainerForScenario())
    TutorialTrainer::display(TrainerTopic::Scenario, nullptr, 60, true, 0);
}

void ProfileDialog::update() {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  const bool unnamed = p->playerName().empty();
  if (nameInput) nameInput->setInteractable(unnamed);
  if (inputObject) inputObject->setActive(unnamed);
  if (nameLabel) nameLabel->gameObject()->setActive(!unnamed);
}

}  // namespace game
