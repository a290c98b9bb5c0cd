// A run's rewards on their own: the calculation by mode, weather, career race
// and profile, and the credit that pays them once.
#include <gtest/gtest.h>

#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "race/run_rewards.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

// Gives each test a profile component of its own. Tests that credit money still compare with the
// balance read beforehand, so no starting balance is assumed here.
class RunRewardsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  }

  // 200 coins for the distance, 30 score coins, at night on the City map.
  static RunResult nightFreeRide() {
    // Returned by value, so every test changes its own copy. Before any weather gain the run is
    // worth 200 + 30 = 230 coins. Fields not set here, such as won and customizedGame, keep the
    // defaults of RunResult.
    RunResult run;
    run.mode = GameMode::FreeRide;
    run.weather = WeatherType::Night;
    run.map = MapType::City;
    run.finalDistance = 2;
    run.distanceCoins = 200;
    run.finalScore = 3000;
    run.finalScoreCoins = 30;
    run.finalXP = 9;
    run.finalMaxSpeed = 180;
    return run;
  }

  // A catalogue with the City map's three races (prizes 1000, 2000, 3000 coins;
  // a tenth of them in experience) and a daily race.
  RaceCatalog* makeCatalog() {
    // The object is created inactive and switched on only once the maps and the custom race are
    // filled in, so the component never becomes active with an empty catalogue.
    auto* go = engine::GameObject::create("catalog", nullptr, false);
    auto* c = go->addComponent<RaceCatalog>();
    MapRaceList city;
    city.levelType = MapType::City;
    for (int i = 0; i < 3; ++i) {
      RaceDefinition r;
      // Ids count from 1 while the vector counts from 0: the race with id 2 sits at index 1 and
      // pays 2000 coins and 200 experience.
      r.id = i + 1;
      r.prizeCoin = 1000 * (i + 1);
      r.prizeXP = 100 * (i + 1);
      r.bonusType = RaceBonusCondition::WhenDoNotCrash;
      r.bonusCoin = 500;
      city.races.push_back(r);
    }
    // push_back stores a copy, so the list must be complete by now. Tests that change the map
    // later go through maps[0].
    c->maps.push_back(city);
    c->customizedRace.prizeCoin = 700;
    c->customizedRace.prizeXP = 70;
    go->setActive(true);
    c->currentMapId = 0;
    c->currentRacingType = RacingType::NormalRacing;
    return c;
  }

  PlayerProfile* profile = nullptr;
};

TEST_F(RunRewardsTest, TheWeatherGainsAndTheModesPayByTheirRules) {
  struct Case {
    const char* what;
    GameMode mode;
    bool custom, won;
    WeatherType weather;
    int score, total, gainPercent;
  };
  const Case cases[] = {
      {"night free ride: int(1.2 x (200 + 30))", GameMode::FreeRide, false, false, WeatherType::Night, 30, 276, 20},
      {"evening police", GameMode::Police, false, false, WeatherType::Evening, 30, 253, 10},
      {"day free ride", GameMode::FreeRide, false, false, WeatherType::Day, 30, 230, 0},
      {"online race, lost, gains nothing from the night", GameMode::Multiplayer, false, false, WeatherType::Night, 0,
       200, 0},
      {"custom free ride: shows the gain, pays only a prize it cannot win", GameMode::FreeRide, true, true,
       WeatherType::Night, 0, 0, 20},
      {"custom race won: its prize alone", GameMode::Racing, true, true, WeatherType::Night, 700, 700, 0},
  };
  RaceCatalog* catalog = makeCatalog();
  for (const Case& c : cases) {
    // Every case starts from a new run, so no mode, flag or weather carries over from the case
    // before.
    RunResult run = nightFreeRide();
    run.mode = c.mode;
    run.customizedGame = c.custom;
    run.won = c.won;
    run.weather = c.weather;
    // The catalogue is passed only for custom games. With it, an ordinary free ride would also
    // take a share of a race prize, and its score coins would no longer be the plain 30.
    const RunRewards r = calculateRunRewards(run, c.custom ? catalog : nullptr, nullptr, profile);
    EXPECT_EQ(r.scoreCoins, c.score) << c.what;
    EXPECT_EQ(r.totalCoins, c.total) << c.what;
    // The percentage is checked apart from the total because the two can differ: the custom free
    // ride shows 20 while it pays 0.
    EXPECT_EQ(r.gainPercent(), c.gainPercent) << c.what;
    EXPECT_EQ(r.distanceCoins, c.custom ? 0 : 200) << c.what;
  }
}

