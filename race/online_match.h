// The current online match: its room, the opponent and their recorded run, and
// the seed and speed of the traffic both runs meet.
#pragma once

#include "race/opponent_profile.h"
#include "race/opponent_recording.h"

namespace game {

struct OnlineMatch {
  int GameID = 0;  // not 0: the opponent keeps the player's distance at road wraps
  int RoomID = 0;
  bool IsPlayer1 = true;  // the player starts at x 1.75, else at -1.75
  OpponentProfile Opponent;
  OpponentRecording MultiplayerData;
  int Seed = 0;
  float Speed = 1;
  bool SelfFinished = false;  // the player has passed the room's target; the bike coasts
};

}  // namespace game
