// The map and mode screen's rules on the figures it shows: locks, the career's
// advance, the strip's scroll, race points and panel texts, rooms, and buying a
// time of day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coin_transaction.h"
#include "core/map_race_list.h"
#include "core/player_profile.h"
#include "core/racer_profile.h"
#include "core/scene_records.h"
#include "core/synced_settings.h"
#include "engine/store/key_value_store.h"
#include "menus/map_mode_rules.h"
#include "menus/menu_rules.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using Rules = MapModeRules;

namespace {

// Calls the map and mode screen's decisions as functions on plain values: levels, progress lists,
// room settings or a profile go in, and a map, a look, a text or a purchase result comes out. Much
// turns on lastRaceId, which is the index of the current race, the race count once the map is
// finished, and -1 while the map is shut. mapOf builds such a list with default races, since only
// their number matters here. The weather tests need the engine fixture, because the profile is a
// component and its choices are kept in Prefs.
MapRaceList mapOf(MapType type, int races, int lastRaceId) {
  MapRaceList list;
  list.levelType = type;
  list.races.resize(static_cast<size_t>(races));
  list.lastRaceId = lastRaceId;
  return list;
}

TEST(MapModeRulesTest, MapsAndModesOpenAtTheirLevel) {
  const Rules::UnlockLevels levels;
  struct Case {
    MapType map;
    float level;
    bool open;
  };
  // The pairs sit on both sides of a limit. Exactly 8.0 opens Desert and 7.9 does not, and 16.99
  // is not rounded up to City's level.
  for (Case c : {Case{MapType::Desert, 8.0f, true}, Case{MapType::Desert, 7.9f, false}, Case{MapType::Village, 1, true},
                 Case{MapType::Winter, 13, true}, Case{MapType::City, 16.99f, false}, Case{MapType::Winter2, 20, true},
                 Case{MapType::City2, 21.5f, false}, Case{MapType::Desert2, 24.9f, false},
                 Case{MapType::Desert2, 25, true}}) {
    EXPECT_EQ(MenuRules::isUnlocked(c.level, levels.ofMap(c.map)), c.open) << enumName(c.map) << " at " << c.level;
  }
  EXPECT_EQ(levels.ofMap(MapType::Desert), 8) << "the level the refusal names";
  struct Mode {
    const char* name;
    int level;
  };
  // Racing and a name that is no mode both give 0, a level that locks nobody out.
  for (Mode m : {Mode{"Police", 3}, Mode{"Missions", 5}, Mode{"Multiplayer", 7}, Mode{"Daily", 9},
                 Mode{"customizable", 11}, Mode{"Racing", 0}, Mode{"Lock", 0}})
    EXPECT_EQ(levels.ofMode(m.name), m.level) << m.name;
}

TEST(MapModeRulesTest, AFinishedMapMovesOnOnlyAboveTheNextMapsLevel) {
  const Rules::UnlockLevels levels;
  struct Case {
    const char* what;
    int villageLast;
    int desertLast;
    float level;
    MapType map;
    bool openList, guide;
  };
  // Opening a map takes its level, but moving on to it takes more than its level. At exactly 8.0
  // Desert is open as a tab, yet a finished Village stays selected with its list shut; at 8.5 the
  // career moves on. A Desert list at -1 is still chosen, but with the new-map guide in place of
  // its races.
  const Case cases[] = {
      {"unfinished: its own list", 3, -1, 30, MapType::Village, true, false},
      {"finished, at Desert's level: stays, list shut", 6, 0, 8.0f, MapType::Village, false, false},
      {"finished, above it: on to Desert", 6, 0, 8.5f, MapType::Desert, true, false},
      {"the next map still shut in the catalogue: the new-map guide", 6, -1, 8.5f, MapType::Desert, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<MapRaceList> maps{mapOf(MapType::Village, 6, c.villageLast), mapOf(MapType::Desert, 7, c.desertLast)};
    const auto a = Rules::mapAdvance(MapType::Village, maps, c.level, levels);
    EXPECT_EQ(a.map, c.map);
    EXPECT_EQ(a.openList, c.openList);
    EXPECT_EQ(a.newMapGuide, c.guide);
  }
  // The career's order, not the map values: Desert is followed by Winter, at Winter's level.
  const std::vector<MapRaceList> desertDone{mapOf(MapType::Desert, 7, 7), mapOf(MapType::Winter, 7, 0)};
  // Winter opens at 13, so 13.5 moves on and 12.5 stays on Desert.
  EXPECT_EQ(Rules::mapAdvance(MapType::Desert, desertDone, 13.5f, levels).map, MapType::Winter);
  EXPECT_EQ(Rules::mapAdvance(MapType::Desert, desertDone, 12.5f, levels).map, MapType::Desert);
  // All ten races are won and no map follows in the career, so the map keeps its own list open
  // whatever the level.
  const std::vector<MapRaceList> last{mapOf(MapType::Desert2, 10, 10)};
  EXPECT_TRUE(Rules::mapAdvance(MapType::Desert2, last, 99, levels).openList) << "the last map has nowhere to go";
}

TEST(MapModeRulesTest, TheStripCentresAPointWithinItsEnds) {
  // Half a view is taken off the point and the rest divided by the hidden width: (1500 - 640) /
  // (3120 - 1280) = 860 / 1840 = 0.46739.
  EXPECT_NEAR(MenuRules::centredScrollTarget(1500, 3120, 1280), 0.46739f, 1e-5f);
  // Nothing is hidden at equal widths, so the division would be by zero; the answer has to be a
  // plain 0.
  EXPECT_EQ(MenuRules::centredScrollTarget(1500, 1280, 1280), 0.0f) << "a strip as wide as the view";
  EXPECT_EQ(MenuRules::centredScrollTarget(1500, 1000, 1280), 0.0f) << "narrower than the view";
  // 600 - 640 is negative and is held at 0. For the point at 3000, 2360 / 1840 is about 1.28 and
  // is held at 1.
  EXPECT_EQ(MenuRules::centredScrollTarget(600, 3120, 1280), 0.0f) << "left of half a view";
  EXPECT_EQ(MenuRules::centredScrollTarget(3000, 3120, 1280), 1.0f) << "near the end";
}

TEST(MapModeRulesTest, RacePointsAndThePanelFollowTheMapsProgress) {
  using Look = Rules::PointLook;
  // The index is compared with the map's current race: above it is locked, equal is current, below
  // is won. The bonus flag only matters for a won race, so the current one keeps its look even
  // with the flag set.
  EXPECT_EQ(Rules::racePointLook(3, 2, false), Look::Locked);
  EXPECT_EQ(Rules::racePointLook(2, 2, true), Look::Current);
  EXPECT_EQ(Rules::racePointLook(1, 2, false), Look::Won);
  EXPECT_EQ(Rules::racePointLook(1, 2, true), Look::WonWithBonus);
  EXPECT_EQ(Rules::racePointLook(0, -1, false), Look::Locked) << "a locked map";

  struct Case {
    int index, last, count;
    bool bonus, city;
    bool unlocked, replay, done;
  };
  // Reaching a race unlocks it, and having passed it makes it a replay. A replay counts as done
  // once its bonus is taken. The last two cases differ only in the City flag: race 7 of a finished
  // City is done without a bonus, while on another map it is a plain replay.
  for (Case c : {Case{2, 2, 6, false, false, true, false, false}, Case{1, 2, 6, false, false, true, true, false},
                 Case{1, 2, 6, true, false, true, true, true}, Case{3, 2, 6, false, false, false, false, false},
                 Case{7, 8, 8, false, true, true, true, true}, Case{7, 8, 8, false, false, true, true, false}}) {
    const auto s = Rules::raceState(c.index, c.last, c.count, c.bonus, c.city);
    EXPECT_EQ(s.unlocked, c.unlocked) << c.index << "/" << c.last;
    EXPECT_EQ(s.replay, c.replay) << c.index << "/" << c.last;
    EXPECT_EQ(s.done, c.done) << c.index << "/" << c.last << (c.city ? " City" : "");
  }
  EXPECT_EQ(Rules::prizeText(7125, false), "7,125\xC2\xA9");
  EXPECT_EQ(Rules::prizeText(7125, true), "0\xC2\xA9") << "a replay wins nothing";
  // The plus sign is dropped when the first flag is set, and with the second flag set as well the
  // figure falls to 0.
  EXPECT_EQ(Rules::bonusText(500, false, false), "+500\xC2\xA9");
  EXPECT_EQ(Rules::bonusText(500, true, false), "500\xC2\xA9");
  EXPECT_EQ(Rules::bonusText(500, true, true), "0\xC2\xA9");
  EXPECT_EQ(Rules::kilometresText(5, true), "5 KM");
  // 5 * 0.621371 = 3.106855, printed to six significant digits. Whole figures carry no decimals,
  // as in "5 KM".
  EXPECT_EQ(Rules::kilometresText(5, false), "3.10686 MI");
  EXPECT_EQ(Rules::kilometresText(1.5, true), "1.5 KM");
  EXPECT_EQ(MenuRules::minutesSeconds(90), "01:30");
  EXPECT_EQ(MenuRules::minutesSeconds(59.999f), "00:59") << "whole seconds, not rounded up";
}

TEST(MapModeRulesTest, TheBossIsTheFirstRivalAndThePlayerOnceTheCityIsWon) {
  std::vector<RacerProfile> roster(3);
  roster[0].label = RacerLabel::Player;
  roster[1].label = RacerLabel::Racer1;
  roster[2].label = RacerLabel::Racer2;
  RaceDefinition boss;
  // The race names Racer2 first although the roster lists Racer1 earlier, so a search in roster
  // order would give the wrong boss.
  boss.racers = {RacerLabel::Racer2, RacerLabel::Racer1};
  MapRaceList city = mapOf(MapType::City, 8, 7);
  // The result points into the roster, which therefore has to outlive it.
  EXPECT_EQ(Rules::bossOf(boss, city, roster), &roster[2]);
  city.lastRaceId = 8;
  EXPECT_EQ(Rules::bossOf(boss, city, roster), &roster[0]) << "the finished City crowns the player";
  MapRaceList village = mapOf(MapType::Village, 6, 6);
  // A finished map other than the City keeps its rival as the boss.
  EXPECT_EQ(Rules::bossOf(boss, village, roster), &roster[2]);
  // Without racers there is no boss, and the caller gets null.
  boss.racers.clear();
  EXPECT_EQ(Rules::bossOf(boss, village, roster), nullptr);
}

TEST(MapModeRulesTest, RoomPointsNameTheRoomsOfTheirMap) {
  const SyncedSettings settings = SyncedSettings::sceneDefaults();
  struct Case {
    MapType map;
    const char* point;
    const char* room;  // nullptr: none
  };
  // Room points are numbered from 100 within their map, so Winter's 100 is its first room and 101
  // its second. Numbers below or past the rooms give none, as does text that is not wholly a
  // number: "101x" must not be read as 101. City2 has no rooms at all.
  for (Case c : {Case{MapType::Winter, "101", "Winter Run"}, Case{MapType::Winter, "100", "Winter Sprint"},
                 Case{MapType::City, "103", "City Storm"}, Case{MapType::Winter, "104", nullptr},
                 Case{MapType::Winter, "99", nullptr}, Case{MapType::Winter, "x", nullptr},
                 Case{MapType::Winter, "101x", nullptr}, Case{MapType::Winter, "", nullptr},
                 Case{MapType::City2, "100", nullptr}}) {
    const OnlineRoomType* room = Rules::roomOfPoint(settings, c.map, c.point);
    if (!c.room) {
      EXPECT_EQ(room, nullptr) << enumName(c.map) << " '" << c.point << "'";
    } else {
      ASSERT_NE(room, nullptr) << enumName(c.map) << " " << c.point;
      EXPECT_EQ(room->Name, c.room);
    }
  }
  ASSERT_NE(Rules::defaultRoom(settings, MapType::Village), nullptr);
  EXPECT_EQ(Rules::defaultRoom(settings, MapType::Village)->Name, "Village Sprint");
  // Works on a copy, so the rooms are emptied without touching the defaults.
  SyncedSettings none = settings;
  none.gameTypes.clear();
  EXPECT_EQ(Rules::defaultRoom(none, MapType::Village), nullptr) << "no room: no card";
}

class MapModeWeatherTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, since the profile is created as a component on a game object.
    EngineFixture::SetUp();
    profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    village.type = MapType::Village;
    // The second figure is the price: Day is free, Evening costs 4,000 and Night 6,000.
    village.weathers = {{WeatherType::Day, 0, 0, "d", false}, {WeatherType::Evening, 4000, 1, "e", false},
                        {WeatherType::Night, 6000, 2, "n", false}};
  }
  PlayerProfile* profile = nullptr;
  CareerMapEntry village;
};

