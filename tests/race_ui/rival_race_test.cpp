// Races against rivals in the race scene, with the road held still: the test
// places every racer by distance and lets the race clock run.
#include "race_ui/rival_race_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/traffic_manager.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/race_loading_screen.h"
#include "scenes/scene_catalog.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

namespace game {
namespace {

// The pictures go to a folder under the system temp directory and nothing here deletes them, so
// they can be looked at after a run. Creating the folder when it already exists is no error.
std::string pngPath(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "redline-rival-race";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// load() opens the scene and sets the race up, go() rides it to INGAME and freezes the road, and
// start() does both. From then on distances are meant to change only through setKm(), while step()
// and runTo() let the controller react to them. The helpers use ASSERT, which leaves only the
// function it stands in, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class RivalRaceTest : public testing_support::EngineFixture {
 protected:
  using Edit = std::function<void(RaceDefinition&)>;

  // Loads a career race of the Village, edited before it starts.
  void load(const Edit& edit, RacingType type = RacingType::NormalRacing, int bonusDay = 0) {
    GameRoot::currentGameType = GameMode::Racing;
    GameRoot::currentLevelType = MapType::Village;
    GameRoot::currentWeatherType = WeatherType::Day;
    store.setInt("tutorialControls", 0);
    registerScenes();
    engine::SceneManager::loadSceneNow("game");
    catalog = RaceCatalog::instance();
    ASSERT_NE(catalog, nullptr);
    // Map, type and bonus day are chosen before currentRace() is asked for the race. The result is
    // a pointer into the catalog, so the edit changes the very definition the scene is about to
    // use. It has to be made before the step() below, by the end of which the controller must have
    // set itself up.
    catalog->setCurrentMap(0);
    catalog->currentRacingType = type;
    catalog->currentBonusDay = bonusDay;
    race = catalog->currentRace();
    ASSERT_NE(race, nullptr);
    edit(*race);
    step();
    rival = RivalRaceController::instance();
    ASSERT_NE(rival, nullptr);
    ASSERT_TRUE(rival->isSetUp);
  }
  // ... and rides it to "go", then holds the road still.
  void start(const Edit& edit, RacingType type = RacingType::NormalRacing) {
    ASSERT_NO_FATAL_FAILURE(load(edit, type));
    ASSERT_NO_FATAL_FAILURE(go());
  }
  void go() {
    ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 600));
    step();  // the rivals are found on the road
    // Switching the manager off is not enough for a still road: the vehicles already in its active
    // list are stopped one by one too. The player's bike follows below.
    if (auto* tm = TrafficManager::instance()) {
      tm->setEnabled(false);
      for (auto* ai : tm->activeAI) ai->isActive = false;
    }
    RaceSession::carController->setEnabled(false);
    // Record 0 is the player and has no AI vehicle, so the check starts at 1. setKm() uses these
    // pointers without a test of its own, which makes this its precondition.
    for (size_t i = 1; i < rival->racerCursors.size(); ++i) ASSERT_NE(vehicle(static_cast<int>(i)), nullptr) << i;
  }
  AiVehicleController* vehicle(int racer) { return rival->racerCursors[static_cast<size_t>(racer)].aiController.get(); }
  // Distance ridden is totalDistance plus the z position, so the wanted metres less the present z
  // are stored and nobody is moved. With the bike at z = 40, setKm(0, 2.0f) stores 1960. Moving a
  // vehicle afterwards shifts its distance by the same amount.
  void setKm(int racer, float km) {
    if (racer == 0) {
      auto* bike = RaceSession::carController;
      bike->totalDistance = km * 1000 - bike->getPosition().z;
    } else {
      auto* ai = vehicle(racer);
      ai->totalDistance = km * 1000 - ai->transform().localPosition().z;
    }
  }
  // Values go in record order, the player first and then the rivals. A shorter list leaves the
  // remaining racers where they are; a longer one would index past the records.
  void placeAll(std::initializer_list<float> kms) {
    int i = 0;
    for (float km : kms) setKm(i++, km);
  }
  // Runs until the race clock reads at least `seconds`.
  void runTo(float seconds) {
    // The clock stops on the first frame at or past the mark, so it can overshoot by up to a
    // frame. The tests therefore look 0.05 s before and after a deadline, not exactly on it.
    ASSERT_TRUE(stepUntil([seconds] { return RaceSession::gameTime() >= seconds; }, 20000)) << seconds;
  }
  const RacerCursor& racer(int i) { return rival->racerCursors[static_cast<size_t>(i)]; }
  std::string listText(int i) { return racer(i).listPos->text(); }
  int eliminatedCount() {
    int n = 0;
    for (const auto& r : rival->racerCursors) n += r.eliminated;
    return n;
  }
  static bool gameOver() { return RaceSession::gameStatus() == GameStatus::GAMEOVER; }
  // Labels are numbered from 1, so rivals(r, 3) enters the values 1, 2 and 3. The race's own list
  // is cleared first, which fixes the number of records at n + 1 with the player.
  static void rivals(RaceDefinition& r, int n) {
    r.racers.clear();
    for (int i = 0; i < n; ++i) r.racers.push_back(static_cast<RacerLabel>(i + 1));
  }
  int loses() { return PlayerProfile::instance()->getLoseRaceCountForRace(MapType::Village, race->id); }
  // Sets all four counters to the same number, so a test can clear them without knowing which one
  // a win has raised.
  static void setWins(PlayerProfile* p, int n) {
    p->setMultiplayerMap1WonCount(n);
    p->setMultiplayerMap2WonCount(n);
    p->setMultiplayerMap3WonCount(n);
    p->setMultiplayerMap4WonCount(n);
  }

