// The online opponent search and its match data. The race reads the match; the
// menus' map screen and the online lobby set the room. Nothing produces a match
// yet, so an online race without one rides alone.
#pragma once

#include <string>
#include <vector>

#include "core/bike_snapshot.h"
#include "core/online_room_type.h"
#include "race/bike_controller.h"

namespace game {

struct OnlineMatch {
  int GameID = 0;
  bool IsPlayer1 = true;
  bool SelfFinished = false;
  OpponentRecording MultiplayerData;
  std::string opponentModel;
  int ColorID = 0, DecalID = 0, TireID = 0;
};

class OpponentFinder {
 public:
  static inline bool isConnected = false;
  static inline bool isSearching = false;
  static inline OnlineRoomType SelectedRoomType;
  static inline OnlineMatch* GameData = nullptr;
  static inline int saveGameCalls = 0;
  // The player's loadout as the garage and the showroom last published it.
  static inline BikeSnapshot CarData;

  static void SaveGame(const std::vector<unsigned char>& /*carPositions*/,
                       const std::vector<unsigned char>& /*ingameData*/, bool /*didWin*/, bool /*didFinish*/) {
    ++saveGameCalls;
  }
  // Stops a running search (none runs yet: nothing starts one).
  static void CancelFindRandomOpponent() { isSearching = false; }
  static void reset();
};

}  // namespace game
