// The map and mode screen in the menu scene: map tabs and their locks, the
// career's advance on coming back, race points and the race panel, the times of
// day and their purchase, rooms and the opponent search, the custom mode's lock
// and every launch.
#include <gtest/gtest.h>

#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/custom_race_screen.h"
#include "menus/map_mode_screen.h"
#include "race/opponent_finder.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/ui_palette.h"

using namespace game;

namespace {

// Plays the map and mode screen inside the menu scene, from the play button to the launched game
// scene. The tests seed progress in the store, open the screen at a level, tap tabs, modes and
// points, and then read the screen's widgets together with what the taps leave in GameRoot, the
// profile, the race catalogue and the opponent finder. Much of that state is static or outlives a
// scene, so seeds have to precede open() and live objects are changed directly. Launches and
// searches take game time and are awaited by stepping frames.
const std::string kScreen = "Canvas/MapModeScreen/container/";
// Built from the string above, which is ready in time because globals of one file are initialised
// in the order they are written.
const std::string kPanels = kScreen + "panels/";
// A search takes 5 to 9 s.
constexpr int kLongestSearch = 9 * 60 + 2;

// Tests mostly enter through openAt() and then act by path. click() taps a control where it lies,
// so it needs the control in view; choose() does not.
class MapModeScreenTest : public MenuSceneFixture {
 protected:
  // A rider at a level with coins, on the map screen by the home screen's play button.
  void openAt(float level, int coins = 5000) {
    returningRider();
    // Starts on the Village whichever map was selected earlier, since many expectations name it.
    store.setString("lastSelectedLevel", "Village");
    // The profile outlives scene loads and keeps what it read.
    if (auto* p = PlayerProfile::instance()) {
      // With a live profile, new values in the store would go unread, so it is changed directly.
      // The store is used only while there is no profile yet.
      p->setLevel(level);
      p->setCoins(coins);
    } else {
      store.setFloat("playerLevel", level);
      store.setInt("coins", coins);
    }
    open();
    click("Canvas/MainMenu/PlayButton");
    step(2);
    // A failed ASSERT leaves this helper only; the calling test goes on and reports failures of
    // its own.
    ASSERT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
  }
  MapModeScreen* screen() { return MapModeScreen::instance(); }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }
  bool visible(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  std::string points(MapType map) { return kScreen + "mapScroll/mapImage/racePoints/" + enumName(map); }
  // A point switched on as a tap would, wherever the strip is scrolled.
  void choose(const std::string& path) {
    auto* go = at(path);
    // Returns before the toggle is used if the path names nothing.
    ASSERT_NE(go, nullptr) << path;
    go->getComponent<engine::Toggle>()->setIsOn(true);
    step();
  }
  void mode(const std::string& name) { click(kScreen + "mapScroll/mapImage/modes/" + name); }
  // A closed popup reads as an empty text, so a case that expects "" also checks that no popup
  // appeared.
  std::string popupText() { return MessagePopup::isOpen() ? MessagePopup::instance()->messageLabel->text() : ""; }
};

TEST_F(MapModeScreenTest, AMapTabBelowItsLevelIsRefusedWithTheLevelThatOpensIt) {
  struct Case {
    float level;
    MapType map;
    bool opens;
    const char* message;
  };
  // Each limit is tried just below and exactly on it, for an early map and for the last one.
  for (Case c : {Case{7.9f, MapType::Desert, false, "Reach level 8 to open this map"}, Case{8.0f, MapType::Desert, true, ""},
                 Case{24.9f, MapType::Desert2, false, "Reach level 25 to open this map"},
                 Case{25, MapType::Desert2, true, ""}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + enumName(c.map));
    openAt(c.level);
    const std::string tab = kScreen + "maps/" + enumName(c.map);
    EXPECT_EQ(visible(at(tab + "/lock")), !c.opens);
    click(tab);
    step(2);
    EXPECT_EQ(screen()->currentMap, c.opens ? c.map : MapType::Village);
    EXPECT_EQ(profile()->selectedLevel(), c.opens ? c.map : MapType::Village);
    EXPECT_EQ(popupText(), c.message);
    // A refused tap must not leave the tapped tab lit, so the Village's toggle has to be on again.
    EXPECT_EQ(at(kScreen + "maps/Village")->getComponent<engine::Toggle>()->isOn(), !c.opens) << "the tab follows the map";
    if (c.opens) {
      EXPECT_TRUE(visible(at(points(c.map))));
      EXPECT_FALSE(visible(at(points(MapType::Village))));
      EXPECT_EQ(GameRoot::currentLevelType, c.map);
    }
    // The profile and popup carry over to the next case, and a popup left open would be read as
    // that case's message.
    MessagePopup::hide();
  }
}

TEST_F(MapModeScreenTest, ModesAboveThePlayersLevelAreLockedAndSaySo) {
  // Level 4 lies between Police, which opens at 3, and Missions, which opens at 5, so one screen
  // shows both states.
  openAt(4);
  EXPECT_TRUE(screen()->policeToggle->interactable());
  EXPECT_FALSE(screen()->missionsToggle->interactable());
  EXPECT_FALSE(visible(at(kScreen + "mapScroll/mapImage/modes/Police/Lock")));
  EXPECT_TRUE(visible(at(kScreen + "mapScroll/mapImage/modes/Missions/Lock")));
  EXPECT_EQ(text(screen()->missionsToggle->gameObject()->find("Lock/Text")->getComponent<engine::Text>()), "5");
  // The tap lands on the lock itself, as the mode's toggle below it does not respond while locked.
  click(kScreen + "mapScroll/mapImage/modes/Customizable/Lock");
  step(2);
  EXPECT_EQ(popupText(), "Reach level 11 to unlock");
}

TEST_F(MapModeScreenTest, PlayOpensTheCareerOnTheLastMapAndItsRaceList) {
  // Race ids start at 0: races 0 and 1 are won, 2 is the current one and those from 3 on are
  // locked.
  store.setInt("Village_currentRace", 2);
  openAt(5);
  EXPECT_EQ(screen()->currentMap, MapType::Village);
  EXPECT_TRUE(screen()->racesToggle->isOn());
  EXPECT_TRUE(visible(screen()->racesContainer));
  EXPECT_EQ(text(screen()->racesTitle), "Village crew");
  // 2 / 6 is 33.3 percent, shown as 33.
  EXPECT_EQ(text(screen()->racesProgress), "%33") << "2 of 6 races";
  const auto bg = [&](int id) {
    return at(points(MapType::Village) + "/" + std::to_string(id) + "/bg")->getComponent<engine::Image>()->color();
  };
  EXPECT_EQ(bg(0), UiPalette::racePointActive);
  EXPECT_EQ(bg(2), UiPalette::racePointCurrent);
  EXPECT_EQ(bg(3), UiPalette::racePointLocked);
  // The ring marks the current race by standing at the same anchored position as its point.
  EXPECT_EQ(screen()->mapRing->anchoredPosition(),
            at(points(MapType::Village) + "/2")->getComponent<engine::RectTransform>()->anchoredPosition());

  click(kPanels + "racesContainer/buttonGoRaceList");
  ASSERT_TRUE(visible(screen()->raceInfoContainer));
  EXPECT_EQ(RaceCatalog::instance()->currentMap()->currentRaceId, 2) << "the last open race";
  // The panel counts from 1, so race id 2 reads "3. ". The rfind at position 0 tests only how the
  // text begins.
  EXPECT_EQ(text(screen()->raceMode).rfind("3. ", 0), 0u) << text(screen()->raceMode);
  EXPECT_TRUE(visible(screen()->raceButton));
  EXPECT_EQ(screen()->raceButtonBg->sprite()->name, screen()->buttonRedSprite) << "a first run";
  // mapScrollPos holds the glide's target while the strip moves and goes back to -1 when it
  // arrives. The 120 frames, about 2 s, are ample for that.
  EXPECT_GT(screen()->mapScrollPos, 0) << "the strip glides to the point";
  step(120);
  EXPECT_EQ(screen()->mapScrollPos, -1);
  EXPECT_GT(screen()->mapScroll->horizontalNormalizedPosition(), 0.1f);

  // Of the two other points tried, race 0 is won and offers a replay with the yellow button, while
  // race 4 lies past the current race and shows the lock instead of a button.
  choose(points(MapType::Village) + "/0");
  EXPECT_EQ(text(screen()->prizeCoin), "0\xC2\xA9") << "a won race pays no more";
  EXPECT_EQ(screen()->raceButtonBg->sprite()->name, screen()->buttonYellowSprite);
  choose(points(MapType::Village) + "/4");
  EXPECT_TRUE(visible(screen()->raceLocked));
  EXPECT_FALSE(visible(screen()->raceButton));
}

TEST_F(MapModeScreenTest, BackFromAFinishedMapTheCareerMovesOnAboveTheNextMapsLevel) {
  struct Case {
    float level;
    MapType map;
    bool list;
  };
  // The Village is finished in both cases. At exactly 8.0 the career stays there with the race
  // panel shut, and only above Desert's level does it move on with the panel open.
  for (Case c : {Case{8.0f, MapType::Village, false}, Case{8.5f, MapType::Desert, true}}) {
    SCOPED_TRACE(c.level);
    returningRider();
    if (auto* p = PlayerProfile::instance()) p->setLevel(c.level);
    else store.setFloat("playerLevel", c.level);
    // 6 equals the Village's race count, which marks it as finished. Desert at 0 is open at its
    // first race.
    store.setInt("Village_currentRace", 6);
    store.setInt("Desert_currentRace", 0);
    // Stands in for coming back from a race: open() then ends on the map screen without a tap on
    // the play button.
    GameRoot::shouldForwardToRaces = true;
    open();
    step(2);
    ASSERT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
    EXPECT_EQ(screen()->currentMap, c.map);
    EXPECT_EQ(profile()->selectedLevel(), c.map);
    EXPECT_EQ(visible(screen()->raceInfoContainer), c.list);
  }
}

TEST_F(MapModeScreenTest, ALockedTimeOfDayIsChosenForTheRideButNotKept) {
  openAt(12);
  mode("Missions");
  ASSERT_TRUE(visible(screen()->weathersContainer));
  EXPECT_EQ(text(screen()->weathersTitle), "Missions");
  const std::string slots = kPanels + "weathersContainer/slots/";
  EXPECT_FALSE(visible(at(slots + "Day/lock")));
  EXPECT_TRUE(visible(at(slots + "Evening/lock")));
  // A locked slot shows its price where an open one shows the best score.
  EXPECT_EQ(text(at(slots + "Evening/score")->getComponent<engine::Text>()), "4,000");
  EXPECT_EQ(at(slots + "Evening/image")->getComponent<engine::Image>()->material, engine::UiMaterial::Desaturated);
  EXPECT_TRUE(visible(screen()->weatherNextButton));

  click(slots + "Evening");
  // The tap changes the weather for the coming ride only. The profile keeps Day, since a time of
  // day that has not been bought must not become the stored choice.
  EXPECT_EQ(GameRoot::currentWeatherType, WeatherType::Evening);
  EXPECT_EQ(profile()->getSelectedWeatherForLevel(MapType::Village), WeatherType::Day) << "the stored choice stays";
  EXPECT_TRUE(visible(screen()->weatherBuyButton));
  EXPECT_FALSE(visible(screen()->weatherNextButton));

  // Leaving the mode and coming back rebuilds the panel from the profile, which drops the unpaid
  // choice and resets the ride's weather too.
  mode("Police");
  mode("Missions");
  EXPECT_TRUE(at(slots + "Day")->getComponent<engine::Toggle>()->isOn()) << "reopened on the stored choice";
  EXPECT_EQ(GameRoot::currentWeatherType, WeatherType::Day);
}

TEST_F(MapModeScreenTest, BuyingATimeOfDayAndRidingItOrBeingSentToTheStore) {
  // One coin short of the Evening's 4,000.
  openAt(12, 3999);
  mode("Missions");
  const std::string slots = kPanels + "weathersContainer/slots/";
  click(slots + "Evening");
  click(kPanels + "weathersContainer/weatherBuyButton");
  step(2);
  EXPECT_EQ(popupText(), "Not enough coins. Get more in the store?");
  EXPECT_EQ(profile()->coins(), 3999);
  // Closed before the second attempt, so that the popup does not stand in the way of the button.
  MessagePopup::hide();

  profile()->setCoins(4000);
  click(kPanels + "weathersContainer/weatherBuyButton");
  EXPECT_EQ(profile()->coins(), 0);
  EXPECT_TRUE(profile()->isWeatherUnlockedForLevel(MapType::Village, WeatherType::Evening));
  EXPECT_FALSE(visible(at(slots + "Evening/lock")));
  // The purchase takes effect in place: the lock goes and the ride button returns without the slot
  // being chosen again.
  EXPECT_TRUE(visible(screen()->weatherNextButton));

  click(kPanels + "weathersContainer/weatherNextButton");
  // Five frames leave no room for a loading delay, unlike the career and online launches, which
  // are given 130.
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 5)) << "at once";
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Missions);
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
  EXPECT_EQ(GameRoot::currentWeatherType, WeatherType::Evening);
}

