// The online win track in the lobby and as the map screen's panel: the bar and
// points by the root's current map, rewards granted once a season (coins, or
// a case when the case screen opens), the countdown and the season's end.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "menus/case_opening_screen.h"
#include "menus/menu_rules.h"
#include "menus/online_lobby_screen.h"
#include "menus/online_win_rewards_panel.h"
#include "scenes/main_menu_parts.h"
#include "scenes/menu_sprites.h"
#include "tests/menus/menu_scene_fixture.h"

using namespace game;
using engine::DateTime;

namespace {

// Drives the win track as a player does, by setting the profile's win counters, showing a map and
// pressing reward buttons, then reads both the drawn track and the profile. The track takes its
// map from GameRoot::currentLevelType when the lobby is displayed, so a changed counter or map
// shows only after showMap(). The season tests fix the clock and step a frame, since the countdown
// and the season's end are worked out as frames run. The last test runs the same track inside the
// map screen's panel.
const std::string kTrack = "Canvas/OnlineLobbyScreen/container/track";

// Buttons and points are numbered from 1 in the scene, while the stored reward keys count from 0:
// reward1 on Village is "1_0".
class OnlineWinTrackTest : public MenuSceneFixture {
 protected:
  void openLobby() {
    returningRider();
    store.setFloat("playerLevel", 10);
    // Set before the menu opens, because it is the opening menu that reads it and goes on to the
    // lobby.
    GameRoot::shouldForwardToMultiplayer = true;
    open();
    step();
  }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  OnlineWinTrack& track() { return OnlineLobbyScreen::instance()->track; }
  // The counter's number is not the map's number in a reward key: Desert has the second counter,
  // but its keys begin with "3_".
  void setWins(int c1, int c2, int c3, int c4) {
    profile()->setMultiplayerMap1WonCount(c1);
    profile()->setMultiplayerMap2WonCount(c2);
    profile()->setMultiplayerMap3WonCount(c3);
    profile()->setMultiplayerMap4WonCount(c4);
  }
  void showMap(MapType map) {
    GameRoot::currentLevelType = map;
    // Displaying the lobby again is what redraws the track for the map just set.
    OnlineLobbyScreen::display();
  }
  engine::Button* button(int i) { return at(kTrack + "/reward" + std::to_string(i))->getComponent<engine::Button>(); }
  bool lit(int i) { return at(kTrack + "/rewardPoint" + std::to_string(i) + "/active")->getComponent<engine::Image>()->enabled(); }
  float alpha(int i) { return at(kTrack + "/reward" + std::to_string(i))->getComponent<engine::Image>()->color().a; }
  float iconAlpha(int i) {
    return at(kTrack + "/reward" + std::to_string(i) + "/icon")->getComponent<engine::Image>()->color().a;
  }
  std::string text(const std::string& path) {
    auto* go = at(path);
    // A wrong path fails the test with its name and yields an empty text, instead of ending the
    // run on a null pointer.
    EXPECT_NE(go, nullptr) << path;
    auto* t = go ? go->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
  }
  std::string amount(int i) {
    return at(kTrack + "/reward" + std::to_string(i) + "/amount")->getComponent<engine::Text>()->text();
  }
};

TEST_F(OnlineWinTrackTest, TheTrackShowsTheWinsOfTheRootsCurrentMap) {
  openLobby();
  struct Case {
    MapType map;
    float fill;
    bool reached[3];
  };
  setWins(10, 50, 0, 26);  // Village, Desert, Winter, City
  // With thresholds 10, 25 and 50, City's 26 wins pass two of them and stand 1/25 into the last
  // segment: 0.698 + 0.302 / 25 = 0.71008. City2 has no counter here and shows an empty bar.
  for (const Case& c : {Case{MapType::Village, 0.107f, {true, false, false}}, Case{MapType::City, 0.71008f, {true, true, false}},
                        Case{MapType::Winter, 0, {false, false, false}}, Case{MapType::Desert, 1.0f, {true, true, true}},
                        Case{MapType::City2, 0, {false, false, false}}}) {
    SCOPED_TRACE(enumName(c.map));
    engine::log::Capture log;
    showMap(c.map);
    EXPECT_NEAR(track().rewardLine->fillAmount, c.fill, 1e-5);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(lit(i), c.reached[i - 1]) << i;
      EXPECT_EQ(button(i)->interactable(), c.reached[i - 1]) << i;
      // Reached or not, a reward is drawn at full strength until it is collected; only the
      // button's interactable state tells the two apart.
      EXPECT_FLOAT_EQ(alpha(i), 1);
    }
    EXPECT_TRUE(log.contains("currentMapWinCount : " + std::to_string(track().currentMapWinCount)));
  }
  showMap(MapType::Village);
  EXPECT_EQ(track().currentMapWinCount, 10);
  EXPECT_EQ(track().mapLabel->text(), "Season wins on Village  <color=#fac828>10</color>");
  EXPECT_EQ(text(kTrack + "/rewardPoint2/active/Text"), "25");
  // The buttons show the shown map's rewards.
  EXPECT_EQ(amount(1), "3,000");
  EXPECT_EQ(amount(2), "Silver case");
  EXPECT_EQ(at(kTrack + "/reward2/icon")->getComponent<engine::Image>()->sprite()->name, MenuSprites::silverCase);
  // The second reward is a case on Village and coins on Winter, so the labels have to be refilled
  // with the map.
  showMap(MapType::Winter);
  EXPECT_EQ(amount(2), "12,000");
}

