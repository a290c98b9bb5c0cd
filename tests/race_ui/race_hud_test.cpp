// The head-up display: its figures, the countdown on real time, popups and refresh.
#include <gtest/gtest.h>

#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "race/race_session.h"
#include "race_ui/race_hud.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Text;

// Checks RaceHud on a display put together by hand, with no race scene behind it. makeHud()
// supplies the labels and images, the tests set the static values of RaceSession and RaceHud, and
// step() lets the display turn them into text, fill and visibility. Those statics outlive a single
// display, so a test can plant leftovers from an earlier race.
class RaceHudTest : public testing_support::EngineFixture {
 protected:
  // The parts are assigned before the first frame so that the component finds them when it starts;
  // popups sets the length of the ring of near-pass texts.
  RaceHud* makeHud(int popups = 6) {
    auto* go = GameObject::create("hud");
    auto* hud = go->addComponent<RaceHud>();
    hud->timerLabel = GameObject::create("timer", go)->addComponent<Text>();
    hud->scoreValueLabel = GameObject::create("score", go)->addComponent<Text>();
    hud->scoreRect = hud->scoreValueLabel->gameObject();
    hud->multiplierBG = GameObject::create("multBG", go)->addComponent<engine::Image>();
    hud->multiplierFG = GameObject::create("multFG", go)->addComponent<engine::Image>();
    hud->multiplierValueLabel = GameObject::create("mult", go)->addComponent<Text>();
    hud->nearPassContainer = GameObject::create("near", go);
    // Popup positions are worked out from this size, so the coordinates expected below hold for
    // 1000 by 500.
    engine::RectTransform::of(hud->nearPassContainer)->setSizeDelta({1000, 500});
    for (int i = 0; i < popups; ++i)
      hud->nearPassTexts.push_back(GameObject::create("p", hud->nearPassContainer)->addComponent<Text>());
    step();
    return hud;
  }
};

TEST(RaceHudFigures, SpeedAndDistanceInBothUnits) {
  EXPECT_EQ(RaceHud::speedText(100, false, true), "100");
  EXPECT_EQ(RaceHud::speedText(100, false, false), "63");
  EXPECT_EQ(RaceHud::speedText(143.2f, true, true), "0");  // crashed
  // The distance comes in kilometres but the race length in metres. In miles 1.234 km becomes 0.77
  // and 5000 m becomes 3.11; the length is dropped outside a race or when it is 0.
  struct Case { float km, raceMetres; bool racing, kmh; const char* shown; };
  for (Case c : {Case{1.234f, 5000, true, true, "1.23/5.00"}, Case{1.234f, 5000, true, false, "0.77/3.11"},
                 Case{1.234f, 0, true, true, "1.23"}, Case{1.234f, 5000, false, true, "1.23"}})
    EXPECT_EQ(RaceHud::distanceText(c.km, c.raceMetres, c.racing, c.kmh), c.shown) << c.raceMetres << c.kmh;
}

TEST_F(RaceHudTest, CountdownShowsGoOnRealTimeAlsoWhilePaused) {
  // The times are seconds since the start: "go" appears at the first, and the label disappears at
  // the second.
  struct Case { GameMode mode; GameStatus status; double go, gone; };
  for (Case c : {Case{GameMode::FreeRide, GameStatus::PAUSED, 1.4, 1.9},
                 Case{GameMode::Racing, GameStatus::STARTING, 3.6, 4.9}}) {
    auto* hud = makeHud();
    RaceSession::gameMode = c.mode;
    RaceSession::setGameStatus(c.status);
    // With game time stopped, a countdown that ran on scaled time would never end.
    engine::Time::setTimeScale(0);
    double endedAt = -1, began = -1;
    std::string shownAtEnd;
    auto s1 = RaceHud::screenTimerBegan.subscribe([&] { began = engine::Time::realtimeSinceStartup(); });
    auto s2 = RaceHud::screenTimerEnded.subscribe([&] {
      endedAt = engine::Time::realtimeSinceStartup();
      shownAtEnd = hud->timerLabel->text();
    });
    hud->startScreenTimer();
    // No frame has passed yet, so the start event must be raised inside startScreenTimer() itself.
    ASSERT_GE(began, 0);
    EXPECT_EQ(hud->timerLabel->text(), "3");
    ASSERT_TRUE(stepUntil([&] { return endedAt >= 0; }, 600));
    EXPECT_NEAR(endedAt - began, c.go, 1e-6) << enumName(c.mode);
    EXPECT_EQ(shownAtEnd, engine::Localization::get("go"));
    // Without this, a missing translation could pass the comparison above as two equal empty
    // texts.
    EXPECT_FALSE(shownAtEnd.empty());
    ASSERT_TRUE(stepUntil([&] { return !hud->timerLabel->enabled(); }, 600));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - began, c.gone, 1e-6);
    GameObject::destroy(hud->gameObject());
    step();
  }
}

