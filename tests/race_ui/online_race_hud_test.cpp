// The online race display: the bar, positions and finishes, the cursor over
// the opponent, the race's end (once, whichever step sees the finish first),
// the result panel and its continue, and score rooms.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/online_race_hud.h"
#include "tests/race/online_race_fixture.h"
#include "tests/support/ui_driver.h"

namespace game {
namespace {

// Starts online races through the shared fixture, puts the player and the opponent at chosen
// distances, and checks what the display makes of it: bar, places, cursor, win and result texts. A
// test calls start() first, then places the racers, then runs an update of the display, of the
// session or of both. Several tests start a new race per case while the profile's counters carry
// on, so wins are compared with a value read beforehand. Racer 0 is the player and racer 1 the
// opponent.
class OnlineRaceHudTest : public OnlineRaceFixture {
 protected:
  // The assertions leave only this helper when they fail, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on with null pointers. The display and
  // profile are fetched anew at each start.
  void start(OnlineRoomType r) {
    // A ghost without samples stands where the test puts it.
    ASSERT_NO_FATAL_FAILURE(startOnline(matchOf({}, {}), r));
    hud = OnlineRaceHud::instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(opponent, nullptr);
    profile = PlayerProfile::instance();
  }
  float pointX(int racer) { return hud->racerCursors[size_t(racer)].progressPoint->anchoredPosition().x; }
  // Finds the child by name in the racer's result row and has no null check, so the row must hold
  // a child of that name with a Text.
  std::string resultText(int racer, const std::string& child) {
    return hud->raceResults[size_t(racer)]->find(child)->getComponent<engine::Text>()->text();
  }
  OnlineRaceHud* hud = nullptr;
  PlayerProfile* profile = nullptr;
};

TEST_F(OnlineRaceHudTest, TheBarShowsEachRacersShareOfTheTarget) {
  ASSERT_NO_FATAL_FAILURE(start(room(3)));
  placeAt(bike, 1500);
  placeAt(opponent, 750);
  hud->UpdateRacerCursors();
  // The full bar is 254 wide. 1500 of this room's 3000 metres gives 127, and 750 gives a quarter,
  // 63.5.
  EXPECT_NEAR(pointX(0), 127, 0.01f);
  EXPECT_NEAR(pointX(1), 63.5f, 0.01f);
  EXPECT_EQ(hud->playerPosition->text(), "1");
  EXPECT_EQ(hud->racerCursors[1].listPos->text(), "2");
}

// Neither racer was seen crossing first, so the larger distance decides: 1010 against 1020 puts
// the player second, 1030 against 1020 first. Only the second case adds a win.
TEST_F(OnlineRaceHudTest, BothPastTheTargetInOneFramePlaceByDistanceAndThePlayersFinishEndsTheRace) {
  struct Case {
    float player, opponent;
    int playerPos;
  };
  for (Case c : {Case{1010, 1020, 2}, Case{1030, 1020, 1}}) {
    SCOPED_TRACE(c.player);
    ASSERT_NO_FATAL_FAILURE(start(room(1)));
    const int winsBefore = profile->wins();
    placeAt(bike, c.player);
    placeAt(opponent, c.opponent);
    hud->UpdateRacerCursors();
    EXPECT_EQ(hud->racerCursors[0].finalPos, c.playerPos);
    // Two racers share places 1 and 2, which add up to 3, so the other's place is 3 minus the
    // player's.
    EXPECT_EQ(hud->racerCursors[1].finalPos, 3 - c.playerPos);
    EXPECT_TRUE(hud->racerCursors[1].raceEnded) << "the race is over for both";
    EXPECT_EQ(OnlineRaceHud::isWin, c.playerPos == 1);
    EXPECT_TRUE(OnlineRaceHud::isOpen());
    EXPECT_EQ(profile->wins(), winsBefore + (c.playerPos == 1 ? 1 : 0));
  }
}

// The opponent stands at 900, short of the target, when the player ends the race. Its time
// therefore comes from the stored finish: 42.5 reads 00:42:50, and 0 means there is none and reads
// as dashes.
TEST_F(OnlineRaceHudTest, TheOpponentsFinalTimeIsItsReplayedFinishOrNone) {
  for (float finish : {0.0f, 42.5f}) {
    SCOPED_TRACE(finish);
    ASSERT_NO_FATAL_FAILURE(start(room(1)));
    RaceSession::multiplayerOpponentFinishTime = finish;
    placeAt(bike, 1005);
    placeAt(opponent, 900);
    hud->UpdateRacerCursors();
    EXPECT_EQ(resultText(1, "time"), finish > 0 ? "00:42:50" : "--:--:--");
    // No step runs between the finish and this check, so the race clock still holds the value the
    // result row was written with.
    EXPECT_EQ(resultText(0, "time"), OnlineRaceHud::timeToString(RaceSession::gameTime(), false));
  }
}

TEST_F(OnlineRaceHudTest, TheCursorShowsOnlyWhileTheOpponentIsUpToAHundredAndFiftyMetresAhead) {
  ASSERT_NO_FATAL_FAILURE(start(room(5)));
  struct Case {
    float ahead;  // metres
    bool shown;
  };
  // Samples both sides of the limit: 10 and 100 metres ahead are shown, 200 ahead and 50 behind
  // are not. The exact edge at 150 is not sampled.
  for (Case c : {Case{100, true}, Case{10, true}, Case{200, false}, Case{-50, false}}) {
    SCOPED_TRACE(c.ahead);
    placeAt(bike, 1000);
    placeAt(opponent, 1000 + c.ahead);
    hud->UpdateRacerCursors();
    EXPECT_EQ(hud->racerCursors[1].cursorGroup->alpha > 0, c.shown);
    EXPECT_EQ(hud->racerCursors[0].cursorGroup->alpha, 0) << "none over the player";
    if (c.shown) {
      const auto* rect = hud->racerCursors[1].cursorRect;
      // The anchor is a share of the parent's height, so these bounds keep the cursor between 0.3
      // and the top.
      EXPECT_GT(rect->anchorMin().y, 0.3f) << "over the road ahead, on the screen";
      EXPECT_LT(rect->anchorMin().y, 1.0f);
      EXPECT_LE(rect->gameObject()->transform().localScale().x, 0.9f);
    }
  }
}

// Session and display can each notice the finish, and both update in the same frame. Whichever
// runs second must find the race already ended, or the win, the finish event and the save would be
// doubled.
TEST_F(OnlineRaceHudTest, TheRacesEndRunsOnceWhicheverStepSeesTheFinishFirst) {
  for (bool sessionFirst : {true, false}) {
    SCOPED_TRACE(sessionFirst ? "the session's step first" : "the display's step first");
    ASSERT_NO_FATAL_FAILURE(start(room(1)));
    const int wins = profile->wins(), village = profile->onlineWinCount(MapType::Village);
    const int saves = OpponentFinder::lastSave.calls;
    placeAt(bike, 1020);
    placeAt(opponent, 500);
    if (sessionFirst) {
      session->update();
      hud->update();
    } else {
      hud->update();
      session->update();
    }
    // An outcome of None arriving late must not overwrite the win, and displaying the end again
    // must not count it again.
    hud->endRacing(RaceOutcome::None);  // a late call changes nothing
    hud->displayRaceEnd();
    EXPECT_TRUE(OnlineRaceHud::isWin);
    EXPECT_EQ(profile->wins(), wins + 1);
    EXPECT_EQ(profile->onlineWinCount(MapType::Village), village + 1);
    EXPECT_EQ(RaceSession::gameStatus(), GameStatus::GAMEOVER);
    EXPECT_TRUE(OpponentFinder::GameData->SelfFinished);
    int finishes = 0;
    // The comparison adds 0 or 1 per event, which gives the number of finish messages recorded for
    // this run.
    for (const auto& e : RaceSession::multiplayerDataEvents) finishes += e->DataType == RaceEventMessage::FINISH;
    EXPECT_EQ(finishes, 1);
    // Long enough to pass the delay before the save. The win count is read again afterwards
    // because the delayed part must not add to it.
    step(40);
    EXPECT_EQ(OpponentFinder::lastSave.calls, saves + 1) << "the run handed over once, half a second after the end";
    EXPECT_TRUE(OpponentFinder::lastSave.didWin);
    EXPECT_EQ(profile->wins(), wins + 1);
  }
}

TEST_F(OnlineRaceHudTest, WinsCountOnTheMapsOwnCounter) {
  struct Case {
    MapType map;
    int counter;
  };
  // City2 maps to 0, meaning no counter of its own.
  for (Case c : {Case{MapType::Village, 1}, Case{MapType::Desert, 2}, Case{MapType::Winter, 3}, Case{MapType::City, 4},
                 Case{MapType::City2, 0}}) {
    SCOPED_TRACE(enumName(c.map));
    EXPECT_EQ(PlayerProfile::onlineWinCounterOfMap(c.map), c.counter);
  }
  ASSERT_NO_FATAL_FAILURE(start(room(1)));
  // Changed after the start but before the finish, so the win must go by the map current when the
  // race ends: City's counter 4 rises and Village's counter 1 stays at 0.
  GameRoot::currentLevelType = MapType::City;
  placeAt(bike, 1020);
  hud->UpdateRacerCursors();
  EXPECT_EQ(profile->multiplayerMap4WonCount(), 1);
  EXPECT_EQ(profile->multiplayerMap1WonCount(), 0);
}

// A target distance of 0 must not read as already reached. With 4999 of 5000 points the race goes
// on and the bar stands at about 253.95 of 254; at exactly 5000 it ends.
TEST_F(OnlineRaceHudTest, AScoreRoomWithoutADistanceEndsAtItsPoints) {
  ASSERT_NO_FATAL_FAILURE(start(room(0, 5000)));
  placeAt(bike, 3000);
  placeAt(opponent, 4000);
  RaceSession::selfScore = 4999;
  RaceSession::opponentScore = 3000;
  hud->update();
  session->update();
  EXPECT_FALSE(hud->racerCursors[0].raceEnded) << "not at once, and not before its points";
  EXPECT_EQ(RaceSession::gameStatus(), GameStatus::INGAME);
  EXPECT_NEAR(pointX(0), 4999.0f / 5000 * 254, 0.05f);
  EXPECT_EQ(hud->playerPosition->text(), "1") << "ranked by points, though behind on the road";
  RaceSession::selfScore = 5000;
  // Only the session is updated here, yet the display's racer is marked as ended, so the session's
  // step alone must carry the finish through to the display.
  session->update();
  EXPECT_TRUE(hud->racerCursors[0].raceEnded);
  EXPECT_EQ(hud->racerCursors[0].finalPos, 1);
  EXPECT_TRUE(OnlineRaceHud::isWin);
}

TEST_F(OnlineRaceHudTest, ContinueLeadsToTheResultsWhichPayTheRoomsBetForAWin) {
  ASSERT_NO_FATAL_FAILURE(start(room(1)));
  OpponentFinder::StartMatchFor(*findRoom(OpponentFinder::rooms(), 5));  // the room's bet as the prize
  // Put in after StartMatchFor, so the race ends with this match as its data while the prize set
  // for room 5 stays in force.
  OpponentFinder::GameData = matchOf({}, {});
  // Read after the match was set up, so the difference below covers only what the finish and the
  // results pay.
  const int coins = profile->coins();
  placeAt(bike, 1020);
  step();
  ASSERT_TRUE(OnlineRaceHud::isOpen());
  ASSERT_TRUE(OnlineRaceHud::isWin);
  step(40);
  testing_support::UiDriver(*app).clickPath("RaceUI/onlineRaceEnd/clickArea");
  EXPECT_FALSE(OnlineRaceHud::isOpen());
  EXPECT_TRUE(GameOverScreen::isOpen());
  // A lower bound, because the coins earned by riding come on top of the bet.
  EXPECT_GE(profile->coins() - coins, 1000) << "the bet of room 5, and the ride's own coins";
}

TEST_F(OnlineRaceHudTest, RiddenAloneThereIsNoOpponentToShowOrBeat) {
  OnlineMatch alone = matchOf({}, {});
  alone.Opponent = {};  // a match without a run's rider: the recorder's ride
  // Calls startOnline directly, since start() insists on an opponent and there is none here.
  ASSERT_NO_FATAL_FAILURE(startOnline(std::move(alone), room(1)));
  hud = OnlineRaceHud::instance();
  ASSERT_EQ(RaceSession::opponentController, nullptr);
  EXPECT_FALSE(hud->racerCursors[1].listRect->activeSelf());
  EXPECT_FALSE(hud->racerCursors[1].progressPoint->gameObject()->activeSelf());
  const int wins = PlayerProfile::instance()->wins();
  placeAt(bike, 1020);
  step();
  EXPECT_TRUE(OnlineRaceHud::isOpen());
  EXPECT_EQ(hud->racerCursors[0].finalPos, 1);
  // Place 1 alone is not a win: it takes an opponent, so the profile's count stays put too.
  EXPECT_FALSE(OnlineRaceHud::isWin) << "first, but over nobody";
  EXPECT_EQ(PlayerProfile::instance()->wins(), wins);
}

TEST(OnlineRaceHudTimes, TimesReadAsMinutesSecondsAndHundredths) {
  struct Case {
    float time;
    bool showZero;
    const char* text;
  };
  // Zero and negative times read as dashes unless zero is asked for. 83.456 is 1 minute, 23
  // seconds and 45 hundredths, cut rather than rounded to 46. 3605 is 60 minutes and 5 seconds,
  // but the minutes wrap at 60 and hours are not shown, so it reads 00:05:00.
  for (Case c : {Case{0, false, "--:--:--"}, Case{-3, false, "--:--:--"}, Case{0, true, "00:00:00"},
                 Case{83.456f, false, "01:23:45"}, Case{42.5f, false, "00:42:50"}, Case{3605.0f, false, "00:05:00"}}) {
    EXPECT_EQ(OnlineRaceHud::timeToString(c.time, c.showZero), c.text) << c.time;
  }
}

}  // namespace
}  // namespace game