  // Borrowed pointers, null until load() has filled them in; the fixture never deletes them.
  RaceCatalog* catalog = nullptr;
  RaceDefinition* race = nullptr;
  RivalRaceController* rival = nullptr;
};

// Before the start record i shows 4 - i: the player, record 0, reads 4 and the last rival reads 1.
// Once distances count, 1.2, 1.1, 1.0 and 0.8 km give the places 1 to 4.
TEST_F(RivalRaceTest, ListsTheLastRivalFirstAndThePlayerLastBeforeTheStartThenPlacesByDistance) {
  ASSERT_NO_FATAL_FAILURE(load([](RaceDefinition& r) {
    rivals(r, 3);
    r.raceMode = RaceMode::Normal;
    r.distance = 5000;
  }));
  ASSERT_EQ(rival->racerCursors.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(listText(i), std::to_string(4 - i)) << "record " << i;

  ASSERT_NO_FATAL_FAILURE(go());
  placeAll({1.0f, 1.2f, 0.8f, 1.1f});
  step();
  // Indexed by record, not by place: the player's 1.0 km is third, the first rival's 1.2 km leads.
  // Sibling indices count from 0, hence the place less one below.
  const char* places[] = {"3", "1", "4", "2"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(listText(i), places[i]);
    EXPECT_EQ(racer(i).racerPos->text(), places[i]);
    EXPECT_EQ(racer(i).listRect->siblingIndex(), std::stoi(places[i]) - 1) << "the list stands in place order";
  }
  EXPECT_EQ(rival->playerPosition->text(), "3");
  // Progress points by the share of the race ridden: 1 km of 5 is a fifth of the bar.
  EXPECT_NEAR(racer(0).progressPoint->anchoredPosition().x, 254.0f / 5, 0.5f);
}

TEST_F(RivalRaceTest, ARivalMissingFromTheRosterHasNoRecord) {
  // The capture has to be open before load(), because the message is logged while the race is
  // being set up.
  engine::log::Capture log;
  ASSERT_NO_FATAL_FAILURE(load([](RaceDefinition& r) {
    r.racers = {RacerLabel::Racer1, RacerLabel::Racer2};
    auto& roster = RaceCatalog::instance()->racers;
    std::erase_if(roster, [](const RacerProfile& p) { return p.label == RacerLabel::Racer2; });
  }));
  // The race names two rivals, but only the player and Racer1 get a record. The unknown rival
  // leaves no empty record behind, and go() below confirms that the remaining one still gets its
  // vehicle.
  ASSERT_EQ(rival->racerCursors.size(), 2u);
  EXPECT_EQ(racer(1).label, RacerLabel::Racer1);
  EXPECT_TRUE(log.contains("racer 'Racer2' is not on the roster"));
  ASSERT_NO_FATAL_FAILURE(go());
}

// Both rivals are put at 2.1 km of a 2 km race, so they finish in the same step. Which of them
// comes first is left open: the sum 3 admits 1 and 2 either way round, while a shared place would
// give 2 or 4.
TEST_F(RivalRaceTest, RacersOnTheLineInOneFrameNeverShareAPlace) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 2);
    r.raceMode = RaceMode::Normal;
    r.distance = 2000;
  }));
  placeAll({1.0f, 2.1f, 2.1f});
  step();
  EXPECT_TRUE(racer(1).raceEnded && racer(2).raceEnded);
  EXPECT_EQ(racer(1).finalPos + racer(2).finalPos, 3) << racer(1).finalPos << " and " << racer(2).finalPos;
  // Finished rivals do not end the race; it goes on until the player crosses the line, here as
  // third.
  EXPECT_FALSE(gameOver());

  setKm(0, 2.05f);
  step();
  EXPECT_EQ(racer(0).finalPos, 3);
  EXPECT_TRUE(gameOver());
  EXPECT_FALSE(RivalRaceController::isWin);
  EXPECT_TRUE(RivalRaceController::isOpen) << "a first loss shows the results panel";
  EXPECT_EQ(loses(), 1);
}

