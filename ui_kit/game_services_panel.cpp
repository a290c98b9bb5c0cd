/*
 * Keeps one current panel for the static calls to act on, and opens or closes it by switching its
 * container. The leaderboard and achievement buttons run hooks set from outside, while the quests
 * button only records the time of use in the player's profile.
 */
#include "ui_kit/game_services_panel.h"

#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
GameServicesPanel* g_instance = nullptr;
// The reset drops both hooks along with the pointer, so they have to be set again after it.
const bool g_registered = engine::ProcessState::add("GameServicesPanel", [] {
  g_instance = nullptr;
  GameServicesPanel::showLeaderBoard = nullptr;
  GameServicesPanel::showAchievements = nullptr;
});

// An unset hook is logged instead of called, since calling an empty std::function throws.
void call(const std::function<void()>& fn, const char* what) {
  if (fn) fn();
  else engine::log::info("The games service is not available to show {}", what);
}
}  // namespace

GameServicesPanel* GameServicesPanel::instance() {
  (void)g_registered;
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<GameServicesPanel>(true);
  return g_instance;
}

void GameServicesPanel::start() { g_instance = this; }

void GameServicesPanel::onDestroy() {
  // Only the stored panel clears the pointer, so a late destruction does not drop a newer panel.
  if (g_instance == this) g_instance = nullptr;
}

bool GameServicesPanel::isOpen() {
  auto* p = instance();
  // No panel, or one without a container, counts as closed.
  return p && p->container && p->container->activeSelf();
}

void GameServicesPanel::display() {
  if (auto* p = instance(); p && p->container) p->container->setActive(true);
}

void GameServicesPanel::hide() {
  if (container) container->setActive(false);
}

void GameServicesPanel::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

void GameServicesPanel::buttonHighScoresClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  call(showLeaderBoard, "the leaderboards");
}

void GameServicesPanel::buttonAchievementsClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  call(showAchievements, "the achievements");
}

void GameServicesPanel::buttonQuestsClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // Without a loaded profile the press only makes its sound.
  if (auto* profile = PlayerProfile::instance()) profile->setFeatureUsageQuests(GameUtilities::currentTimestamp());
}

}  // namespace game
