// The opponent search the menus start: a wait of 5 to 9 s, then a run of the
// pool for the selected room (GameReady) or none (GameNotFound); cancelled at
// will; the player's run handed over at the race's end.
#include <gtest/gtest.h>

#include <set>

#include "core/game_root.h"
#include "core/map_race_list.h"
#include "core/race_catalog.h"
#include "core/synced_settings.h"
#include "engine/app/data_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "race/opponent_finder.h"
#include "race/opponent_pool.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace game {
namespace {

// Runs the opponent search on game time and counts how it ends. The set-up makes the GameRoot and
// RaceCatalog the search works with and subscribes to both outcomes; a test then picks a room,
// seeds the shared generator, starts the search and steps until isSearching drops. The room, the
// match found and the last save are statics of OpponentFinder, so a test sets those it depends on
// before each call. The last test skips the search and calls SaveGame on a match of its own.
class OpponentFinderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-finder");
    engine::DataFolder::set(dir);
    // Both objects are created inactive, given their data and only then switched on, so that the
    // components wake with the settings and maps already in place.
    auto* object = engine::GameObject::create("GameRoot", nullptr, false);
    object->addComponent<GameRoot>()->syncedData = SyncedSettings::sceneDefaults();
    object->setActive(true);
    auto* races = engine::GameObject::create("RaceCatalog", nullptr, false);
    races->addComponent<RaceCatalog>()->maps = {MapRaceList{"map", MapType::Village, {RaceDefinition{}}}};
    races->setActive(true);
    ready = OpponentFinder::GameReady.subscribe([this] { ++readies; });
    notFound = OpponentFinder::GameNotFound.subscribe([this] { ++misses; });
  }
  // The subscriptions go first: their callbacks write to this fixture's counters and must not be
  // called during the rest of the teardown.
  void TearDown() override {
    ready.reset();
    notFound.reset();
    EngineFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Seconds of game time until the search ends.
  double searchSeconds() {
    const double from = engine::Time::time();
    // The limit is 12 s, beyond the longest wait of 9. A search that did not end would return
    // about 12 and fail the range checks of the callers that look at the result.
    stepUntil([] { return !OpponentFinder::isSearching; }, 60 * 12);
    return engine::Time::time() - from;
  }
  std::string dir;
  int readies = 0, misses = 0;
  engine::Subscription ready, notFound;
};

TEST_F(OpponentFinderTest, ASearchWaitsFiveToNineSecondsThenMatchesARunOfTheRoom) {
  OpponentFinder::SelectedRoomType = *findRoom(OpponentFinder::rooms(), 5);
  std::set<int> waits;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // The wait is drawn from the shared generator, so a fixed seed gives the same wait on every
    // test run.
    engine::Random::seed(seed);
    // Cleared each round, so that a match found afterwards belongs to this search and not to the
    // one before.
    OpponentFinder::GameData.reset();
    OpponentFinder::FindRandomOpponent();
    EXPECT_TRUE(OpponentFinder::isSearching);
    const double s = searchSeconds();
    EXPECT_NEAR(s, std::round(s), 0.05) << "whole seconds";
    waits.insert(int(std::round(s)));
    ASSERT_TRUE(OpponentFinder::GameData);
    EXPECT_NE(OpponentFinder::GameData->GameID, 0);
    EXPECT_EQ(OpponentFinder::GameData->RoomID, 5);
    EXPECT_TRUE(OpponentFinder::isConnected);
  }
  EXPECT_EQ(readies, 12);
  EXPECT_EQ(misses, 0);
  for (int w : waits) {
    EXPECT_GE(w, 5);
    EXPECT_LE(w, 9);
  }
  // Twelve draws among five possible waits need only give three different ones here; a fixed wait
  // would give one.
  EXPECT_GE(waits.size(), 3u) << "the wait is drawn";
  // A won race in the room pays its bet.
  ASSERT_NE(RaceCatalog::instance(), nullptr);
  // Finding a match also fills in the catalog's customized race, which is why the set-up needs a
  // RaceCatalog.
  EXPECT_EQ(RaceCatalog::instance()->customizedRace.prizeCoin, 1000);
  EXPECT_EQ(RaceCatalog::instance()->customizedRace.prizeXP, 100);
}