TEST_F(MapModeScreenTest, TheRoomCardAndASearchThatFindsNoRival) {
  // Shut in the career although level 13 opens the Winter tab, so the map can be looked at but its
  // rooms cannot be entered.
  store.setInt("Winter_currentRace", -1);
  openAt(13);
  mode("Multiplayer");
  ASSERT_TRUE(visible(screen()->roomInfoContainer));
  EXPECT_EQ(text(screen()->roomTitle), "Village Sprint") << "the map's open room";
  EXPECT_EQ(text(screen()->roomDistance), "4 KM");
  EXPECT_EQ(text(screen()->roomPrize), "1,000\xC2\xA9");
  EXPECT_TRUE(visible(screen()->findButtonGO));

  click(kScreen + "maps/Winter");
  EXPECT_EQ(text(screen()->roomTitle), "Winter Sprint") << "the online mode stays on another map";
  // Changed while a room is on show; the next room chosen is written in miles: 6 * 0.621371 =
  // 3.728226, shown as 3.72823.
  profile()->setSpeedUnitKMH(false);
  choose(points(MapType::Winter) + "/101");
  EXPECT_EQ(text(screen()->roomTitle), "Winter Run");
  EXPECT_EQ(text(screen()->roomDistance), "3.72823 MI") << "6 km";
  EXPECT_FALSE(visible(screen()->findButtonGO)) << "Winter is still shut in the career";
  EXPECT_TRUE(visible(screen()->roomLockGO));

  // A room no recorded run can race: no distance and no score to reach.
  for (OnlineRoomType& room : GameRoot::instance()->syncedData.gameTypes)
    if (room.Name == "Village Sprint") room.TargetDistance = room.TargetPoint = 0;
  // The tap on another map builds the card again and picks the room up with its changed figures.
  click(kScreen + "maps/Village");
  EXPECT_EQ(text(screen()->roomTitle), "Village Sprint");
  click(kPanels + "roomInfoContainer/room/findButton");
  EXPECT_TRUE(OpponentFinder::isSearching);
  EXPECT_TRUE(visible(screen()->searchingGO));
  EXPECT_FALSE(visible(screen()->roomGO));
  // Steps past the longest search, so the outcome is settled wherever in its range the duration
  // fell.
  step(kLongestSearch);
  EXPECT_FALSE(OpponentFinder::isSearching);
  EXPECT_EQ(popupText(), "No rival found right now. Try again.");
  EXPECT_TRUE(visible(screen()->roomGO));
  EXPECT_FALSE(visible(screen()->searchingGO));
  MessagePopup::hide();

  // A search this screen did not start is not its to answer.
  OpponentFinder::FindRandomOpponent();
  // As long a wait as before, but with the search begun outside the screen; only the popup's
  // absence tells the two apart.
  step(kLongestSearch);
  EXPECT_FALSE(MessagePopup::isOpen());

  click(kPanels + "roomInfoContainer/room/findButton");
  back();
  // One press of the back key is used up by the search. The room card returns and the map screen
  // stays open; a further press would be needed to leave it.
  EXPECT_FALSE(OpponentFinder::isSearching) << "the back key stops the search first";
  EXPECT_TRUE(visible(screen()->roomGO));
  EXPECT_EQ(MainMenuController::menuState, MenuState::MODESELECT);

  click(kPanels + "roomInfoContainer/room/findButton");
  choose(points(MapType::Village) + "/102");
  // The new room replaces the old one as the finder's selected room, so a rival for the old room
  // must not turn up afterwards.
  EXPECT_FALSE(OpponentFinder::isSearching) << "another room cancels the search";
  EXPECT_EQ(OpponentFinder::SelectedRoomType.Name, "Village Dash");
}