// The share is a tenth of the race's coins and 30 % of its experience, added to the run's own 30
// coins and 9 experience. Race 2 gives 30 + 200 = 230 coins and 9 + 60 = 69 experience; race 3
// gives 330 and 99.
TEST_F(RunRewardsTest, FreeRidesShareThePrizeOfTheMapsCurrentRace) {
  RaceCatalog* catalog = makeCatalog();
  struct Case {
    int lastRaceId, prizeOfRace;  // the race whose prize is shared: at least the second, at most the last
  };
  // One value below the range, one inside and one past the end: 0 is raised to race 2, 2 leads to
  // race 3, and 7 is held at race 3, the last in the list.
  for (Case c : {Case{0, 2}, Case{2, 3}, Case{7, 3}}) {
    catalog->maps[0].lastRaceId = c.lastRaceId;
    RunResult run = nightFreeRide();
    run.weather = WeatherType::Day;
    const RunRewards r = calculateRunRewards(run, catalog, nullptr, profile);
    EXPECT_EQ(r.scoreCoins, 30 + 100 * c.prizeOfRace) << "lastRaceId " << c.lastRaceId;
    EXPECT_EQ(r.earnedXP, 9 + 30 * c.prizeOfRace) << "lastRaceId " << c.lastRaceId;
  }
}

// The prize and the bonus have separate conditions. The prize depends on whether the race is the
// newest, while the bonus depends on what the profile remembers, so an older race can still pay
// its bonus.
TEST_F(RunRewardsTest, AWonCareerRacePaysItsPrizeWhenNewestAndItsBonusOnce) {
  RaceCatalog* catalog = makeCatalog();
  catalog->maps[0].lastRaceId = 1;  // the race played is the first
  catalog->lastPlayedRaceID = 3;     // the map's newest is the third
  RunResult run = nightFreeRide();
  run.mode = GameMode::Racing;
  run.won = run.bonusWon = true;

  RunRewards older = calculateRunRewards(run, catalog, nullptr, profile);
  EXPECT_EQ(older.scoreCoins, 0) << "not the newest race, not a daily race";
  EXPECT_EQ(older.raceBonusCoins, 500);
  EXPECT_EQ(older.gainPercent(), 0) << "races gain nothing from the weather";
  // The run's 30 score coins are not paid in a race, and the night adds nothing: with the gain the
  // sum would be 840 instead of 700.
  EXPECT_EQ(older.totalCoins, 200 + 500);
  // The credit is what marks the bonus as paid in the profile; calculating alone does not. The
  // checks after it need that mark, hence the ASSERT.
  ASSERT_TRUE(creditRunRewards(older, *profile));
  EXPECT_TRUE(profile->getRaceBonusState(MapType::City, 1));
  EXPECT_EQ(calculateRunRewards(run, catalog, nullptr, profile).raceBonusCoins, 0) << "the bonus is paid once";

  // Only the catalogue changes here. The same run on race 1 now earns that race's 1000 coins
  // because race 1 has become the newest.
  catalog->lastPlayedRaceID = 1;
  EXPECT_EQ(calculateRunRewards(run, catalog, nullptr, profile).scoreCoins, 1000) << "the newest race pays";
  // bonusWon stays true. The bonus was already paid above, so what this adds is that a lost race
  // gives no prize and not even the run's own 9 experience.
  run.won = false;
  const RunRewards lost = calculateRunRewards(run, catalog, nullptr, profile);
  EXPECT_EQ(lost.scoreCoins + lost.raceBonusCoins + lost.earnedXP, 0);
}