TEST_F(OpponentFinderTest, NoRunForTheRoomIsNoGameAndACancelledSearchEndsSilently) {
  OnlineRoomType nowhere = *findRoom(OpponentFinder::rooms(), 5);
  // With both targets at 0 no run counts as reaching the room, so the search waits its time and
  // ends without a match.
  nowhere.TargetDistance = 0;
  nowhere.TargetPoint = 0;
  OpponentFinder::SelectedRoomType = nowhere;
  OpponentFinder::FindRandomOpponent();
  searchSeconds();
  EXPECT_EQ(misses, 1);
  EXPECT_EQ(readies, 0);
  EXPECT_FALSE(OpponentFinder::GameData);

  OpponentFinder::SelectedRoomType = *findRoom(OpponentFinder::rooms(), 5);
  OpponentFinder::FindRandomOpponent();
  // One second in, before the shortest wait of 5 s, so the search is certainly still running when
  // it is cancelled.
  step(60);
  OpponentFinder::CancelFindRandomOpponent();
  EXPECT_FALSE(OpponentFinder::isSearching);
  // Ten seconds pass the longest wait. A timer that outlived the cancel would raise one of the two
  // counters by then; the single miss is from the first search.
  step(60 * 10);
  EXPECT_EQ(readies, 0) << "a cancelled search finds nothing";
  EXPECT_EQ(misses, 1);
  OpponentFinder::CancelFindRandomOpponent();  // nothing running: nothing happens
}

TEST_F(OpponentFinderTest, ASearchForRivalsAlwaysFindsAGameAndLeavesNoMatch) {
  // A room no run reaches: the rivals need none.
  OnlineRoomType nowhere = *findRoom(OpponentFinder::rooms(), 5);
  nowhere.TargetDistance = 0;
  nowhere.TargetPoint = 0;
  OpponentFinder::SelectedRoomType = nowhere;
  std::set<int> waits;
  // Forty seeds, more than in the test above, because here every one of the five waits has to turn
  // up.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::seed(seed);
    // An old match left in place would be raced as a recorded opponent, so the search for rivals
    // has to clear it.
    OpponentFinder::GameData = OnlineMatch{};  // a match left from an earlier online race
    OpponentFinder::FindRandomOpponent(OpponentSearch::Rivals);
    const double s = searchSeconds();
    EXPECT_NEAR(s, std::round(s), 1e-6) << "whole seconds";
    waits.insert(int(std::round(s)));
    EXPECT_FALSE(OpponentFinder::GameData) << "the race against rivals rides no recorded run";
  }
  EXPECT_EQ(readies, 40);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(waits, (std::set<int>{5, 6, 7, 8, 9})) << "every wait from 5 to 9 s, and no other";
}

TEST_F(OpponentFinderTest, OnlyAFinishedRunWithItsStreamsIsKept) {
  OpponentFinder::SelectedRoomType = *findRoom(OpponentFinder::rooms(), 5);
  OnlineMatch m;
  // Seed, speed and side reach the kept run from this match; SaveGame is not given them.
  m.Seed = 8;
  m.Speed = 0.9f;
  m.IsPlayer1 = false;
  OpponentFinder::GameData = m;
  const auto path = packPositions({0, 1, 0, 0, 0, 0.1f, 1, 5, 0, 1});
  OpponentFinder::SaveGame({}, {}, false, false);  // left for the menu
  // The last flag is the finish and the one before it the win. This run has samples and a win but
  // no finish, and is not kept.
  OpponentFinder::SaveGame(path, {}, true, false);
  OpponentFinder::SaveGame({}, {}, true, true);  // recording had stopped
  EXPECT_TRUE(OpponentPool::loadFolder(OpponentPool::recordingsFolder(), OpponentFinder::rooms()).empty());
  OpponentFinder::SaveGame(path, {}, true, true);
  // Calls are counted whether or not a run is kept, four here for one file.
  EXPECT_EQ(OpponentFinder::lastSave.calls, 4);
  auto kept = OpponentPool::loadFolder(OpponentPool::recordingsFolder(), OpponentFinder::rooms());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].Seed, 8);
  EXPECT_EQ(kept[0].Speed, 0.9f);
  EXPECT_FALSE(kept[0].IsPlayer1);
  EXPECT_TRUE(kept[0].Won);
}

}  // namespace
}  // namespace game
