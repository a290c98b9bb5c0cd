// The small race displays: stats panel, mission bar, police display, gauges,
// coloured slider and notification.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race_ui/colored_slider_bar.h"
#include "race_ui/dashboard_gauge.h"
#include "race_ui/hud_notification.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/police_hud.h"
#include "race_ui/race_stats_panel.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Text;

// Builds small widget trees by hand, fills the components' public fields, lets the engine step so
// that they start, then drives them and reads back texts, active flags, colours and scales. Inputs
// reach the widgets through the statics of RaceSession, the static hooks of PoliceHud, a
// BikeController used as a record, or direct calls. Those inputs have to be in place before the
// call or step that reads them, so set-up order matters in these tests.
class HudPiecesTest : public testing_support::EngineFixture {};

Text* textOn(const std::string& name, GameObject* parent) {
  return GameObject::create(name, parent)->addComponent<Text>();
}

// Two cases flip both switches at once: one way without customizing hides the wrong-lane row and
// keeps restart, two way with customizing does the reverse. One panel serves both, so the second
// case also proves that display() updates rows left over from the first.
TEST_F(HudPiecesTest, StatsPanelRowsFollowLaneTypeAndCustomGames) {
  auto* go = GameObject::create("stats");
  auto* p = go->addComponent<RaceStatsPanel>();
  p->container = GameObject::create("container", go, false);
  p->wrongLaneRowGO = GameObject::create("wrongLane", p->container);
  p->restartBtn = GameObject::create("restart", p->container);
  p->scorePointsLabel = textOn("score", p->container);
  p->distancePointsLabel = textOn("distance", p->container);
  p->highspeedPointsLabel = textOn("high", p->container);
  step();
  struct Case { LaneType lane; bool custom; bool wrongRow, restart; };
  for (Case c : {Case{LaneType::Oneway, false, false, true}, Case{LaneType::Twoway, true, true, false}}) {
    RaceSession::laneType = c.lane;
    RaceSession::customizedGame = c.custom;
    // Set before display(), which turns these into text: 12.345 is cut to one decimal as 12.3, and
    // 1234567 gains thousands separators.
    RaceSession::finalDistance = 12.345f;
    RaceSession::finalScore = 1234567;
    RaceSession::finalHighspeedDuration = 3.25f;
    p->display();
    EXPECT_TRUE(RaceStatsPanel::isOpen);
    EXPECT_TRUE(p->container->activeSelf());
    EXPECT_EQ(p->wrongLaneRowGO->activeSelf(), c.wrongRow);
    EXPECT_EQ(p->restartBtn->activeSelf(), c.restart);
    EXPECT_EQ(p->distancePointsLabel->text(), "12.3 KM");
    EXPECT_EQ(p->scorePointsLabel->text(), "1,234,567");
    // The expectation is built from the session's own formatter and the localized word, so it
    // holds whatever the current language is.
    EXPECT_EQ(p->highspeedPointsLabel->text(), RaceSession::getFinalHighSpeed() + " " + engine::Localization::get("seconds"));
    p->hide();
    EXPECT_FALSE(RaceStatsPanel::isOpen);
  }
  // isOpen is static and would outlive the panel's visible state. Here the object is switched off
  // without hide(), and the flag must still drop.
  p->display();
  go->setActive(false);
  EXPECT_FALSE(RaceStatsPanel::isOpen) << "a disabled panel is not open";
}

