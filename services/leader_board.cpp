#include "services/leader_board.h"

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/ui/rect_transform.h"
#include "ui_kit/ui_build.h"

namespace game {

namespace {
LeaderBoard* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("LeaderBoard", [] { g_instance = nullptr; });
}  // namespace

LeaderBoard* LeaderBoard::Instance() {
  (void)g_registered;
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<LeaderBoard>(true);
  return g_instance;
}

bool LeaderBoard::isOpen() {
  auto* board = Instance();
  return board && board->container && board->container->activeInHierarchy();
}

void LeaderBoard::awake() { g_instance = this; }

void LeaderBoard::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void LeaderBoard::display() {
  if (container) container->setActive(true);
}

void LeaderBoard::hide() {
  if (container) container->setActive(false);
}

engine::GameObject* buildLeaderBoardScreen(engine::GameObject* parent) {
  auto* go = uiStretched("LeaderBoard", parent);
  auto* board = go->addComponent<LeaderBoard>();
  TitledPanel panel = UiBuild::titledPanel(go, "container", "leaderboards", {720, 420}, [board] {
    MenuSoundManager::play(SoundEffectId::UI_BACK);
    board->hide();
  });
  UiBuild::label(panel.body, "note", "comingsoon", 26, engine::TextAnchor::MiddleCenter, UiLook::dim, false, true);
  board->container = panel.root;
  panel.root->setActive(false);
  return go;
}

}  // namespace game