TEST_F(OnlineWinTrackTest, ChoosingARoomDoesNotRedrawTheTrackForItsMap) {
  openLobby();
  // Winter's 30 wins would fill the bar to about 0.758, well away from Village's 0.107, so a wrong
  // redraw could not go unnoticed.
  setWins(10, 0, 30, 0);
  showMap(MapType::Village);
  click("Canvas/OnlineLobbyScreen/container/rooms/Winter/button");
  EXPECT_EQ(OnlineLobbyScreen::instance()->lastSelectedMap, MapType::Winter);
  EXPECT_NEAR(track().rewardLine->fillAmount, 0.107f, 1e-5) << "still Village's wins";
  EXPECT_EQ(track().currentMapWinCount, 10);
}

TEST_F(OnlineWinTrackTest, ACoinRewardIsGrantedOnceAndThenShowsCollected) {
  openLobby();
  setWins(10, 0, 0, 0);
  profile()->setCoins(100);
  showMap(MapType::Village);
  // Village's 10 wins just reach the first threshold, which pays 3,000 on top of the 100 held.
  click(kTrack + "/reward1");
  EXPECT_EQ(profile()->coins(), 3100);
  EXPECT_TRUE(profile()->isMultiPlayerRewardCollected("1_0"));
  EXPECT_FLOAT_EQ(alpha(1), 0.5f);
  EXPECT_FLOAT_EQ(iconAlpha(1), 0.5f);
  // The button stays pressable, so it is the stored mark, not the button, that has to stop a
  // second payment.
  EXPECT_TRUE(button(1)->interactable()) << "collected, and still pressable";
  click(kTrack + "/reward1");
  EXPECT_EQ(profile()->coins(), 3100) << "a second press grants nothing";
  click(kTrack + "/reward2");
  EXPECT_EQ(profile()->coins(), 3100) << "an unreached reward cannot be pressed";
  EXPECT_FALSE(profile()->isMultiPlayerRewardCollected("1_1"));
  // Another map's reward is its own.
  showMap(MapType::City);
  EXPECT_FLOAT_EQ(alpha(1), 1);
  EXPECT_FALSE(button(1)->interactable());
}

TEST_F(OnlineWinTrackTest, ACaseRewardIsMarkedOnlyOnceTheCaseScreenOpens) {
  openLobby();
  setWins(50, 0, 0, 0);
  showMap(MapType::Village);
  // No case screen to open: the reward stays to collect.
  auto* cases = at("Canvas/CaseOpeningScreen");
  // With its object inactive the case screen cannot open, and the grant has to stop before the
  // mark is written; otherwise the player would lose the case for good.
  cases->setActive(false);
  {
    engine::log::Capture log;
    click(kTrack + "/reward2");
    EXPECT_FALSE(profile()->isMultiPlayerRewardCollected("1_1"));
    EXPECT_TRUE(log.contains("not granted")) << "said in the log";
    EXPECT_FLOAT_EQ(alpha(2), 1);
  }
  cases->setActive(true);
  // Put away first, so that isOpen() below can only come from the press on the reward.
  CaseOpeningScreen::instance()->hide();
  {
    engine::log::Capture log;
    click(kTrack + "/reward2");
    EXPECT_TRUE(CaseOpeningScreen::isOpen());
    EXPECT_TRUE(profile()->isMultiPlayerRewardCollected("1_1"));
    EXPECT_TRUE(log.contains("case reel: a video case opens"));
    EXPECT_TRUE(CaseOpeningScreen::instance()->isBusy);
  }
  // The reel holds the screen while it runs: the next reward is taken on a fresh lobby.
  openLobby();
  showMap(MapType::Village);
  {
    engine::log::Capture log;
    click(kTrack + "/reward3");
    EXPECT_TRUE(log.contains("case reel: a premium case opens"));
    EXPECT_TRUE(CaseOpeningScreen::instance()->isPremiumCase);
    EXPECT_TRUE(profile()->isMultiPlayerRewardCollected("1_2"));
  }
}