TEST_F(MapModeScreenTest, ARivalFoundStartsTheOnlineRace) {
  openAt(12);
  mode("Multiplayer");
  click(kPanels + "roomInfoContainer/room/findButton");
  // The wait ends when the search does, and that alone does not mean success; the next check asks
  // for the rival's data.
  ASSERT_TRUE(stepUntil([] { return !OpponentFinder::isSearching; }, kLongestSearch));
  EXPECT_TRUE(OpponentFinder::GameData.has_value()) << "a recorded run of the Village";
  EXPECT_TRUE(LoadingScreenLink::opened());
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Multiplayer);
  EXPECT_EQ(profile()->selectedGameType(), GameMode::Multiplayer);
  EXPECT_EQ(OpponentFinder::SelectedRoomType.Name, "Village Sprint");
  // The loading screen is held for about 2 s, or 120 frames, before the scene changes, and 130
  // leaves a small margin.
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 130));
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
}

TEST_F(MapModeScreenTest, RoomPointsShowWhetherTheyAreOpen) {
  // One VIP level is enough for the Village's first two rooms but not for its third, while level
  // 25 keeps map locks out of the picture.
  store.setInt("playerVipPoint", 10);  // VIP 1
  openAt(25);
  const auto bg = [&](MapType map, const char* id) {
    return at(points(map) + "/" + id + "/bg")->getComponent<engine::Image>()->color();
  };
  EXPECT_EQ(bg(MapType::Village, "100"), UiPalette::onlinePointActive);
  EXPECT_EQ(bg(MapType::Village, "101"), UiPalette::onlinePointActive) << "VIP 1";
  EXPECT_EQ(bg(MapType::Village, "102"), UiPalette::onlinePointLocked) << "VIP 2";
  click(kScreen + "maps/Winter2");
  // Here the point does not exist at all, which is different from being hidden: the path finds
  // nothing.
  EXPECT_EQ(at(points(MapType::Winter2) + "/100"), nullptr) << "the later maps carry no room points";
}

