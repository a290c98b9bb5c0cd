/*
 * Turns a search for an opponent into a match held in statics, and later hands the player's own
 * run back as material for other matches. FindRandomOpponent starts a routine on the scene's
 * finder; after its wait the routine fills GameData through StartMatchFor, or clears it for
 * rivals, and then raises an event. SaveGame closes the circle: it needs the GameData of the race
 * just ridden, so the match must stay in place until the run is handed over.
 */
#include "race/opponent_finder.h"

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/racer_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "race/opponent_pool.h"

namespace game {

namespace {
// Not owned: awake() or Instance() sets it, onDestroy() and reset() clear it.
OpponentFinder* instance_ = nullptr;
}  // namespace

void OpponentFinder::reset() {
  isConnected = isSearching = false;
  SelectedRoomType = {};
  GameData.reset();
  CarData = {};
  OpponentCarPicture.clear();
  GameReady.clear();
  GameNotFound.clear();
  lastSave = {};
  runSink = nullptr;
  search_ = {};
  instance_ = nullptr;
}

// Initialising this constant hands reset() to the process-state registry; Instance() names it only
// to keep it in use.
static const bool registered = engine::ProcessState::add("OpponentFinder", [] { OpponentFinder::reset(); });

OpponentFinder* OpponentFinder::Instance() {
  (void)registered;
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<OpponentFinder>(true);
  if (!instance_) instance_ = engine::GameObject::create("OpponentFinder")->addComponent<OpponentFinder>();
  return instance_;
}

void OpponentFinder::awake() { instance_ = this; }

void OpponentFinder::onDestroy() {
  // A finder destroyed after another one has awoken must not clear the newer one's pointer.
  if (instance_ == this) instance_ = nullptr;
}

std::vector<OnlineRoomType> OpponentFinder::rooms() {
  auto* root = GameRoot::instance();
  return root ? root->syncedData.gameTypes : std::vector<OnlineRoomType>{};
}

void OpponentFinder::FindRandomOpponent(OpponentSearch kind) {
  OpponentFinder* finder = Instance();
  // The old routine is stopped first, so that two searches cannot both end in an event.
  search_.stop();
  search_ = finder->startRoutine(finder->searchRoutine(kind));
}

int OpponentFinder::drawSearchSeconds() { return engine::Random::range(5, 10); }

void OpponentFinder::CancelFindRandomOpponent() {
  // Cancelling raises neither event and leaves GameData as it was.
  if (!search_.running() && !isSearching) return;
  search_.stop();
  search_ = {};
  isSearching = false;
  engine::log::info("opponent search cancelled");
}

engine::Routine OpponentFinder::searchRoutine(OpponentSearch kind) {
  isSearching = true;
  const int wait = drawSearchSeconds();
  engine::log::info("searching {} for room {} ({}) for {} s",
                    kind == OpponentSearch::Rivals ? "rivals" : "an opponent", SelectedRoomType.RoomID,
                    SelectedRoomType.Name, wait);
  // A cancel during the wait means nothing below runs. SelectedRoomType is read again afterwards,
  // so a room chosen meanwhile is the one matched, whatever the log line above named.
  co_await engine::WaitSeconds{double(wait)};
  if (kind == OpponentSearch::Rivals) {
    // The race that follows is against the career's riders: no recorded match rides along.
    GameData.reset();
    if (GameReady.hasSubscribers()) GameReady.raise();
  } else if (StartMatchFor(SelectedRoomType)) {
    // GameData and the prize are already set here, so handlers can read them. isSearching is still
    // true until raise() returns.
    if (GameReady.hasSubscribers()) GameReady.raise();
  } else if (GameNotFound.hasSubscribers()) {
    GameNotFound.raise();
  }
  isSearching = false;
}

bool OpponentFinder::StartMatchFor(const OnlineRoomType& room) {
  // Assigned even when nothing is found, so a failed search cannot leave the previous match
  // behind.
  GameData = OpponentPool::matchFor(room, rooms());
  if (!GameData) return false;
  isConnected = true;
  // The room's stake is the race's prize.
  if (auto* catalog = RaceCatalog::instance()) {
    // A bet of 500 gives 500 coins and 50 experience.
    catalog->customizedRace.prizeCoin = room.Bet;
    catalog->customizedRace.prizeXP = room.Bet / 10;
  }
  return true;
}

// Points into GameData, so it is valid only until the match is replaced or reset.
const BikeSnapshot* OpponentFinder::OpponentCarData() { return GameData ? &GameData->Opponent.CarData : nullptr; }

// Tries the garage's loadout, then the current bike, and last a snapshot that holds nothing but
// the model name.
BikeSnapshot OpponentFinder::playerCarData() {
  if (!CarData.CarModel.empty()) return CarData;
  if (const BikeModel* bike = GameRoot::getCarWithModel(GameRoot::playerCar)) return BikeSnapshot::of(*bike);
  BikeSnapshot s;
  s.CarModel = GameRoot::playerCar;
  return s;
}

namespace {
// The player as a later race shows them: name, country, level, wins and bike.
OpponentProfile playerAsRider() {
  OpponentProfile me;
  if (auto* profile = PlayerProfile::instance()) {
    me.Name = profile->playerName();
    me.Country = profile->playerCountry();
    me.Level = profile->playerLevel();
    me.Wins = profile->wins();
  }
  if (me.Name.empty())
    if (auto* catalog = RaceCatalog::instance())
      if (auto* data = catalog->getPlayerData()) me.Name = data->avatar.name;
  me.CarData = OpponentFinder::playerCarData();
  return me;
}
}  // namespace

void OpponentFinder::SaveGame(const std::vector<uint8_t>& carPositions, const std::vector<uint8_t>& ingameData,
                              bool didWin, bool didFinish) {
  // Filled in before the checks below, so runs that are dropped count too.
  lastSave = {lastSave.calls + 1, carPositions.size(), ingameData.size(), didWin, didFinish};
  engine::log::info("online run handed over: {} path bytes, {} event bytes, {}, {}", carPositions.size(),
                    ingameData.size(), didWin ? "won" : "not won", didFinish ? "finished" : "not finished");
  // Only the positions are required; a run without events passes.
  if (!didFinish || carPositions.empty()) {
    engine::log::info("online run not kept: {}", !didFinish ? "not finished" : "no recording");
    return;
  }
  // A race against rivals has cleared GameData, so its run ends here.
  if (!GameData) {
    engine::log::warn("online run not kept: no match to take the traffic's seed from");
    return;
  }
  OpponentRun run;
  run.RoomID = SelectedRoomType.RoomID;
  // Seed, speed and side are those the player rode with, so a later match repeats the same
  // conditions; toMatch() then gives the next player the opposite side.
  run.Seed = GameData->Seed;
  run.Speed = GameData->Speed;
  run.IsPlayer1 = GameData->IsPlayer1;
  run.Won = didWin;
  run.Finished = didFinish;
  run.rider = playerAsRider();
  run.positions = carPositions;
  run.events = ingameData;
  if (runSink) runSink(std::move(run));
  else OpponentPool::keepPlayerRun(std::move(run));
}

}  // namespace game