// The profile already points to the next mission when rewards are calculated, so the prize is that
// of the current id minus one: 8 pays mission 7, and 101 pays mission 100. No catalogue of races
// is needed.
TEST_F(RunRewardsTest, AMissionPaysThePrizeOfTheMissionJustCompleted) {
  RunResult run = nightFreeRide();
  run.mode = GameMode::Missions;
  run.missionCompleted = true;
  profile->setCurrentMissionId(8);  // the session has moved on from mission 7
  EXPECT_EQ(calculateRunRewards(run, nullptr, nullptr, profile).scoreCoins, MissionCatalog::prizeFor(7));
  profile->setCurrentMissionId(101);  // every mission done
  EXPECT_EQ(calculateRunRewards(run, nullptr, nullptr, profile).scoreCoins, MissionCatalog::prizeFor(100));
  run.missionCompleted = false;
  // A failed mission loses the prize but keeps the experience of the ride, unlike a lost career
  // race, which gives none.
  const RunRewards failed = calculateRunRewards(run, nullptr, nullptr, profile);
  EXPECT_EQ(failed.scoreCoins, 0);
  EXPECT_EQ(failed.earnedXP, 9);
}

// Payment has a fixed order: first the credit, then at most one doubling. Each call reports
// whether it paid, and the balance is checked as well, so a refused call that still moved coins
// would be noticed.
TEST_F(RunRewardsTest, TheCreditPaysOnceAndTheDoubleOnceAfterIt) {
  // The stored score lies below the run's 3000 and the stored speed above its 180, so one record
  // must be replaced and the other kept.
  profile->setHighscore(1000);
  profile->setHighscoreForSpeed(200);
  const int coins = profile->coins();
  const float level = profile->level();
  RunRewards r = calculateRunRewards(nightFreeRide(), nullptr, nullptr, profile);
  EXPECT_FALSE(creditDoubledCoins(r, *profile)) << "nothing to double before the run is paid";
  EXPECT_TRUE(creditRunRewards(r, *profile));
  // The refusal must leave the balance alone: the next check allows 276 coins in all, neither the
  // early doubling nor a second payment.
  EXPECT_FALSE(creditRunRewards(r, *profile));
  EXPECT_EQ(profile->coins(), coins + 276);
  EXPECT_GT(profile->level(), level) << "the run's experience is added";
  EXPECT_EQ(profile->highscore(), 3000);
  EXPECT_EQ(profile->highscoreForSpeed(), 200) << "180 km/h is no record";
  EXPECT_FLOAT_EQ(profile->getCustomRaceMaxDistance(MapType::City), 2);
  EXPECT_FLOAT_EQ(profile->highscoreForMaxDistance(), 2);
  // Doubling adds the run's total once more, so the balance ends 2 x 276 = 552 above the start.
  EXPECT_TRUE(creditDoubledCoins(r, *profile));
  EXPECT_FALSE(creditDoubledCoins(r, *profile));
  EXPECT_EQ(profile->coins(), coins + 2 * 276);
}

// Which records a run can set depends on its mode. A record that the run does not set is left
// empty in the rewards.
TEST_F(RunRewardsTest, RecordsFollowTheModePlayed) {
  // With both records at zero, 3000 points would beat the stored score in any mode that counts it.
  // An empty highscore below is therefore due to the mode and not to a better old result.
  profile->setHighscore(0);
  profile->setHighscoreForSpeed(0);
  RunResult run = nightFreeRide();
  run.finalEliminatedPolice = 4;
  for (GameMode mode : {GameMode::Racing, GameMode::Multiplayer}) {
    run.mode = mode;
    const RunRewards r = calculateRunRewards(run, nullptr, nullptr, profile);
    EXPECT_FALSE(r.highscore) << enumName(mode);
    EXPECT_EQ(r.highscoreForSpeed, 180) << "the top speed counts in " << enumName(mode);
  }
  run.mode = GameMode::Police;
  // The custom flag blocks the general high score only. The distance of 2 and the 4 eliminated
  // cars still go to the map's police records, and the record for custom races stays empty because
  // the mode is Police.
  run.customizedGame = true;
  const RunRewards police = calculateRunRewards(run, nullptr, nullptr, profile);
  EXPECT_FALSE(police.highscore) << "a custom race sets no high score";
  EXPECT_EQ(police.policeRaceMaxDistance, 2.0f) << "but the map's police records";
  EXPECT_EQ(police.policeRaceMaxEliminated, 4);
  EXPECT_FALSE(police.customRaceMaxDistance);
}

}  // namespace
