// The online opponent search and its match data. The race reads the match; the
// menus' map screen and the online lobby set the room and start the search,
// and hear its end through GameReady and GameNotFound. Nothing produces a match
// yet: a search ends with GameNotFound after 5 s, and an online race without
// one rides alone.
#pragma once

#include <string>
#include <vector>

#include "core/online_room_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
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

class OpponentFinder : public engine::Component {
 public:
  // The scene's finder, made on a new object when the scene has none.
  static OpponentFinder* Instance();

  static inline engine::Event<> GameReady;
  static inline engine::Event<> GameNotFound;
  static constexpr float kSearchSeconds = 5;

  static inline bool isConnected = false;
  static inline bool isSearching = false;
  static inline OnlineRoomType SelectedRoomType;
  static inline OnlineMatch* GameData = nullptr;
  static inline int saveGameCalls = 0;

  static void SaveGame(const std::vector<unsigned char>& /*carPositions*/,
                       const std::vector<unsigned char>& /*ingameData*/, bool /*didWin*/, bool /*didFinish*/) {
    ++saveGameCalls;
  }
  // Starts the search over (game time); its end raises GameNotFound.
  static void FindRandomOpponent();
  // Stops a running search; nothing is raised.
  static void CancelFindRandomOpponent();
  static void reset();

  void onDestroy() override;

 private:
  engine::Routine search();
  engine::RoutineHandle search_;
};

}  // namespace game