// In this mode the race's time is the length of one period. With the player ahead at 2.0 km, the
// rivals at 0.5, 1.0 and 1.5 km drop out at 30, 60 and 90 s, and the win comes at 91. With the
// player last at 0.2 km, the first drop at 30 s is the deciding one: place 4 of 4, and the end at
// 31.
TEST_F(RivalRaceTest, EliminationDropsOneRacerEveryPeriodAndEndsASecondAfterTheDecidingOne) {
  struct Case {
    const char* name;
    float playerKm;
    float endsAt;  // race clock of the end
    bool won;
  };
  for (const Case& c : {Case{"the player ahead", 2.0f, 91, true}, Case{"the player last", 0.2f, 31, false}}) {
    SCOPED_TRACE(c.name);
    // Each case runs in a freshly set up engine, with the matching TearDown() at the end of the
    // loop, so clock, eliminations and result do not carry over.
    SetUp();
    ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
      rivals(r, 3);
      r.raceMode = RaceMode::Elimination;
      r.time = 30;
      r.bonusType = RaceBonusCondition::None;
    }));
    placeAll({c.playerKm, 1.5f, 1.0f, 0.5f});
    for (float period : {30.0f, 60.0f, 90.0f}) {
      // When the player drops out first the race ends at 31 s, so the marks at 60 and 90 are never
      // reached and waiting for them would fail.
      if (period > c.endsAt) break;
      runTo(period - 0.05f);
      // Just before the mark of 60 s, 60 / 30 - 1 = 1 racer is out; just after it there are 2.
      EXPECT_EQ(eliminatedCount(), static_cast<int>(period / 30) - 1) << "before " << period;
      runTo(period + 0.05f);
      EXPECT_EQ(eliminatedCount(), static_cast<int>(period / 30)) << "after " << period;
    }
    runTo(c.endsAt - 0.05f);
    EXPECT_FALSE(gameOver());
    runTo(c.endsAt + 0.05f);
    EXPECT_TRUE(gameOver());
    EXPECT_EQ(RivalRaceController::isWin, c.won);
    EXPECT_EQ(racer(0).finalPos, c.won ? 1 : 4);
    TearDown();
  }
}

// The first rival is over the 3 km line at once and holds place 1. When the 20 s are up the player
// at 1.0 km gets place 2, and the rival at 0.5 km is ranked behind as third without having
// finished.
TEST_F(RivalRaceTest, ATimeOutBehindAFinishedRivalGivesThePlayerTheNextPlaceAndLosesHalfASecondLater) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 2);
    r.raceMode = RaceMode::Timed;
    r.distance = 3000;
    r.time = 20;
  }));
  placeAll({1.0f, 3.1f, 0.5f});
  step();
  EXPECT_EQ(racer(1).finalPos, 1);
  runTo(10);
  // The label counts down: 20 s allowed less 10 s ridden leaves 10. Only the first five characters
  // are compared, which leaves out the last pair of digits.
  EXPECT_EQ(rival->timerLabel->text().substr(0, 5), "00:10");
  runTo(20.05f);
  EXPECT_TRUE(racer(0).raceEnded);
  EXPECT_EQ(racer(0).finalPos, 2) << "the first place is the finished rival's";
  EXPECT_EQ(rival->timerLabel->text(), "00:00:00");
  // The marks 20.45 and 20.6 lie on either side of the expected end, half a second after the
  // time-out at 20.
  runTo(20.45f);
  EXPECT_FALSE(gameOver());
  runTo(20.6f);
  EXPECT_TRUE(gameOver());
  EXPECT_EQ(racer(2).finalPos, 3);
}

