#include "services/game_play_data.h"

#include <climits>

#include "core/player_profile.h"
#include "engine/store/key_value_store.h"

namespace game {

void GamePlayData::AddLocalDataVersion() {
  // The version lives in the store, so this works before the profile object exists.
  int version = engine::Prefs::getInt("version", 0);
  if (version < INT_MAX) engine::Prefs::setInt("version", version + 1);
}

}  // namespace game
