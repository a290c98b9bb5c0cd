/*
 * Each time the menu is enabled, the player's level is checked against the unlock levels, the
 * locks on the mode buttons are set, and at most one guide is shown. The unlock levels are fields
 * read both here and by lockLevelOf, so the number on a lock and the one in the popup agree. The
 * popup and the online button also share one translated sentence, filled in by withLevel.
 */
#include "menus/play_mode_menu.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_rules.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_lookup.h"

namespace game {

namespace {

std::string withLevel(const std::string& term, int level) {
  std::string text = engine::Localization::get(term);
  // Replaces the first "{0}" only; a translation without one is returned unchanged. "Reach level
  // {0}" with 5 becomes "Reach level 5".
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
  return text;
}

}  // namespace

void PlayModeMenu::start() {
  if (garageBG) garageBG->setSprite(abGaragaBgOrange);
  if (mapGarage) {
    mapGarage->setSprite(abMapGarageBgOrange);
    // The tint is 232, 147, 27 on a scale of 255, fully opaque.
    mapGarage->setColor(engine::Color(0.9098039f, 0.5764706f, 0.10588235f, 1));
  }
}

void PlayModeMenu::SetMenuButtonState(engine::GameObject* button, bool open, int lockLevel, bool isOnline) {
  // A mode whose button is not set is simply skipped.
  if (!button) return;
  engine::GameObject* lock = UiLookup::Object(button, "Lock");
  lock->setActive(!open);
  // The text is written only while the lock shows. With the default levels, locked missions read
  // just "5", while locked online races carry the whole sentence with 2 in it.
  if (!open)
    UiLookup::Text(button, "Lock", "Text")
        ->setText(isOnline ? withLevel("reachtounlockmode", lockLevel) : std::to_string(lockLevel));
}

void PlayModeMenu::onEnable() {
  auto* p = PlayerProfile::instance();
  // Without a profile there is no level to judge by, so the locks stay as they were and no guide
  // appears.
  if (!p) return;
  const float level = p->level();
  SetMenuButtonState(btnMissions, MenuRules::isUnlocked(level, missionsModeUnlockLevel), missionsModeUnlockLevel, false);
  SetMenuButtonState(btnPolice, MenuRules::isUnlocked(level, policeModeUnlockLevel), policeModeUnlockLevel, false);
  SetMenuButtonState(btnDailyRaces, MenuRules::isUnlocked(level, dailyRaceModeUnlockLevel), dailyRaceModeUnlockLevel,
                     false);
  SetMenuButtonState(btnFreeRide, MenuRules::isUnlocked(level, freeModeUnlockLevel), freeModeUnlockLevel, false);
  SetMenuButtonState(btnOnlineRaces, MenuRules::isUnlocked(level, onlineModeUnlockLevel), onlineModeUnlockLevel, true);
  SetMenuButtonState(btnCustomRace, MenuRules::isUnlocked(level, customModeUnlockLevel), customModeUnlockLevel, false);

  const bool home = MainMenuController::menuState == MenuState::PLAYNOWSCREEN;
  // The synced settings can switch multiplayer off; the online guide then stays away even if the
  // level is high enough.
  const bool multiplayer = GameRoot::instance() && GameRoot::instance()->syncedData.multiplayerEnabled;
  auto imageOf = [](engine::GameObject* go) { return go ? go->getComponent<engine::Image>() : nullptr; };
  struct Guide {
    bool due;
    TrainerTopic topic;
    engine::Image* target;
  };
  // The order is the priority, since the first due entry wins: with case opening and free ride
  // both due, case opening is shown. Mode entries also require the mode to be unlocked, so a guide
  // does not point at a locked button. The case entry asks for a play count of at least 4 instead.
  // Missions and daily races have no guide.
  const Guide guides[] = {
      {p->shouldDisplayTrainerForCaseOpen() && PlayerProfile::playCount() >= 4 && home, TrainerTopic::CaseOpen,
       caseOpenIcon},
      {p->shouldDisplayTrainerForOnlineMode() && MenuRules::isUnlocked(level, onlineModeUnlockLevel) && multiplayer &&
           home,
       TrainerTopic::OnlineMode, imageOf(btnOnlineRaces)},
      {p->shouldDisplayTrainerForFreeMode() && MenuRules::isUnlocked(level, freeModeUnlockLevel) && home,
       TrainerTopic::FreeMode, imageOf(btnFreeRide)},
      {p->shouldDisplayTrainerForCustomizableMode() && MenuRules::isUnlocked(level, customModeUnlockLevel) && home,
       TrainerTopic::CustomizableMode, imageOf(btnCustomRace)},
      {p->shouldDisplayTrainerForPoliceMode() && MenuRules::isUnlocked(level, policeModeUnlockLevel) && home,
       TrainerTopic::PoliceMode, imageOf(btnPolice)},
  };
  for (const Guide& g : guides) {
    if (!g.due) continue;
    TutorialTrainer::display(g.topic, g.target, 60, true, 0);
    // Stopping here keeps guides from piling up. Nothing in this loop marks a topic as seen, so
    // the others can come up at a later enabling; the police one ends when
    // PoliceMapSelectScreen::display clears its flag.
    break;
  }
}

int PlayModeMenu::lockLevelOf(const engine::GameObject* modeLock) const {
  const engine::GameObject* parent = modeLock ? modeLock->parent() : nullptr;
  // A lock knows its mode only through its parent's name, so these strings must match the scene
  // objects exactly. After a rename in the scene the popup would speak of level 0.
  const std::string name = parent ? parent->name() : "";
  if (name == "BtnMissions") return missionsModeUnlockLevel;
  if (name == "BtnDailyRaces") return dailyRaceModeUnlockLevel;
  if (name == "BtnPolice") return policeModeUnlockLevel;
  if (name == "BtnCustomRace") return customModeUnlockLevel;
  if (name == "BtnOnlineRaces") return onlineModeUnlockLevel;
  if (name == "BtnFreeRide") return freeModeUnlockLevel;
  return 0;
}

void PlayModeMenu::buttonLockClicked(engine::GameObject* modeLock) {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // The popup is set up first and then given its button; the button has no action of its own.
  MessagePopup::display(engine::Localization::get("warning"), withLevel("reachtounlockmode", lockLevelOf(modeLock)));
  MessagePopup::addButton(engine::Localization::get("ok"), nullptr, MessageButtonColor::YELLOW);
}

}  // namespace game