TEST_F(MapModeScreenTest, TheCustomModeIsLockedBelowVipFiveAndItsTryButtonOpensTheCustomRace) {
  // Level 12 passes the mode's own limit of 11, so what remains is the VIP condition, and the mode
  // opens on a panel that explains it.
  openAt(12);
  mode("Customizable");
  ASSERT_TRUE(visible(screen()->customizableContainer));
  EXPECT_EQ(text(screen()->customizableVipLock), "Needs VIP 5");
  click(kPanels + "customizableContainer/tryButton");
  EXPECT_TRUE(CustomRaceScreen::isOpen());
  // The custom race covers the map screen and has to go before the checks below.
  CustomRaceScreen::instance()->hide();

  // 500 points make VIP 5. The panel must follow within a frame, without the mode being tapped
  // again.
  profile()->addVipPoint(500);
  step();
  EXPECT_TRUE(visible(screen()->weathersContainer)) << "VIP 5 opens the mode in place";
  EXPECT_FALSE(visible(screen()->customizableContainer));
  click(kPanels + "weathersContainer/weatherNextButton");
  EXPECT_TRUE(CustomRaceScreen::isOpen()) << "a custom race goes through its own screen";
  // Longer than the 2 s a launch spends loading, so a game started by mistake would have replaced
  // the menu by now.
  step(150);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
}

