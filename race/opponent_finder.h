// The online opponent search and the match it finds. There is no server: the
// search waits a few seconds like one, then takes a recorded run of the pool
// for the selected room (OpponentPool), or, for the online lobby, ends in a race
// against rivals that needs no run. Its statics are what the race reads of the
// match; the menus' map screen and the online lobby set the room and start the
// search, and hear its end through GameReady and GameNotFound (each screen
// answers only a search it started itself).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bike_snapshot.h"
#include "core/online_room_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "race/online_match.h"
#include "race/opponent_run.h"

namespace game {

// What SaveGame received: the sizes of both streams and the two flags.
struct RunHandOver {
  int calls = 0;
  size_t positionBytes = 0, eventBytes = 0;
  bool didWin = false, didFinish = false;
};

// What a search ends in: a recorded run of the pool for the room (a race
// against that run), or a race against the career's rivals (no run needed, so
// it always finds a game and leaves no match).
enum class OpponentSearch { RecordedRun, Rivals };

class OpponentFinder : public engine::Component {
 public:
  using GameReadyHandler = engine::Event<>;
  using GameNotFoundHandler = engine::Event<>;

  // The scene's finder, made on a new object when the scene has none.
  static OpponentFinder* Instance();

  static inline bool isConnected = false;
  static inline bool isSearching = false;
  static inline OnlineRoomType SelectedRoomType;
  static inline std::optional<OnlineMatch> GameData;
  // The player's bike loadout for online races and the versus card; the
  // garage replaces it. Empty: the current bike's (playerCarData).
  static inline BikeSnapshot CarData;
  static inline std::string OpponentCarPicture;  // picture of the opponent's bike, set by the versus card
  static inline GameReadyHandler GameReady;
  static inline GameNotFoundHandler GameNotFound;

  // The last hand-over of the player's run, as SaveGame received it.
  static inline RunHandOver lastSave;
  // Where a finished run goes: the pool's recordings unless replaced (the
  // opponent-run recorder writes the shipped files through it).
  static inline std::function<void(OpponentRun)> runSink;

  // The search: a wait of 5 to 9 whole seconds of game time, then a run of the
  // pool for SelectedRoomType becomes the match (GameReady) or there is none
  // (GameNotFound); a search for rivals clears the match and raises GameReady.
  // A running search is started over.
  static void FindRandomOpponent(OpponentSearch kind = OpponentSearch::RecordedRun);
  // The wait of one search, drawn: 5, 6, 7, 8 or 9 seconds.
  static int drawSearchSeconds();
  static void CancelFindRandomOpponent();
  // The match for a room, now: a run of the pool, the room's bet as the prize
  // of the race (coins, a tenth as experience), connected. False and no match
  // when the pool has no run for it.
  static bool StartMatchFor(const OnlineRoomType& room);
  // The rooms of the synced settings (none without the application root).
  static std::vector<OnlineRoomType> rooms();

  static const BikeSnapshot* OpponentCarData();
  static BikeSnapshot playerCarData();
  // Receives the player's packed run at the end of an online race: a finished
  // run with both streams goes to runSink (the pool's recordings by default);
  // anything else is logged and dropped.
  static void SaveGame(const std::vector<uint8_t>& carPositions, const std::vector<uint8_t>& ingameData, bool didWin,
                       bool didFinish);
  static void connectivityChanged(bool nowConnected) { isConnected = nowConnected; }
  static void reset();

  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine searchRoutine(OpponentSearch kind);
  static inline engine::RoutineHandle search_;
};

}  // namespace game
