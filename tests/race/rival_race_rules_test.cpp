#include "race/rival_race_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using R = RivalRaceRules;

TEST(RivalRaceRulesTest, TimeReadsMinutesSecondsHundredths) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{75.25f, "01:15:25"}, {0, "00:00:00"},        {59.999f, "01:00:00"}, {153, "02:33:00"},
                        {-3, "00:00:00"},     {6000.5f, "100:00:50"}, {std::numeric_limits<float>::quiet_NaN(), "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(R::timeToString(c.seconds), c.text) << c.seconds;
}

TEST(RivalRaceRulesTest, ARivalStillOnTheRoadGetsItsTimeAtTopSpeed) {
  struct Case {
    float clock, raceMetres, km, topSpeed;
    const char* text;
  };
  const Case cases[] = {
      {90, 5000, 1.5f, 200, "02:33:00"},  // 3.5 km at 200 km/h: 63 s more
      {90, 5000, 1.5f, 0, "01:30:00"},    // no speed: the clock itself
      {90, 5000, 1.5f, -20, "01:30:00"},
      {90, 5000, 5.2f, 200, "01:30:00"},  // past the line already
      {90, 0, 1.5f, 200, "01:30:00"},     // a race without a distance
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::timeToString(R::projectedTime(c.clock, c.raceMetres, c.km, c.topSpeed)), c.text) << c.topSpeed;
}

TEST(RivalRaceRulesTest, PlacesFollowDistanceAndNoEndedPlaceIsGivenTwice) {
  using S = R::Standing;
  // Three rivals before the start: everyone level, so the ties fall to the first place free.
  std::vector<S> level(4);
  EXPECT_EQ(R::racePosition(level, 0), 1);

  // Racing: places by distance.
  std::vector<S> racing{{1.0f}, {1.2f}, {0.8f}, {1.1f}};
  EXPECT_EQ(R::racePosition(racing, 0), 3);
  EXPECT_EQ(R::racePosition(racing, 1), 1);
  EXPECT_EQ(R::racePosition(racing, 2), 4);
  EXPECT_EQ(R::racePosition(racing, 3), 2);

  // Two racers level on the line in one frame: the first takes 1, the second 2.
  std::vector<S> line{{1.5f}, {1.5f}};
  line[0].finalPos = R::racePosition(line, 0);
  line[1].finalPos = R::racePosition(line, 1);
  EXPECT_EQ(line[0].finalPos, 1);
  EXPECT_EQ(line[1].finalPos, 2);

  // A finished racer stays ahead of those still racing though they pass the
  // distance it stopped at.
  std::vector<S> passed{{1.5f, false, 1}, {1.7f}, {1.6f}};
  EXPECT_EQ(R::racePosition(passed, 1), 2);
  EXPECT_EQ(R::racePosition(passed, 2), 3);

  // The eliminated do not count against anyone, and keep the place they were given.
  std::vector<S> out{{1.0f}, {1.4f, true, 3}, {0.9f}};
  EXPECT_EQ(R::racePosition(out, 0), 1);
  EXPECT_EQ(R::racePosition(out, 2), 2);
  EXPECT_EQ(R::racePosition(out, 7), 0);
}

TEST(RivalRaceRulesTest, BonusOfAWonRace) {
  using B = RaceBonusCondition;
  struct Case {
    B condition;
    float time, bonusTime;
    bool nitro;
    int crashes;
    bool won;
  };
  const Case cases[] = {
      {B::WhenFinishInTime, 60.0f, 60, false, 0, true},    {B::WhenFinishInTime, 60.004f, 60, false, 0, true},
      {B::WhenFinishInTime, 60.01f, 60, false, 0, false},  {B::WhenNotUseNitro, 10, 0, true, 0, false},
      {B::WhenNotUseNitro, 10, 0, false, 3, true},         {B::WhenDoNotCrash, 10, 0, true, 0, true},
      {B::WhenDoNotCrash, 10, 0, false, 1, false},         {B::None, 10, 60, false, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::bonusWon(c.condition, c.time, c.bonusTime, c.nitro, c.crashes), c.won)
        << enumName(c.condition) << " " << c.time;
}

TEST(RivalRaceRulesTest, TheSkipIsOfferedOnTheSecondLossOfACareerRaceOnly) {
  using T = RacingType;
  using M = RaceMode;
  struct Case {
    T type;
    M mode;
    bool lost;
    int loses;
    bool offer;
  };
  const Case cases[] = {
      {T::NormalRacing, M::Normal, true, 1, false},  {T::NormalRacing, M::Normal, true, 2, true},
      {T::NormalRacing, M::Timed, true, 5, true},    {T::NormalRacing, M::Boss, true, 2, false},
      {T::NormalRacing, M::Normal, false, 2, false}, {T::DailyRacing, M::Normal, true, 2, false},
      {T::Customized, M::Normal, true, 9, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::offersRaceSkip(c.type, c.mode, c.lost, c.loses), c.offer) << enumName(c.type) << " " << c.loses;
}

}  // namespace
}  // namespace game
