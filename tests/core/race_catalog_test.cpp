/*
 * Drives a race catalogue against a real player profile and checks how winning, waking and looking
 * up change or read race progress. Progress lives in two places, the catalogue's maps and the
 * profile's stored number per map, and the tests compare both. A stored number is -1 for a locked
 * map, the index of the furthest open race while the map is in play, and the race count once it is
 * completed. Waking copies stored progress into the catalogue, so each test fills the profile and
 * the preferences before it calls makeCatalog. After that setCurrentMap picks a map and
 * setToNextRace records a win on it.
 */
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

// Maps in MapType order, which is not the unlock order, so the two cannot be confused.
constexpr MapType mapsOrder[] = {MapType::City,    MapType::Village, MapType::Winter, MapType::Desert,
                                 MapType::Winter2, MapType::City2,   MapType::Desert2};

class RaceCatalogTest : public testing_support::EngineFixture {
 protected:
  // The base set-up has to run first, because the profile is a component on an engine object. The
  // profile must in turn exist before a catalogue wakes and reads progress from it.
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  }

  // A catalogue whose maps have `races` races each; it wakes when made.
  RaceCatalog* makeCatalog(int races = 3) {
    // The object is created inactive so that adding the component does not wake it. The lists
    // below are filled first, and setActive(true) then wakes a catalogue that already has its
    // maps.
    auto* go = engine::GameObject::create("catalog", nullptr, false);
    auto* c = go->addComponent<RaceCatalog>();
    for (MapType t : mapsOrder) {
      MapRaceList map;
      map.name = "map_" + enumName(t);
      map.levelType = t;
      for (int i = 0; i < races; ++i) {
        RaceDefinition r;
        r.id = i + 1;
        // Only the last race is a boss race, so with 3 races the ids are 1, 2, 3 and the race at
        // index 2 is the boss.
        r.raceMode = i == races - 1 ? RaceMode::Boss : RaceMode::Normal;
        map.races.push_back(r);
      }
      c->maps.push_back(map);
    }
    // Six daily races with ids 101 to 106, so that day d is held at index d - 1.
    for (int d = 1; d <= 6; ++d) {
      RaceDefinition daily;
      daily.id = 100 + d;
      c->dailyRaces.push_back(daily);
    }
    c->rewardRaces.emplace_back();
    go->setActive(true);
    return c;
  }

  int stored(MapType t) { return profile->getCurrentRaceIdForLevel(t); }
  // Turns a map type into its position in catalogue->maps, which makeCatalog fills in mapsOrder.
  // Winter gives 2, for example.
  static int mapIndex(MapType t) {
    for (int i = 0; i < 7; ++i)
      if (mapsOrder[i] == t) return i;
    return -1;
  }

  PlayerProfile* profile = nullptr;
};

// Each case wins one race on an 8-race map. Progress moves when the race won is the furthest open
// one: last 5 with current 5 gives 6, while last 5 with current 2 stays 5. The return value tells
// whether the map has a race after the current one, so current 7 returns false although progress
// still moves to 8.
TEST_F(RaceCatalogTest, WinningRacesMovesProgressOnlyFromTheFurthestOpenRace) {
  struct Case {
    int lastRaceId, currentRace, expectedLast;
    bool furtherRace;
  };
  // A map of 8 races.
  const Case cases[] = {
      {5, 2, 5, true},   // an earlier race again changes nothing
      {5, 5, 6, true},   // the furthest open race opens the next
      {0, 0, 1, true},
      {6, 6, 7, true},   // the race before the last opens the last
      {7, 7, 8, false},  // the last race completes the map
      {8, 7, 8, false},  // a completed map stays completed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "last " << c.lastRaceId << " current " << c.currentRace);
    profile->setCurrentRaceIdForLevel(MapType::Winter, c.lastRaceId);
    RaceCatalog* catalog = makeCatalog(8);
    catalog->setCurrentMap(mapIndex(MapType::Winter));
    // This has to follow setCurrentMap, which itself places the map on its furthest race and would
    // overwrite the case's value.
    catalog->currentMap()->currentRaceId = c.currentRace;
    EXPECT_EQ(catalog->setToNextRace(), c.furtherRace);
    EXPECT_EQ(catalog->currentMap()->lastRaceId, c.expectedLast);
    EXPECT_EQ(stored(MapType::Winter), c.expectedLast);
    EXPECT_EQ(catalog->currentMap()->currentRaceId, c.currentRace) << "the current race stays put";
    // The old catalogue is destroyed and a frame is run so that it is gone before the next case
    // wakes a new one.
    engine::GameObject::destroy(catalog->gameObject());
    step();
  }
}

