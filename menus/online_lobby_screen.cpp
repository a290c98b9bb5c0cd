#include "menus/online_lobby_screen.h"

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "menus/main_menu_controller.h"
#include "race/opponent_finder.h"

namespace game {

namespace {
void setInteractable(engine::GameObject* go) {
  if (auto* b = go ? go->getComponent<engine::Button>() : nullptr) b->setInteractable(true);
}
}  // namespace

void OnlineLobbyScreen::display() {
  MainMenuController::menuState = MenuState::ONLINE_RACES_MENU;
  if (auto* lobby = instance()) lobby->setOpen(true);
}

void OnlineLobbyScreen::hide() { setOpen(false); }

void OnlineLobbyScreen::cancelFindOpponent() {
  if (auto* c = MainMenuController::instance()) {
    setInteractable(c->garageButtonGO);
    setInteractable(c->backButtonGO);
  }
  OpponentFinder::CancelFindRandomOpponent();
}

void OnlineLobbyScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  MainMenuController::menuState = MenuState::PLAYNOWSCREEN;
  auto* c = MainMenuController::instance();
  if (!c) return;
  c->displayActiveScreen();
  if (c->onlinePanelGO) c->onlinePanelGO->setActive(false);
  if (c->searchOpponentButtonGO) c->searchOpponentButtonGO->setActive(false);
  if (c->settingsButtonGO) c->settingsButtonGO->setActive(true);
}

}  // namespace game