TEST_F(MapModeScreenTest, ACareerRaceStartsOnTheMapWithTheRacesWeather) {
  // Race 0 is won and race 1 is current, which makes the Village's second race the last open one.
  store.setInt("Village_currentRace", 1);
  openAt(5);
  click(points(MapType::Village) + "/0");  // in view at the strip's start
  ASSERT_TRUE(visible(screen()->raceInfoContainer));
  EXPECT_EQ(text(screen()->raceMode).rfind("1. ", 0), 0u) << text(screen()->raceMode);
  EXPECT_TRUE(screen()->racesToggle->isOn());
  // Racing is already chosen, so its toggle does not change; the tap still has to lead from the
  // race panel back to the list.
  mode("Racing");
  EXPECT_TRUE(visible(screen()->racesContainer)) << "a tap on the chosen mode brings its panel back";
  // Goes to the last open race, id 1, rather than the won race 0 looked at before, and that
  // decides the weather checked at the end.
  click(kPanels + "racesContainer/buttonGoRaceList");
  click(kPanels + "raceInfoContainer/raceButton");
  EXPECT_TRUE(LoadingScreenLink::opened());
  EXPECT_FALSE(visible(at("Canvas/MapModeScreen/container")));
  // Half way through the loading time the menu must still be there. With the 70 frames that
  // follow, the start is given 130 in all.
  step(60);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu") << "2 s later";
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 70));
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Racing);
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
  EXPECT_EQ(GameRoot::currentWeatherType, WeatherType::Evening) << "Village's second race is an evening race";
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::NormalRacing);
}