// The player's point stands at 127, the middle of the 254 wide bar, and 500 m either way would
// fill half of it. A rival 400 m ahead stands at 127 + 127 * 400 / 500 = 228.6; one 600 m ahead is
// out of range and its point is switched off.
TEST_F(RivalRaceTest, EliminationPointsShowRivalsWithinHalfAKilometreOfThePlayer) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 2);
    r.raceMode = RaceMode::Elimination;
    r.time = 30;
  }));
  placeAll({2.0f, 2.4f, 2.6f});
  step();
  EXPECT_FLOAT_EQ(racer(0).progressPoint->anchoredPosition().x, 127);
  EXPECT_NEAR(racer(1).progressPoint->anchoredPosition().x, 228.6f, 0.05f);
  EXPECT_TRUE(racer(1).progressPoint->gameObject()->activeSelf());
  EXPECT_FALSE(racer(2).progressPoint->gameObject()->activeSelf());
}

TEST_F(RivalRaceTest, TheRaceSkipIsOfferedOnTheSecondLossOnly) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 1);
    r.raceMode = RaceMode::Normal;
    r.distance = 2000;
  }));
  // The loss count must survive the restart for the second round to differ: loss 1 opens the
  // results panel, loss 2 opens the dialog in its place.
  for (int loss = 1; loss <= 2; ++loss) {
    SCOPED_TRACE(loss);
    placeAll({1.0f, 2.1f});
    // The rival crosses the line in a step of its own. Were the player moved over in the same
    // frame, the order of the two would not be certain and neither would the loss.
    step();
    setKm(0, 2.1f);
    step();
    EXPECT_EQ(loses(), loss);
    EXPECT_EQ(ExtraLifeDialog::isOpen, loss == 2);
    EXPECT_EQ(RivalRaceController::isOpen, loss == 1);
    if (loss == 1) {
      RaceSession::instance()->restartButtonClicked();
      ASSERT_NO_FATAL_FAILURE(go());
    }
  }
}

TEST_F(RivalRaceTest, ACrashLosesANoCrashRaceASecondLaterAndARestartDropsThatLoss) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 1);
    r.raceMode = RaceMode::NoCrash;
    r.distance = 3000;
  }));
  placeAll({1.0f, 0.5f});
  RaceSession::carController->hasExtraLife = false;
  RaceSession::instance()->playerMadeCrash(CollisionSide::FRONT);
  // The clock is already running when the crash comes, so the one second delay is measured from
  // this reading and not from zero.
  const float crashedAt = RaceSession::gameTime();
  runTo(crashedAt + 0.95f);
  EXPECT_FALSE(gameOver());
  runTo(crashedAt + 1.05f);
  EXPECT_TRUE(gameOver());
  EXPECT_FALSE(RivalRaceController::isWin);

  // A crash, then a restart within the second: the new run is not lost for it.
  RaceSession::instance()->restartButtonClicked();
  ASSERT_NO_FATAL_FAILURE(go());
  RaceSession::carController->hasExtraLife = false;
  RaceSession::instance()->playerMadeCrash(CollisionSide::FRONT);
  // Twenty frames are well short of the second, so the loss is still pending when the restart
  // comes.
  step(20);
  RaceSession::instance()->restartButtonClicked();
  ASSERT_NO_FATAL_FAILURE(go());
  // Two seconds is longer than the delay, so a loss carried over from the abandoned run would have
  // ended this one by now.
  runTo(RaceSession::gameTime() + 2);
  EXPECT_FALSE(gameOver());
}