TEST_F(RaceCatalogTest, FinishingEachMapOpensTheNextInUnlockOrder) {
  // Lock every map, then open just the first one in unlock order, so that any other map found open
  // was opened by a win.
  for (MapType t : mapsOrder) profile->setCurrentRaceIdForLevel(t, -1);
  profile->setCurrentRaceIdForLevel(MapType::Village, 0);
  // Marks the one-time correction as done. Otherwise waking could open maps by itself and hide
  // what setToNextRace does.
  engine::Prefs::setInt("RacesCorrected", 1);
  RaceCatalog* catalog = makeCatalog(2);

  const MapType order[] = {MapType::Village, MapType::Desert, MapType::Winter, MapType::City,
                           MapType::Winter2, MapType::City2,  MapType::Desert2};
  for (size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(enumName(order[i]));
    catalog->setCurrentMap(mapIndex(order[i]));
    ASSERT_EQ(catalog->currentMap()->lastRaceId, 0) << "opened by the map before it";
    catalog->currentMap()->currentRaceId = 0;
    EXPECT_TRUE(catalog->setToNextRace());
    // setToNextRace leaves currentRaceId at 0, so the map is selected again to move on to race 1,
    // which was just opened.
    catalog->setCurrentMap(mapIndex(order[i]));
    EXPECT_EQ(catalog->currentMap()->currentRaceId, 1) << "setCurrentMap places it on the new race";
    // Winning the first of two races must not open the following map yet; its stored progress is
    // still -1.
    if (i + 1 < std::size(order)) {
      EXPECT_EQ(stored(order[i + 1]), -1);
    }
    // The second and last race is won here: progress goes from 1 to 2, the race count, and the
    // next map goes from -1 to 0. The next turn of the loop checks that opening.
    EXPECT_FALSE(catalog->setToNextRace());
    EXPECT_EQ(stored(order[i]), 2);
  }
  EXPECT_FALSE(catalog->setToNextRace()) << "Desert2 opens nothing";
}

// Village is at its last race, index 2 of 3, so this win completes it and reaches the step that
// opens Desert. Desert is already at 1 and must not be set back to 0.
TEST_F(RaceCatalogTest, AnOpenNextMapKeepsItsProgress) {
  profile->setCurrentRaceIdForLevel(MapType::Village, 2);
  profile->setCurrentRaceIdForLevel(MapType::Desert, 1);
  RaceCatalog* catalog = makeCatalog(3);
  catalog->setCurrentMap(mapIndex(MapType::Village));
  EXPECT_EQ(catalog->currentMap()->currentRaceId, 2);
  EXPECT_FALSE(catalog->setToNextRace());
  EXPECT_EQ(stored(MapType::Desert), 1);
}

TEST_F(RaceCatalogTest, WakingOpensMapsAfterCompletedOnesAndCorrectsOnlyOnce) {
  // City (first in maps order) completed, Village next to it locked.
  profile->setCurrentRaceIdForLevel(MapType::City, 3);
  profile->setCurrentRaceIdForLevel(MapType::Village, -1);
  profile->setCurrentRaceIdForLevel(MapType::Winter, -1);
  RaceCatalog* first = makeCatalog(3);
  // The correction goes by position in the maps list, not by unlock order: completed City at index
  // 0 opens Village at index 1, whereas a win in City opens Winter2.
  EXPECT_EQ(first->maps[1].lastRaceId, 0);
  EXPECT_EQ(first->maps[1].currentRaceId, 0);
  EXPECT_EQ(stored(MapType::Village), 0);
  EXPECT_EQ(stored(MapType::Winter), -1) << "Village was not complete";
  EXPECT_EQ(engine::Prefs::getInt("RacesCorrected", 0), 1);
  engine::GameObject::destroy(first->gameObject());
  step();

  // Village is now complete and Winter still locked, which the correction would repair if it ran
  // again. The stored RacesCorrected flag prevents that.
  profile->setCurrentRaceIdForLevel(MapType::Village, 3);
  RaceCatalog* second = makeCatalog(3);
  EXPECT_EQ(second->maps[2].lastRaceId, -1) << "the correction ran once";
  EXPECT_EQ(second->maps[1].currentRaceId, 2) << "limited to the last race";
}

// With the correction marked as done, Desert2 can only be opened by a separate check at waking,
// which does not depend on the flag.
TEST_F(RaceCatalogTest, CompletedCity2OpensDesert2AtEveryWake) {
  engine::Prefs::setInt("RacesCorrected", 1);
  profile->setCurrentRaceIdForLevel(MapType::City2, 3);
  profile->setCurrentRaceIdForLevel(MapType::Desert2, -1);
  makeCatalog(3);
  EXPECT_EQ(stored(MapType::Desert2), 0);
}