TEST_F(OnlineWinTrackTest, TheSeasonEndsInTheFirstSecondAfterItsEndForMapsZeroToThree) {
  // 2018-01-04 is the first day of a season: its end is 2018-01-07.
  engine::Clock::setFixed(DateTime{2018, 1, 4}.toUnix(), 0);
  // The stored date acts as the end of the season last played. At midnight on the 4th that season
  // is at its last instant, while the countdown already runs to the 7th, 72 hours on.
  store.setString("multiplayerLastParticipateDate", "2018-01-04");
  openLobby();
  // Four different counts, none of them zero, so that a counter left out of the reset would show
  // in the sum below.
  setWins(5, 6, 7, 8);
  // Marks are set for maps 0 to 6, beyond the ones a season clears, to show where the clearing
  // stops.
  for (int map = 0; map <= 6; ++map)
    for (int i = 0; i < 3; ++i) profile()->SetMultiPlayerRewardCollected(std::to_string(map) + "_" + std::to_string(i), true);
  step();
  EXPECT_EQ(track().remainingTimeText->text(), "72:00:00");
  EXPECT_EQ(profile()->multiplayerMap3WonCount(), 7) << "not yet over at its last instant";

  // One second is enough: the end has to be passed, not just reached.
  engine::Clock::advance(1);
  step();
  EXPECT_EQ(track().remainingTimeText->text(), "71:59:59");
  EXPECT_EQ(profile()->multiplayerMap1WonCount() + profile()->multiplayerMap2WonCount() +
                profile()->multiplayerMap3WonCount() + profile()->multiplayerMap4WonCount(),
            0);
  // The marks of maps 0 to 3 are gone and those of 4 to 6 stay.
  for (int map = 0; map <= 6; ++map)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(profile()->isMultiPlayerRewardCollected(std::to_string(map) + "_" + std::to_string(i)), map >= 4)
          << map << "_" << i;
  // The date moves on to the new season's end, so the next frame does not find the season over
  // again.
  EXPECT_EQ(profile()->multiplayerLastParticipateDate(), (DateTime{2018, 1, 7}));
  EXPECT_EQ(track().currentMapWinCount, 0);
}

TEST_F(OnlineWinTrackTest, TheCountdownKeepsTheThreeDayGridBefore2018) {
  engine::Clock::setFixed(DateTime{2017, 12, 31}.toUnix(), 0);
  openLobby();
  step();
  // The ends lie three days apart, on the 1st, 4th and 7th of January, so the last day of 2017 has
  // 24 hours to run.
  EXPECT_EQ(track().remainingTimeText->text(), "24:00:00");
}

TEST_F(OnlineWinTrackTest, TheMapScreensPanelRunsTheSameTrack) {
  engine::Clock::setFixed(DateTime{2018, 1, 5, 12, 0, 0}.toUnix(), 0);
  returningRider();
  open();
  profile()->setMultiplayerMap2WonCount(25);
  GameRoot::currentLevelType = MapType::Desert;
  OnlineWinRewardsPanel* panel =
      buildOnlineWinRewardsPanel(engine::GameObject::findInScene("Canvas"), {0.5f, 0.5f}, {0, 0}, 900);
  // The countdown is filled by a frame; the bar waits for SetMultiplayerInformation below.
  step();
  EXPECT_EQ(text("Canvas/OnlineWinRewardsPanel/rewardPoint3/active/Text"), "50");
  EXPECT_EQ(panel->track.remainingTimeText->text(), "36:00:00");
  panel->SetMultiplayerInformation();
  // 25 wins stand exactly on the second threshold, the end of the second segment.
  EXPECT_NEAR(panel->track.rewardLine->fillAmount, 0.54f, 1e-5);
  profile()->setCoins(0);
  click("Canvas/OnlineWinRewardsPanel/reward1");
  // Desert's first reward pays 5,000 where Village's pays 3,000.
  EXPECT_EQ(profile()->coins(), 5000);
  EXPECT_TRUE(profile()->isMultiPlayerRewardCollected("3_0"));
}

}  // namespace