// The icon first shows the sprite of the rule in force and changes to the failed one as soon as
// the rule is broken, with no frame in between. Losing the bonus does not lose the race: the
// player still wins, only isBonusWin stays false.
TEST_F(RivalRaceTest, TheBonusIsLostByACrashOrByNitroWhereTheRaceForbidsThem) {
  for (auto bonus : {RaceBonusCondition::WhenDoNotCrash, RaceBonusCondition::WhenNotUseNitro}) {
    SCOPED_TRACE(enumName(bonus));
    SetUp();
    ASSERT_NO_FATAL_FAILURE(start([bonus](RaceDefinition& r) {
      rivals(r, 1);
      r.raceMode = RaceMode::Normal;
      r.distance = 3000;
      r.bonusType = bonus;
    }));
    EXPECT_TRUE(rival->bonusContainer->activeSelf());
    EXPECT_EQ(rival->bonusStateIcon->sprite()->name,
              bonus == RaceBonusCondition::WhenDoNotCrash ? rival->bonusNoCrashSprite : rival->bonusNoNitroSprite);
    if (bonus == RaceBonusCondition::WhenDoNotCrash) {
      RaceSession::carController->hasExtraLife = true;
      RaceSession::instance()->playerMadeCrash(CollisionSide::FRONT);
    } else {
      // Nitro time is given before the press, so that the press counts as use.
      RaceSession::nitroTimeLeft = 2;
      RaceSession::instance()->nitroPressed();
    }
    EXPECT_EQ(rival->bonusStateIcon->sprite()->name, rival->bonusFailedSprite);
    // Won without the bonus.
    placeAll({3.1f, 1.0f});
    step();
    EXPECT_TRUE(RivalRaceController::isWin);
    EXPECT_FALSE(RivalRaceController::isBonusWin);
    TearDown();
  }
}

TEST_F(RivalRaceTest, ADailyRaceWonPaysItsDaysTicketsAndSetsTheNextBonusDay) {
  ASSERT_NO_FATAL_FAILURE(load(
      [](RaceDefinition& r) {
        rivals(r, 1);
        r.raceMode = RaceMode::Normal;
        r.distance = 2000;
      },
      RacingType::DailyRacing, 6));
  PlayerProfile* profile = PlayerProfile::instance();
  // Read before the finish, because the payout is checked as a difference: whatever the profile
  // held, the win must add 3.
  const int before = profile->tickets();
  ASSERT_NO_FATAL_FAILURE(go());
  placeAll({2.1f, 1.0f});
  step();
  ASSERT_TRUE(RivalRaceController::isWin);
  EXPECT_EQ(profile->tickets(), before + 3) << "the table's day 6, without the menu's panel";
  EXPECT_EQ(profile->lastClaimedDailyBonusDayNumber(), 6);
  EXPECT_EQ(profile->wins(), 1);
  EXPECT_EQ(loses(), 0) << "a daily race counts no loss";
  EXPECT_EQ(profile->nextBonusDate(), engine::Clock::today().addDays(1));
}

TEST_F(RivalRaceTest, AWonCustomRaceCountsOnItsMapsOnlineWinCounter) {
  struct Case {
    MapType map;
    int counter;  // the one the online win track reads for the map
  };
  for (const Case& c : {Case{MapType::Village, 1}, Case{MapType::City, 4}}) {
    SCOPED_TRACE(enumName(c.map));
    // No new SetUp() here: both cases share one profile, so the counters are put back to 0 at the
    // end of each round. Otherwise the Village win would still show in the City case.
    ASSERT_NO_FATAL_FAILURE(start(
        [](RaceDefinition& r) {
          rivals(r, 1);
          r.racingType = RacingType::Customized;  // as the online lobby writes it
          r.raceMode = RaceMode::Normal;
          r.distance = 2000;
        },
        RacingType::Customized));
    // load() always starts in the Village, so the map is changed only once the race is running.
    // The win must therefore be counted on the map that is current at the finish.
    GameRoot::currentLevelType = c.map;
    placeAll({2.1f, 1.0f});
    step();
    ASSERT_TRUE(RivalRaceController::isWin);
    PlayerProfile* p = PlayerProfile::instance();
    const int counts[] = {p->multiplayerMap1WonCount(), p->multiplayerMap2WonCount(), p->multiplayerMap3WonCount(),
                          p->multiplayerMap4WonCount()};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(counts[k - 1], k == c.counter ? 1 : 0) << k;
    EXPECT_EQ(p->onlineWinCount(c.map), 1);
    setWins(p, 0);
  }
}

