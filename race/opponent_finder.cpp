#include "race/opponent_finder.h"

#include "engine/core/process_state.h"

namespace game {

void OpponentFinder::reset() {
  isConnected = isSearching = false;
  SelectedRoomType = {};
  GameData = nullptr;
  saveGameCalls = 0;
  CarData = {};
}

static const bool registered = engine::ProcessState::add("OpponentFinder", [] { OpponentFinder::reset(); });

}  // namespace game