// The expected values are addresses, so a copy or another race with the same id would fail. Bonus
// days count from 1: day 1 gives dailyRaces[0], day 6 gives dailyRaces[5], and days 0 and 7 give
// none. Reward racing gives none even though the catalogue holds a reward race.
TEST_F(RaceCatalogTest, CurrentRaceFollowsTheRacingType) {
  RaceCatalog* catalog = makeCatalog(3);
  catalog->setCurrentMap(2);
  catalog->currentMap()->currentRaceId = 1;
  catalog->customizedRace.id = 1;
  catalog->customizedRace.distance = 4321;

  struct Case {
    RacingType type;
    int bonusDay;
    const RaceDefinition* expected;
  };
  const Case cases[] = {
      {RacingType::NormalRacing, 0, &catalog->maps[2].races[1]},
      {RacingType::OnlineRacing, 0, &catalog->maps[2].races[1]},
      {RacingType::DailyRacing, 1, &catalog->dailyRaces[0]},
      {RacingType::DailyRacing, 6, &catalog->dailyRaces[5]},
      {RacingType::DailyRacing, 0, nullptr},
      {RacingType::DailyRacing, 7, nullptr},
      {RacingType::Customized, 0, &catalog->customizedRace},
      {RacingType::RewardRacing, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << enumName(c.type) << " day " << c.bonusDay);
    catalog->currentRacingType = c.type;
    catalog->currentBonusDay = c.bonusDay;
    EXPECT_EQ(catalog->currentRace(), c.expected);
  }

  catalog->currentRacingType = RacingType::NormalRacing;
  // There are seven maps, so index 7 is just past the end. Written straight into the field, it
  // bypasses the check in setCurrentMap, and the lookups have to cope with it.
  catalog->currentMapId = 7;
  EXPECT_EQ(catalog->currentMap(), nullptr);
  EXPECT_EQ(catalog->currentRace(), nullptr);
  EXPECT_FALSE(catalog->setToNextRace());
  catalog->setCurrentMap(-1);
  EXPECT_EQ(catalog->currentMapId, 7) << "a missing map is refused";
}

TEST_F(RaceCatalogTest, LookupsAnswerNoneForWhatIsMissing) {
  RaceCatalog* catalog = makeCatalog(3);
  EXPECT_EQ(catalog->getMapFromLevelType(MapType::Desert)->levelType, MapType::Desert);
  catalog->maps.pop_back();
  EXPECT_EQ(catalog->getMapFromLevelType(MapType::Desert2), nullptr);
  catalog->setCurrentMap(0);
  // getRaceData takes a zero-based position, not an id: position 2 holds the race with id 3, and
  // position 3 is past the end.
  EXPECT_EQ(catalog->getRaceData(2)->id, 3);
  EXPECT_EQ(catalog->getRaceData(3), nullptr);
  EXPECT_EQ(catalog->getRaceData(-1), nullptr);
  EXPECT_EQ(catalog->getPlayerData(), nullptr);
}

// The lookup accepts a vector of pointers to this type and returns one of them. A gameObject()
// accessor is all the type offers, so no real vehicle is needed.
struct FakeVehicle {
  engine::GameObject* object;
  engine::GameObject* gameObject() const { return object; }
};

// The flag chooses which name of the racer is compared with the object's name: false uses
// vehicleName, true uses motoName. Custom is placed before career in the list, so taking the first
// rival found would fail the first check.
TEST_F(RaceCatalogTest, RivalsAreFoundByTheirVehicleNameForTheKindOfGame) {
  RaceCatalog* catalog = makeCatalog(1);
  RacerProfile player;
  player.label = RacerLabel::Player;
  RacerProfile rival;
  rival.label = RacerLabel::Racer3;
  rival.vehicleName = "RivalBike_03";
  rival.motoName = "RivalMoto_03";
  catalog->racers = {player, rival};
  FakeVehicle traffic{engine::GameObject::create("Traffic_Car")};
  FakeVehicle career{engine::GameObject::create("RivalBike_03")};
  FakeVehicle custom{engine::GameObject::create("RivalMoto_03")};
  std::vector<FakeVehicle*> active{&traffic, &custom, &career};

  EXPECT_EQ(catalog->getAiControllerForRacer(RacerLabel::Racer3, false, active), &career);
  EXPECT_EQ(catalog->getAiControllerForRacer(RacerLabel::Racer3, true, active), &custom);
  EXPECT_EQ(catalog->getAiControllerForRacer(RacerLabel::Racer4, false, active), nullptr);
  // Removes career, the last entry. The vehicle with the moto name is still active but must not be
  // returned when the flag is false.
  active.pop_back();
  EXPECT_EQ(catalog->getAiControllerForRacer(RacerLabel::Racer3, false, active), nullptr);
  EXPECT_EQ(catalog->getPlayerData(), &catalog->racers[0]);
}

TEST_F(RaceCatalogTest, InstanceIsTheWokenCatalogueUntilItIsDestroyed) {
  RaceCatalog* catalog = makeCatalog(1);
  EXPECT_EQ(RaceCatalog::instance(), catalog);
  engine::GameObject::destroy(catalog->gameObject());
  // The instance is checked after a frame, once the destruction has been carried out.
  step();
  EXPECT_EQ(RaceCatalog::instance(), nullptr);
}

}  // namespace