TEST_F(MapModeWeatherTest, AnOpenSlotShowsItsBestScoreALockedOneItsPrice) {
  // The slot's figure is taken from the one-way score, the only one set here.
  profile->setHighScore(MapType::Village, WeatherType::Day, LaneType::Oneway, 12500);
  const auto day = Rules::weatherSlot(*profile, MapType::Village, village.weathers[0]);
  EXPECT_TRUE(day.unlocked) << "Village by day is open from the start";
  // Day counts as selected although nothing has been chosen in this test.
  EXPECT_TRUE(day.selected);
  EXPECT_EQ(day.figure, "12,500");
  const auto evening = Rules::weatherSlot(*profile, MapType::Village, village.weathers[1]);
  EXPECT_FALSE(evening.unlocked);
  EXPECT_FALSE(evening.selected);
  EXPECT_EQ(evening.figure, "4,000");
}

TEST_F(MapModeWeatherTest, BuyingATimeOfDayWithExactlyItsPrice) {
  profile->setCoins(4000);
  // Reads the stored log afresh on each call. A text that yields no list counts as an empty one,
  // so the sizes can still be compared.
  auto entries = [this] { return CoinTransaction::listFromText(profile->latestCointransactions()).value_or(std::vector<CoinTransaction>{}); };
  const size_t entriesBefore = entries().size();
  // Coins equal to the price are enough, and the purchase leaves exactly 0.
  EXPECT_EQ(Rules::buyWeather(*profile, MapType::Village, WeatherType::Evening, &village), Rules::Purchase::Bought);
  EXPECT_EQ(profile->coins(), 0);
  EXPECT_TRUE(profile->isWeatherUnlockedForLevel(MapType::Village, WeatherType::Evening));
  // Buying also makes the new time of day the map's stored choice, under a key that begins with
  // the map's name.
  EXPECT_EQ(engine::Prefs::getString("Village_lastSelectedWeather", ""), "Evening");
  const auto log = entries();
  ASSERT_EQ(log.size(), entriesBefore + 1);
  // Money spent is logged as a negative amount.
  EXPECT_EQ(log.back().coins, -4000);
  EXPECT_EQ(log.back().transactionType, CoinTransactionReason::LEVELPURCHASE);

  struct Case {
    const char* what;
    int coins;
    WeatherType type;
    const CareerMapEntry* entry;
    Rules::Purchase result;
  };
  // An entry that offers Day alone, so Night cannot be bought from it at any balance.
  const CareerMapEntry noNight{MapType::Village, nullptr, "", "", {village.weathers[0]}, 100};
  // Runs after the purchase above, on which the "open already" case relies. Each refusal has its
  // own result, and the 99,999 coins make sure that a shortage is not what stops the last three.
  for (const Case& c : {Case{"one coin short", 5999, WeatherType::Night, &village, Rules::Purchase::NotEnoughCoins},
                        Case{"open already", 99999, WeatherType::Evening, &village, Rules::Purchase::AlreadyOpen},
                        Case{"not offered", 99999, WeatherType::Night, &noNight, Rules::Purchase::NoOption},
                        Case{"no map entry", 99999, WeatherType::Night, nullptr, Rules::Purchase::NoOption}}) {
    SCOPED_TRACE(c.what);
    profile->setCoins(c.coins);
    EXPECT_EQ(Rules::buyWeather(*profile, MapType::Village, c.type, c.entry), c.result);
    EXPECT_EQ(profile->coins(), c.coins) << "nothing taken";
  }
  // None of the refused attempts may have opened Night on the way.
  EXPECT_FALSE(profile->isWeatherUnlockedForLevel(MapType::Village, WeatherType::Night));
}

}  // namespace