TEST_F(RaceHudTest, PopupStartsWhereTheViewPutsItAndTheRingSurvivesASmallerScene) {
  engine::LaunchOptions::set("camera", "FRONT");
  auto* hud = makeHud(3);
  EXPECT_EQ(hud->calculateNearPassPosition(1), (engine::Vector2{800, 220}));
  engine::LaunchOptions::set("camera", "BACK");
  EXPECT_EQ(hud->calculateNearPassPosition(-1), (engine::Vector2{400, 220}));
  // The index is static, so 17 has to be brought into a ring of three: the popup lands on the last
  // text, and the next index is 0.
  RaceHud::currentNearPassIndex = 17;  // left by a race with a longer ring
  hud->playNearMissAnimation(1.0f, 300);
  EXPECT_EQ(hud->nearPassTexts[2]->text(), "+300");
  EXPECT_TRUE(hud->nearPassTexts[2]->enabled());
  EXPECT_EQ(RaceHud::currentNearPassIndex, 0);
  step(18);  // 0.3 s: still opaque
  EXPECT_NEAR(hud->nearPassTexts[2]->color().a, 1, 1e-6f);
  // 38 frames in all, about 0.63 s, by which time the popup is gone and has risen 60 from its
  // start at 220.
  step(20);
  EXPECT_FALSE(hud->nearPassTexts[2]->enabled());
  auto pos = engine::RectTransform::of(hud->nearPassTexts[2]->gameObject())->anchoredPosition();
  EXPECT_NEAR(pos.y, 280, 1e-3f);
  // The camera option is shared state and would otherwise reach later tests.
  engine::LaunchOptions::clear();
}

TEST_F(RaceHudTest, MultiplierFillStaysInRangeAndAStaleRefreshStampDoesNotFreeze) {
  auto* hud = makeHud();
  hud->isUIUpdatesLimited = true;
  RaceHud::nextUIUpdate = 1e9;  // a stamp from a clock that ran longer
  // The score is cut to whole points, not rounded, so 1234.9 shows as 1234.
  RaceSession::selfScore = 1234.9f;
  RaceSession::selfScoreMultiplier = 3;
  // A near pass stamped 30 s in the future would overfill the bar, and one 30 s in the past would
  // take it below zero; both have to stop at the ends.
  RaceSession::lastSelfNearPassTime = static_cast<float>(engine::Time::time()) + 30;
  step(13);
  EXPECT_EQ(hud->scoreValueLabel->text(), "1234");
  EXPECT_EQ(hud->multiplierValueLabel->text(), "x3");
  EXPECT_FLOAT_EQ(hud->multiplierFG->fillAmount, 1);
  RaceSession::lastSelfNearPassTime = static_cast<float>(engine::Time::time()) - 30;
  step(13);
  EXPECT_FLOAT_EQ(hud->multiplierFG->fillAmount, 0);
  RaceSession::selfScoreMultiplier = 1;
  // A multiplier of 1 changes nothing, so its background is hidden.
  step(13);
  EXPECT_FALSE(hud->multiplierBG->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
