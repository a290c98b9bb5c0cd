// The online rooms' rules on the figures the lobby and the room card show and
// the race a found game becomes.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/online_room_type.h"
#include "core/racer_profile.h"
#include "core/synced_settings.h"
#include "menus/online_lobby_rules.h"

using namespace game;
using R = OnlineLobbyRules;

namespace {

// Checks the lobby's rules as plain functions, with no scene: distances, stakes, prizes, rivals,
// weather and texts. Rooms come from this helper and riders from roster(), and most race checks
// pass both through raceOf and compare the RaceDefinition it returns. A distance above zero makes
// a room a race to a distance; otherwise its points are the target. RoomID is a fixed 7, so an id
// copied from the room would be noticed.
OnlineRoomType room(int distance, int bet, int points = 0, MapType map = MapType::City) {
  OnlineRoomType r;
  r.RoomID = 7;
  r.Level = map;
  r.TargetDistance = distance;
  r.TargetPoint = points;
  r.Bet = bet;
  return r;
}

// The player (entry 0) and n - 1 rivals.
std::vector<RacerProfile> roster(int n) {
  std::vector<RacerProfile> out;
  for (int i = 0; i < n; ++i) {
    RacerProfile p;
    p.id = i;
    // The label equals the position in the roster, which lets entries() turn a race's racers back
    // into positions.
    p.label = static_cast<RacerLabel>(i);
    out.push_back(p);
  }
  return out;
}

// Gives labels back as roster positions, so that expected rivals can be written as plain numbers.
// It holds only for riders labelled as roster() does it.
std::vector<int> entries(const std::vector<RacerLabel>& labels) {
  std::vector<int> out;
  for (RacerLabel l : labels) out.push_back(static_cast<int>(l));
  return out;
}

TEST(OnlineLobbyRulesTest, TheDistanceIsKilometresOrMilesAndTheLabelAlwaysKm) {
  EXPECT_FLOAT_EQ(R::raceDistanceMeters(3, true), 3000.0f);
  // Three miles of 1609.344 m each. The label below takes no unit at all, so it reads KM either
  // way.
  EXPECT_FLOAT_EQ(R::raceDistanceMeters(3, false), 4828.032f);
  EXPECT_EQ(R::distanceLabel(3), "3.0 KM");
  EXPECT_EQ(R::distanceLabel(12), "12.0 KM");
  EXPECT_EQ(R::distanceLabel(0), "0.0 KM");
}

TEST(OnlineLobbyRulesTest, TheStakeIsThePrizeAndATenthOfItTheExperience) {
  struct Case {
    int bet, coins, xp;
    const char* label;
  };
  // The two escaped bytes are one UTF-8 character after the figure. The experience is a
  // whole-number tenth, so a stake of 99 gives 9. Below zero both winnings become 0, while the
  // label still shows the stake as it is.
  for (const Case& c : {Case{250, 250, 25, "<color=#f2c50f>250\xC2\xA9</color>"},
                        Case{99, 99, 9, "<color=#f2c50f>99\xC2\xA9</color>"},
                        Case{2500, 2500, 250, "<color=#f2c50f>2,500\xC2\xA9</color>"},
                        Case{0, 0, 0, "<color=#f2c50f>0\xC2\xA9</color>"},
                        // A stake below zero would take coins from the winner.
                        Case{-40, 0, 0, "<color=#f2c50f>-40\xC2\xA9</color>"}}) {
    SCOPED_TRACE(c.bet);
    RaceDefinition race = R::raceOf(room(3, c.bet), MapType::City, {}, roster(21), 2);
    EXPECT_EQ(race.prizeCoin, c.coins);
    EXPECT_EQ(race.prizeXP, c.xp);
    EXPECT_EQ(R::prizeLabel(c.bet), c.label);
  }
}

TEST(OnlineLobbyRulesTest, TheRivalsComeFromTheRosterByMapAndNeverIncludeThePlayer) {
  struct Case {
    int rosterSize;
    MapType map;
    std::vector<int> rivals;
  };
  // With a full roster the maps start at entries 1, 5, 9 and 13 and take three riders each, so no
  // two maps share a rival. A roster of 1 holds just the player and a roster of 0 nobody; both
  // must give a race without rivals.
  for (const Case& c : {Case{21, MapType::City, {1, 2, 3}}, Case{21, MapType::Village, {5, 6, 7}},
                        Case{21, MapType::Winter, {9, 10, 11}}, Case{21, MapType::Desert, {13, 14, 15}},
                        // A short roster: s drops below 1, and the player's entry 0 stays out.
                        Case{3, MapType::City, {1, 2}}, Case{3, MapType::Village, {1, 2}},
                        Case{3, MapType::Winter, {1, 2}}, Case{3, MapType::Desert, {1}},
                        Case{2, MapType::City, {1}}, Case{1, MapType::City, {}}, Case{0, MapType::Desert, {}}}) {
    SCOPED_TRACE(::testing::Message() << c.rosterSize << " " << enumName(c.map));
    RaceDefinition race = R::raceOf(room(3, 100), c.map, {}, roster(c.rosterSize), 2);
    EXPECT_EQ(entries(race.racers), c.rivals);
  }
}

TEST(OnlineLobbyRulesTest, AFoundGameIsACustomRaceOfTheRoomWithTheProfilesSettings) {
  R::CustomSettings s;
  s.weather = WeatherType::Night;
  s.policeRate = 0.25f;
  s.trafficMobility = 0.75f;
  s.trafficRate = 0.6f;
  // The fraction is dropped, not rounded: 30.9 becomes 30 below.
  s.raceTime = 30.9f;
  // Miles are chosen here, so the room's distance of 3 comes out as 4828.032 m.
  s.speedUnitKMH = false;
  RaceDefinition race = R::raceOf(room(3, 250), MapType::Winter, s, roster(21), 1);
  EXPECT_EQ(race.id, 1);
  EXPECT_EQ(race.racingType, RacingType::Customized);
  EXPECT_EQ(race.raceMode, RaceMode::Normal);
  EXPECT_EQ(race.bonusType, RaceBonusCondition::None);
  EXPECT_EQ(race.weatherType, WeatherType::Night);
  EXPECT_FLOAT_EQ(race.difficulty, 0.5f);
  EXPECT_FLOAT_EQ(race.policeRate, 0.25f);
  EXPECT_FLOAT_EQ(race.trafficMobility, 0.75f);
  EXPECT_FLOAT_EQ(race.trafficRate, 0.6f);
  EXPECT_FLOAT_EQ(race.time, 30.0f);
  EXPECT_FLOAT_EQ(race.distance, 4828.032f);
  // The weather draw: 0 rain, 1 snow, 2 neither.
  struct Draw {
    int draw;
    bool rain, snow;
  };
  // The draw is handed to raceOf instead of being rolled inside it, so each outcome can be asked
  // for by number. Rain and snow never come together.
  for (const Draw& d : {Draw{0, true, false}, Draw{1, false, true}, Draw{2, false, false}}) {
    RaceDefinition r = R::raceOf(room(3, 250), MapType::City, s, roster(21), d.draw);
    EXPECT_EQ(r.rain, d.rain) << d.draw;
    EXPECT_EQ(r.snow, d.snow) << d.draw;
  }
}

TEST(OnlineLobbyRulesTest, ARoomButtonOffersOnlyARoomOfItsOwnMap) {
  SyncedSettings s = SyncedSettings::sceneDefaults();
  ASSERT_NE(R::roomOfButton(s, MapType::City), nullptr);
  EXPECT_EQ(R::roomOfButton(s, MapType::City)->RoomID, 1);
  EXPECT_EQ(R::roomOfButton(s, MapType::Winter)->RoomID, 9);
  // Without Winter rooms the settings lend the Desert's; the button offers none.
  std::erase_if(s.gameTypes, [](const OnlineRoomType& r) { return r.Level == MapType::Winter; });
  // Shows that the settings do find a room to lend, so the null on the next line comes from the
  // button's own check of the map.
  ASSERT_NE(s.roomOfMap(MapType::Winter, 0), nullptr);
  EXPECT_EQ(R::roomOfButton(s, MapType::Winter), nullptr);
  s.gameTypes.clear();
  for (MapType m : {MapType::City, MapType::Village, MapType::Winter, MapType::Desert})
    EXPECT_EQ(R::roomOfButton(s, m), nullptr);
}

TEST(OnlineLobbyRulesTest, TheCardsPrizeTargetAndTextsAreWorkedOutSafely) {
  EXPECT_EQ(R::winnerPrize(250), 500);
  // Doubling gives 4,000,000,000, above the int limit of 2,147,483,647, so the prize stops at the
  // limit. The negative stake stops at the lower limit in the same way.
  EXPECT_EQ(R::winnerPrize(2000000000), INT_MAX) << "twice the stake does not wrap round";
  EXPECT_EQ(R::winnerPrize(-2000000000), INT_MIN);
  EXPECT_EQ(R::targetLabel(room(12, 0, 50000)), "12 KM");
  // A distance of zero or less makes the points the target, written with thousands separators. In
  // the first case the distance wins although points are set as well.
  EXPECT_EQ(R::targetLabel(room(0, 0, 50000)), "50,000");
  EXPECT_EQ(R::targetLabel(room(-1, 0, 800)), "800");
  // A translation is never a format: "{1}" and stray braces show as written.
  EXPECT_EQ(R::replaceAll("Unlock {0} first", "{0}", "Winter"), "Unlock Winter first");
  EXPECT_EQ(R::replaceAll("{0} or {0}", "{0}", "City"), "City or City");
  EXPECT_EQ(R::replaceAll("Unlock {1} {", "{0}", "Winter"), "Unlock {1} {");
  // The search must go on behind the inserted text; starting again at its beginning would find the
  // mark anew and never end.
  EXPECT_EQ(R::replaceAll("a {0}", "{0}", "{0}{0}"), "a {0}{0}") << "a value holding the mark is not replaced again";
}

}  // namespace