TEST_F(RivalRaceTest, TheResultsPanelListsThePlacesAndItsContinueOpensTheResultsScreen) {
  ASSERT_NO_FATAL_FAILURE(start([](RaceDefinition& r) {
    rivals(r, 3);
    r.raceMode = RaceMode::Normal;
    r.distance = 2000;
    r.difficulty = 0.25f;
    r.bonusType = RaceBonusCondition::WhenFinishInTime;
    r.bonusTime = 80;
  }));
  // The racing interface, with the nearest rival's cursor just ahead of the bike.
  placeAll({1.2f, 1.3f, 1.1f, 0.9f});
  auto* near = vehicle(1);
  const auto bike = RaceSession::carController->getPosition();
  near->transform().setLocalPosition({1.45f, 0, bike.z + 16});
  // This has to follow the move, since setKm() works from the vehicle's present z. The 16 m gap on
  // the road is matched in distance: 1.2 km for the player, 1.216 km for the rival.
  setKm(1, 1.216f);
  step(60);  // past the fading "go"
  EXPECT_GT(racer(1).cursorGroup->alpha, 0);
  EXPECT_EQ(racer(1).racerPos->text(), "1");
  EXPECT_EQ(racer(2).cursorGroup->alpha, 0) << "behind the player";
  {
    // Drawing offscreen needs no window, and the block releases the device before the second
    // picture creates its own.
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    engine::RenderPipeline::draw(*device);
    EXPECT_TRUE(device->savePng(pngPath("racing_hud.png")));
  }

  // The player wins; the rivals still on the road get times at their top speed.
  setKm(0, 2.05f);
  step();
  ASSERT_TRUE(RivalRaceController::isOpen);
  EXPECT_TRUE(RivalRaceController::isWin);
  const float clock = racer(0).finalTime;
  for (int i = 1; i <= 3; ++i) EXPECT_GE(racer(i).finalTime, clock) << i;
  int placeSum = 0;
  for (int i = 0; i < 4; ++i) placeSum += racer(i).finalPos;
  // 1 + 2 + 3 + 4 = 10: the rivals who had not reached the line are given places as well.
  EXPECT_EQ(placeSum, 10);
  engine::GameObject* playerRow = rival->raceResults[0];
  EXPECT_TRUE(playerRow->activeSelf());
  EXPECT_TRUE(playerRow->find("youwin")->activeSelf());
  EXPECT_EQ(playerRow->find("time")->getComponent<engine::Text>()->text(), RivalRaceController::timeToString(clock));
  engine::GameObject* rivalRow = rival->raceResults[1];
  EXPECT_EQ(rivalRow->find("pr")->getComponent<engine::Text>()->text(),
            std::to_string(catalog->getRacerDataFromName(RacerLabel::Racer1)->vehiclePR + 18));
  EXPECT_EQ(playerRow->siblingIndex(), 0) << "rows in the order of the places";
  EXPECT_FALSE(rival->vsGO->activeSelf()) << "VS stands only between two racers";
  step(40);  // the rows drop in
  {
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    engine::RenderPipeline::draw(*device);
    EXPECT_TRUE(device->savePng(pngPath("race_results_panel.png")));
  }
  // A click on the real button path checks the hand-over: the panel closes itself and the results
  // screen opens.
  testing_support::UiDriver(*app).clickPath("RaceUI/raceEndPanel/clickArea/continueButton");
  EXPECT_FALSE(RivalRaceController::isOpen);
  EXPECT_TRUE(GameOverScreen::isOpen());
}

// On a base of 300 the gains fit 70 points per unit of difficulty, with halves going to the even
// number: 17.5 gives 18, 3.5 gives 4 and 52.5 gives 52. Difficulty 0 leaves the rating unchanged.
TEST(RivalPrTest, ARivalsRatingGrowsWithTheRacesDifficulty) {
  struct Case {
    float difficulty;
    int gain;
  };
  for (const Case& c : {Case{0.25f, 18}, Case{0.05f, 4}, Case{0.75f, 52}, Case{0, 0}})
    EXPECT_EQ(RaceLoadingScreen::rivalPR(300, c.difficulty), 300 + c.gain) << c.difficulty;
}

}  // namespace
}  // namespace game
