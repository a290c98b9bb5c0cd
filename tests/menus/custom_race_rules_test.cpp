// The custom race's rules on the figures its screen shows and the race it builds.
#include <gtest/gtest.h>

#include <vector>

#include "core/player_profile.h"
#include "core/racer_profile.h"
#include "engine/store/key_value_store.h"
#include "menus/custom_race_rules.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using Rules = CustomRaceRules;

namespace {

// Entry i carries the label of value i, so a label found in a built race tells which place of the
// roster it was taken from.
std::vector<RacerProfile> roster(int size) {
  std::vector<RacerProfile> r(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) r[static_cast<size_t>(i)].label = static_cast<RacerLabel>(i);
  return r;
}

// Goes through chooseMode instead of setting the mode directly, so the settings also get what the
// mode brings with it, such as the rival count, here with the rival control at 1.
Rules::Settings racing(RaceMode mode) {
  Rules::Settings s;
  Rules::chooseMode(s, enumName(mode), 1);
  return s;
}

TEST(CustomRaceRulesTest, TheDefaultFreeRidesMultiplier) {
  const Rules::Settings s;
  EXPECT_FLOAT_EQ(Rules::freeRideMultiplier(s, WeatherType::Day), 0.94921875f);
  const auto p = Rules::prize(s, WeatherType::Day);
  // The text rounds 0.949 to two places, while the coin figure is a hundred times the multiplier
  // with the fraction cut off, so 94 and not 95.
  EXPECT_EQ(p.text, "0.95c");
  EXPECT_EQ(p.prizeCoin, 94);
  EXPECT_EQ(p.titleTerm, "gainmultiplier");

  Rules::Settings wild = s;
  wild.laneType = LaneType::Twoway;
  wild.policeRate = 0.3f;
  wild.weatherMode = "snow";
  // (0.94921875 x 1.1 + 0.3 + 0.2) x 1.2 at night
  EXPECT_NEAR(Rules::freeRideMultiplier(wild, WeatherType::Night), (0.94921875 * 1.1 + 0.5) * 1.2, 1e-5);
}

TEST(CustomRaceRulesTest, RacePrizesByMode) {
  const auto normal = Rules::prize(racing(RaceMode::Normal), WeatherType::Day);
  EXPECT_EQ(normal.prizeCoin, 7125);
  EXPECT_EQ(normal.text, "7,125\xC2\xA9");
  EXPECT_EQ(normal.titleTerm, "bigprize");

  struct Case {
    const char* what;
    RaceMode mode;
    WeatherType weather;
    const char* effect;
    int prize;
  };
  // Prizes are cut to whole coins, not rounded: evening and rain come to 8621.25 and the timed
  // race to 11645.83, which pays 11645.
  const Case cases[] = {
      {"evening and rain", RaceMode::Normal, WeatherType::Evening, "rain", 8621},  // 7125 x 1.1 x 1.1
      {"night", RaceMode::NoCrash, WeatherType::Night, "open", 13050},  // (6250 + 1000) x 1.5 x 1.2
      // The traffic counts for nothing; 5000 + 500 + 500, x 1.5.
      {"no traffic", RaceMode::NoTraffic, WeatherType::Day, "open", 9000},
      // No rivals, difficulty 0: (500 + 6000) x (1.5 - 30 / 450) x 1.25.
      {"timed", RaceMode::Timed, WeatherType::Day, "open", 11645},
      // 30 s: 1800 x 1.25 + 1000, x 1.5 = 4875, less a hair in single precision (30 x 0.01 x 6000 < 1800).
      {"elimination", RaceMode::Elimination, WeatherType::Day, "open", 4874},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh settings for each case, as choosing a mode overwrites values that would otherwise leak
    // into the next one.
    Rules::Settings s = racing(c.mode);
    s.weatherMode = c.effect;
    if (c.mode == RaceMode::Elimination) s.raceTime = 30;
    EXPECT_EQ(Rules::prize(s, c.weather).prizeCoin, c.prize);
  }
}

TEST(CustomRaceRulesTest, ChoosingAModeSetsItsRows) {
  Rules::Settings s;
  s.raceTime = 300;
  // Mode names are matched without regard to case: capitals here, small letters below, and the
  // enum's own spelling in the racing helper.
  auto rows = Rules::chooseMode(s, "ELIMINATION", 3);
  ASSERT_TRUE(rows);
  EXPECT_TRUE(s.isRacing);
  EXPECT_EQ(s.raceMode, RaceMode::Elimination);
  EXPECT_EQ(s.raceTime, 60) << "300 s clamped to the elimination's 60";
  EXPECT_EQ(rows->timeMax, 60);
  EXPECT_TRUE(rows->time && rows->racerCount && !rows->distance);
  EXPECT_EQ(s.racerCount, 3) << "from the rival control";

  // The same settings pass from mode to mode on purpose, to show that a new mode replaces what the
  // last one left: the 3 rivals of the elimination become 0 here.
  rows = Rules::chooseMode(s, "timed", 3);
  EXPECT_TRUE(rows->time && rows->distance && !rows->racerCount && rows->difficultyLocked);
  EXPECT_EQ(s.racerCount, 0) << "no rivals against the clock";
  EXPECT_EQ(s.raceDifficulty, 0);

  // The rival control stands at 0 this time, yet the count is raised to 1; only the timed race
  // goes without rivals.
  rows = Rules::chooseMode(s, "notraffic", 0);
  EXPECT_TRUE(rows->trafficLocked);
  EXPECT_EQ(s.trafficRate + s.trafficSpeed + s.trafficMobility, 0);
  EXPECT_EQ(s.racerCount, 1) << "a race has a rival";

  rows = Rules::chooseMode(s, "free", 2);
  EXPECT_FALSE(s.isRacing);
  EXPECT_FALSE(rows->racing);
  EXPECT_EQ(Rules::modeKey(s), "free");

  // An unknown name gives an empty result, so callers must check it before reading the rows, and
  // the copy shows that the player stays in a free ride.
  const Rules::Settings before = s;
  EXPECT_FALSE(Rules::chooseMode(s, "wheelie", 2)) << "no such mode";
  EXPECT_EQ(s.isRacing, before.isRacing);
  EXPECT_EQ(Rules::modeKey(racing(RaceMode::NoCrash)), "nocrash");
}

TEST(CustomRaceRulesTest, PoliceInAFreeRideTakesTheOneWayRoad) {
  Rules::Settings s;
  s.laneType = LaneType::Twoway;
  // The control counts in tenths, so step 3 is a rate of 0.3.
  Rules::setPoliceRate(s, 3);
  EXPECT_FLOAT_EQ(s.policeRate, 0.3f);
  EXPECT_EQ(s.laneType, LaneType::Oneway);
  EXPECT_FALSE(Rules::twoWayOpen(s));
  // Taking the police away lifts the lock but does not bring back the earlier lane, because the
  // first call overwrote it.
  Rules::setPoliceRate(s, 0);
  EXPECT_TRUE(Rules::twoWayOpen(s)) << "two-way can be chosen again";
  EXPECT_EQ(s.laneType, LaneType::Oneway) << "but one-way stays until it is";
  Rules::Settings race = racing(RaceMode::Normal);
  race.laneType = LaneType::Twoway;
  Rules::setPoliceRate(race, 5);
  EXPECT_EQ(race.laneType, LaneType::Twoway) << "races keep their lane";
}

TEST(CustomRaceRulesTest, TheRaceItDescribes) {
  Rules::Settings s = racing(RaceMode::Normal);
  s.weatherMode = "snow";
  RaceDefinition r = Rules::raceDefinition(s, 7125, WeatherType::Evening, false, roster(21));
  EXPECT_EQ(r.id, 1);
  EXPECT_EQ(r.racingType, RacingType::Customized);
  EXPECT_EQ(r.weatherType, WeatherType::Evening);
  // A mile is 1609.344 m, and five of them make 8046.72.
  EXPECT_FLOAT_EQ(r.distance, 8046.72f) << "5 miles in metres";
  EXPECT_TRUE(r.snow);
  EXPECT_FALSE(r.rain);
  // A tenth of the prize with the fraction cut off: 712.5 becomes 712.
  EXPECT_EQ(r.prizeXP, 712);
  EXPECT_EQ(Rules::distanceLabel(5, false), "5 MI");
  // The label drops the fraction and does not round, so 7.9 reads as 7.
  EXPECT_EQ(Rules::distanceLabel(7.9f, true), "7 KM");
  ASSERT_EQ(r.racers.size(), 1u);
  EXPECT_EQ(r.racers[0], RacerLabel::Racer10) << "roster 21, difficulty 0.5: entry 10";

  struct Case {
    float rivals, difficulty;
    size_t count;
    RacerLabel first;
  };
  // The count is held between 0 and what the roster allows, here 19 of 21 entries, so 25 is cut
  // down and -3 becomes none. Difficulty picks where a single rival comes from: 0 gives entry 1,
  // 0.5 entry 10 and 1 entry 19. With 19 rivals there is no room to shift, and they start at entry
  // 1.
  for (Case c : {Case{25, 0.5f, 19, RacerLabel::Racer1}, Case{1, 1, 1, RacerLabel::Racer19},
                 Case{1, 0, 1, RacerLabel::Racer1}, Case{0, 0.5f, 0, RacerLabel::Player},
                 Case{-3, 0.5f, 0, RacerLabel::Player}}) {
    s.racerCount = c.rivals;
    s.raceDifficulty = c.difficulty;
    r = Rules::raceDefinition(s, 0, WeatherType::Day, true, roster(21));
    ASSERT_EQ(r.racers.size(), c.count) << c.rivals << " rivals";
    // A race without rivals has no first one to read; the Player label in those rows only fills
    // the field.
    if (c.count) {
      EXPECT_EQ(r.racers.front(), c.first) << c.rivals << " at " << c.difficulty;
    }
    for (RacerLabel l : r.racers) EXPECT_NE(l, RacerLabel::Player) << "never the player";
  }
  s.racerCount = 3;
  EXPECT_TRUE(Rules::raceDefinition(s, 0, WeatherType::Day, true, roster(2)).racers.empty()) << "a roster too small";
}

TEST(CustomRaceRulesTest, MapsKeepTheirWeather) {
  EXPECT_FALSE(Rules::limitsOf(MapType::City).snow);
  EXPECT_TRUE(Rules::limitsOf(MapType::Village).rain);
  EXPECT_FALSE(Rules::limitsOf(MapType::Desert).rain);
  EXPECT_TRUE(Rules::limitsOf(MapType::Winter).snow);
  EXPECT_EQ(Rules::mapsFor("open").size(), 4u);
  // The lists are compared as a whole, so the order of the maps counts as well as their number.
  EXPECT_EQ(Rules::mapsFor("rain"), (std::vector<MapType>{MapType::City, MapType::Village, MapType::Winter}));
  EXPECT_EQ(Rules::mapsFor("snow"), std::vector<MapType>{MapType::Winter});
}

class CustomRaceStoreTest : public testing_support::EngineFixture {};

TEST_F(CustomRaceStoreTest, SettingsGoBackToTheProfileAndReturn) {
  // Loading and storing go through a profile component, which needs an object to live on.
  auto* profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  Rules::Settings s = racing(RaceMode::Timed);
  s.raceTime = 95.7f;
  s.weatherMode = "rain";
  s.laneType = LaneType::Twoway;
  Rules::store(*profile, s);
  // The mode is saved by name, not by number, so this spelling is part of what stored profiles
  // contain.
  EXPECT_EQ(engine::Prefs::getString("customizableModeRaceType", ""), "Timed");
  EXPECT_EQ(engine::Prefs::getFloat("customizableModeRaceTime", 0), 95) << "whole seconds";
  // Loaded into new settings, so every value checked below has come through the profile and not
  // from the settings that were stored.
  const Rules::Settings back = Rules::load(*profile);
  EXPECT_TRUE(back.isRacing);
  EXPECT_EQ(back.raceMode, RaceMode::Timed);
  EXPECT_EQ(back.weatherMode, "rain");
  EXPECT_EQ(back.laneType, LaneType::Twoway);
  // The timed race set the count to 0, and loading must not raise it to the one rival other races
  // get.
  EXPECT_EQ(back.racerCount, 0);
}

}  // namespace