TEST_F(MapModeScreenTest, TheDailyRaceIsRiddenOnceACalendarDay) {
  // Won today: the panel counts down to tomorrow's and a start is refused.
  store.setString("nextBonusDate", "2026-05-01");
  // Two days of the run are claimed, so the third is the next in turn.
  store.setInt("lastClaimedDailyBonusDayNumber", 2);
  openAt(12);
  mode("Daily");
  ASSERT_TRUE(visible(screen()->dailyContainer));
  EXPECT_EQ(text(screen()->dailyInfo), "Next daily race in 12:00:00");
  EXPECT_FALSE(visible(at(kPanels + "dailyContainer/buttonDailyRace")));
  engine::log::Capture log;
  // The button is hidden, so the method is called directly: the refusal has to hold there too. It
  // leaves a log line, opens no loading screen and keeps the racing type as it was.
  screen()->gotoDailyRace();
  EXPECT_TRUE(log.contains("today's was won already"));
  EXPECT_FALSE(LoadingScreenLink::opened());
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::NormalRacing);

  // The next day the third day's race starts.
  engine::Clock::advance(86400);
  // Switching away and back makes the panel look at the clock again.
  mode("Racing");
  mode("Daily");
  EXPECT_EQ(RaceCatalog::instance()->currentBonusDay, 3);
  click(kPanels + "dailyContainer/buttonDailyRace");
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 130));
  EXPECT_EQ(RaceCatalog::instance()->currentRacingType, RacingType::DailyRacing);
  // The list of daily races starts at 0, so day 3 is entry 2.
  EXPECT_EQ(GameRoot::currentWeatherType, RaceCatalog::instance()->dailyRaces[2].weatherType);
}

}  // namespace