// The first SetMissionStats for a stat only reveals its row and leaves the label empty; the number
// appears from the second call on. Here 4 is never shown and 5 is.
TEST_F(HudPiecesTest, MissionStatShowsFirstAndCountsFromTheSecondCall) {
  RaceSession::gameMode = GameMode::Missions;
  auto* go = GameObject::create("bar");
  auto* bar = go->addComponent<MissionHudBar>();
  bar->missionsContainer = GameObject::create("container", go, false);
  bar->statNearPass = GameObject::create("near", bar->missionsContainer, false);
  auto* value = textOn("value", bar->statNearPass);
  for (auto** icon : {&bar->iconCheck, &bar->iconRocket, &bar->iconFailed})
    *icon = GameObject::create("icon", bar->missionsContainer)->addComponent<engine::Image>();
  // The container was created inactive, so its being active after this step shows that the bar
  // opened it itself in Missions mode.
  step();
  ASSERT_TRUE(bar->missionsContainer->activeSelf());
  bar->SetMissionStats("near_pass", 4);
  EXPECT_TRUE(bar->statNearPass->activeSelf());
  EXPECT_EQ(value->text(), "");
  bar->SetMissionStats("near_pass", 5);
  EXPECT_EQ(value->text(), "5");
  bar->SetCurrentMissionsIcon("iconFailed");
  EXPECT_TRUE(bar->iconFailed->gameObject()->activeSelf());
  EXPECT_FALSE(bar->iconRocket->gameObject()->activeSelf());
  // This name matches none of the icons, unlike "iconFailed" above. The outcome is that all three
  // are hidden, including the one just shown, rather than the old icon staying.
  bar->SetCurrentMissionsIcon("rocket");
  for (auto* icon : {bar->iconCheck, bar->iconRocket, bar->iconFailed}) EXPECT_FALSE(icon->gameObject()->activeSelf());
  bar->ShowMissionStats(false);
  EXPECT_FALSE(bar->statNearPass->activeSelf());
}

TEST_F(HudPiecesTest, PoliceGlowDifficultyAndBadges) {
  RaceSession::gameMode = GameMode::Police;
  float distance = 40;
  int counts[3] = {2, 0, 1};
  // The hook captures the locals by reference, so assigning distance further down changes what the
  // display reads on its next step without installing a new hook.
  PoliceHud::policeDistance = [&](int& a, int& b, int& c) { a = counts[0]; b = counts[1]; c = counts[2]; return distance; };
  PoliceHud::policeDifficulty = [] { return 0.37f; };
  auto* go = GameObject::create("police");
  auto* ph = go->addComponent<PoliceHud>();
  ph->policeContainer = GameObject::create("container", go, false);
  ph->policeLights = ph->policeContainer->addComponent<engine::CanvasGroup>();
  ph->difficultyFG = GameObject::create("fg", go)->addComponent<engine::Image>();
  ph->difficultyLabel = textOn("difficulty", go);
  GameObject** badges[3] = {&ph->police1, &ph->police2, &ph->police3};
  Text** values[3] = {&ph->police1Value, &ph->police2Value, &ph->police3Value};
  for (int i = 0; i < 3; ++i) {
    *badges[i] = GameObject::create("badge", go);
    *values[i] = textOn("v", *badges[i]);
  }
  step(2);
  EXPECT_TRUE(ph->policeContainer->activeSelf());
  EXPECT_NEAR(ph->policeLights->alpha, 0.5f, 1e-6f);
  EXPECT_NEAR(ph->difficultyFG->fillAmount, 0.37f, 1e-6f);
  // The bar takes the raw 0.37 while the label shows whole tenths: 3.7 is cut to 3, not rounded to
  // 4.
  EXPECT_EQ(ph->difficultyLabel->text(), "3");
  EXPECT_TRUE(ph->police1->activeSelf());
  EXPECT_EQ(ph->police1Value->text(), "2");
  // The second count is 0, and a badge without police is hidden instead of showing a zero.
  EXPECT_FALSE(ph->police2->activeSelf());
  for (float d : {80.0f, 100.0f}) {
    distance = d;
    step();
    EXPECT_EQ(ph->policeLights->alpha, 0) << d;
  }
}

