#include "services/game_play_data.h"

#include "core/player_profile.h"

namespace game {

void GamePlayData::AddLocalDataVersion() { PlayerProfile::addLocalDataVersion(); }

}  // namespace game
