#include "race/opponent_finder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
OpponentFinder* g_instance = nullptr;
}  // namespace

void OpponentFinder::reset() {
  isConnected = isSearching = false;
  SelectedRoomType = {};
  GameData = nullptr;
  saveGameCalls = 0;
  g_instance = nullptr;
}

static const bool registered = engine::ProcessState::add("OpponentFinder", [] { OpponentFinder::reset(); });

OpponentFinder* OpponentFinder::Instance() {
  (void)registered;
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<OpponentFinder>(true);
  if (!g_instance) g_instance = engine::GameObject::create("OpponentFinder")->addComponent<OpponentFinder>();
  return g_instance;
}

void OpponentFinder::onDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void OpponentFinder::FindRandomOpponent() {
  OpponentFinder* finder = Instance();
  finder->search_.stop();
  isSearching = true;
  finder->search_ = finder->startRoutine(finder->search());
}

void OpponentFinder::CancelFindRandomOpponent() {
  if (g_instance) g_instance->search_.stop();
  isSearching = false;
}

engine::Routine OpponentFinder::search() {
  co_await engine::WaitSeconds{kSearchSeconds};
  isSearching = false;
  engine::log::info("opponent search: no game found");
  GameNotFound.raise();
}

}  // namespace game