TEST_F(HudPiecesTest, GaugesReadTheBikeByKindAndIndicator) {
  auto* bikeGo = GameObject::create("bike", nullptr, false);  // never wakes: a plain record
  auto* bike = bikeGo->addComponent<BikeController>();
  struct Case {
    DashboardGaugeKind kind; SpeedIndicatorType indicator; bool kmh; float speed, distanceM;
    const char* text; float angle, barX;
  };
  // Expected values by case: 100.2 with km/h off is about 62.3 miles per hour and reads 63, so the
  // fraction is not simply dropped; 1500 metres read 1.50; 150 turns the needle to 270 degrees;
  // 150 stretches the bar to 180, which is 1.2 per unit of speed. The analog and bar kinds leave
  // the digital text empty, and barX stays 1 wherever the needle object is not a bar.
  for (Case c : {Case{DashboardGaugeKind::Speed, SpeedIndicatorType::Digital, false, 100.2f, 0, "63", 0, 1},
                 Case{DashboardGaugeKind::Distance, SpeedIndicatorType::Digital, true, 0, 1500, "1.50", 0, 1},
                 Case{DashboardGaugeKind::Speed, SpeedIndicatorType::Analog, true, 150, 0, "", 270, 1},
                 Case{DashboardGaugeKind::Speed, SpeedIndicatorType::Bar, true, 150, 0, "", 0, 180}}) {
    bike->currentSpeed = c.speed;
    bike->totalDistance = c.distanceM;
    auto* go = GameObject::create("gauge");
    auto* needle = GameObject::create("needle", go);
    auto* g = go->addComponent<DashboardGauge>();
    g->dashboardType = c.kind;
    g->indicatorType = c.indicator;
    g->indicatorObj = needle;
    g->carController = bike;
    step();
    g->speedUnitChanged(c.kmh);
    // Clears the time of the next refresh, so the following step redraws with the unit just chosen
    // instead of waiting for the interval to pass.
    g->nextUIUpdate = 0;
    step();
    EXPECT_EQ(g->digitalText, c.text);
    if (c.indicator == SpeedIndicatorType::Analog) {
      float z = needle->transform().localEulerAngles().z;
      // Adding a turn before the remainder maps a negative reading onto the same direction, so -90
      // and 270 both pass.
      EXPECT_NEAR(std::fmod(z + 360, 360), c.angle, 1e-2f);
    }
    EXPECT_NEAR(needle->transform().localScale().x, c.barX, 1e-4f);
    GameObject::destroy(go);
  }
}

TEST_F(HudPiecesTest, SliderColourAtHalfIsHalfwayFromRedToGreen) {
  auto* go = GameObject::create("slider");
  auto* slider = go->addComponent<engine::Slider>();
  // Sets the scale of the share: 5 of 10 is one half, so red has dropped to 0.5 and green has
  // risen to 0.5.
  slider->maxValue = 10;
  auto* bar = go->addComponent<ColoredSliderBar>();
  bar->FillImage = GameObject::create("fill", go)->addComponent<engine::Image>();
  step();
  bar->UpdateSliderBar(5);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  EXPECT_EQ(bar->FillImage->color(), (engine::Color{0.5f, 0.5f, 0, 1}));
}

// Both kinds fade over 30 frames, but a near pass first holds at full alpha for 120, so it hides
// after 150, while the opposite-direction note begins fading at once and hides after 30.
TEST_F(HudPiecesTest, NotificationHoldsFadesAndHides) {
  struct Case { RaceNotificationKind kind; int opaqueFrames, hiddenAfter; };
  for (Case c : {Case{RaceNotificationKind::NEAR_PASS, 120, 150}, Case{RaceNotificationKind::OPPOSITE_DIRECTION, 0, 30}}) {
    auto* go = GameObject::create("note");
    auto* n = go->addComponent<HudNotification>();
    n->notificationLabel = textOn("label", go);
    n->notificationBG = go->addComponent<engine::Image>();
    // The widget is the background image itself, so the alpha read below is that of the
    // background.
    n->widget = n->notificationBG;
    step();
    n->Prepare(c.kind, "NEAR PASS");
    EXPECT_EQ(n->notificationLabel->text(), "NEAR PASS");
    step(c.opaqueFrames);
    EXPECT_NEAR(n->widget->color().a, 1, 1e-3f);
    // Stops one frame short of the limit: for the near pass 120 + 29 = 149 frames, with the label
    // still on. The two steps that follow cross the limit, so the hide is pinned to within a frame
    // either side.
    step(c.hiddenAfter - c.opaqueFrames - 1);
    EXPECT_TRUE(n->notificationLabel->enabled());
    step(2);
    EXPECT_FALSE(n->notificationLabel->enabled());
    EXPECT_FALSE(n->notificationBG->enabled());
    // The component switches itself off along with its label and background once the note is done.
    EXPECT_FALSE(n->enabled());
    GameObject::destroy(go);
    step();
  }
}

}  // namespace
}  // namespace game
