// The home screen's mode locks and the map screens: records, locks, guides and
// the race each map button starts.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/free_ride_map_select_screen.h"
#include "menus/gang_select_screen.h"
#include "menus/map_mode_screen.h"
#include "menus/play_mode_menu.h"
#include "menus/police_map_select_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"

using namespace game;

namespace {

// Checks the home screen's mode locks and the gang, police and free ride map screens against a
// chosen rider level. openAtLevel sets the level and reloads the menu; a test then enters a mode
// through the controller or a click and reads labels, locks and card states by object path. Map
// cards are also reached by index in mapButtons, where 0 is Village, 1 Desert and 2 Winter.
// Records and progress are written before a screen is entered, because its labels are filled as it
// is displayed. Choices made on a card land in the GameRoot statics and, for the most part, in the
// player profile.
class ModeScreensTest : public MenuSceneFixture {
 protected:
  // The first call in a test may find no profile yet, so the level goes into the store for the
  // profile to load. Later calls find a live profile, and the level is set on it directly, since a
  // store write could go unnoticed there. Either way the scene is loaded anew afterwards.
  void openAtLevel(float level) {
    returningRider();
    if (auto* p = PlayerProfile::instance()) p->setLevel(level);
    else store.setFloat("playerLevel", level);
    open();
  }
  // Reads the lock object's visibility, not the mode's own state. A name that matches no object
  // also gives false.
  bool locked(const std::string& mode) { return shown("Canvas/MainMenu/Modes/" + mode + "/Lock"); }
  // Finds hidden labels too, as at() does. A missing object records a failure with its path and
  // yields an empty string, so the test goes on without a null dereference.
  std::string text(const std::string& path) {
    auto* go = at(path);
    EXPECT_NE(go, nullptr) << path;
    auto* t = go ? go->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : "";
  }
  // The card must carry a Button; there is no null check here.
  bool interactable(engine::GameObject* card) { return card->getComponent<engine::Button>()->interactable(); }
};

// Level 2.5 lies between two thresholds: online races open at 2, while missions wait for 5. A
// fractional level counts once it has passed the whole number.
TEST_F(ModeScreensTest, ModesAreLockedBelowTheirLevels) {
  struct Case {
    float level;
    std::vector<std::string> open, closed;
  };
  for (const Case& c : {Case{1.0f, {"BtnPolice", "BtnFreeRide", "BtnCustomRace"}, {"BtnMissions", "BtnOnlineRaces", "BtnDailyRaces"}},
                        Case{2.5f, {"BtnPolice", "BtnFreeRide", "BtnCustomRace", "BtnOnlineRaces"},
                             {"BtnMissions", "BtnDailyRaces"}}}) {
    SCOPED_TRACE(c.level);
    openAtLevel(c.level);
    for (const auto& m : c.open) EXPECT_FALSE(locked(m)) << m;
    for (const auto& m : c.closed) EXPECT_TRUE(locked(m)) << m;
  }
  // The loop ended at 2.5, where the online lock is gone, so level 1 is restored to read both lock
  // labels.
  openAtLevel(1);
  EXPECT_EQ(text("Canvas/MainMenu/Modes/BtnMissions/Lock/Text"), "5");
  EXPECT_EQ(text("Canvas/MainMenu/Modes/BtnOnlineRaces/Lock/Text"), "Reach level 2 to unlock");
}

TEST_F(ModeScreensTest, ATappedLockSaysWhichLevelOpensTheMode) {
  openAtLevel(1);
  click("Canvas/MainMenu/Modes/BtnMissions/Lock");
  step(2);
  ASSERT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(MessagePopup::instance()->messageLabel->text(), "Reach level 5 to unlock");
  EXPECT_EQ(MainMenuController::menuState, MenuState::PLAYNOWSCREEN) << "the lock takes the press, not the mode";
  // This object has a lock's name but sits directly under MainMenu instead of under a mode button,
  // so no level belongs to it and the answer is 0.
  auto* stray = engine::GameObject::create("Lock", at("Canvas/MainMenu"));
  EXPECT_EQ(at("Canvas/MainMenu/Modes")->getComponent<PlayModeMenu>()->lockLevelOf(stray), 0)
      << "a lock under another name";
}

// Both guides start out pending, and opening the menu may clear just one of the two flags. With 4
// plays the case-opening flag goes to false and the custom race's stays true; with 3 plays it is
// the other way round.
TEST_F(ModeScreensTest, OneFirstVisitGuideAtATimePointsAtANewlyUsableMode) {
  struct Case {
    int playCount;
    bool caseCleared, customCleared;
  };
  // The case-opening guide comes first from the fourth race on; the custom race's otherwise.
  for (Case c : {Case{4, true, false}, Case{3, false, true}}) {
    SCOPED_TRACE(c.playCount);
    // The flags and the play count must be in place before the menu opens, because the guide is
    // picked during its start-up.
    store.setInt("trainingCaseOpen", 1);
    store.setInt("trainingCustomizableMode", 1);
    PlayerProfile::setPlayCount(c.playCount);
    openAtLevel(1);
    auto* p = PlayerProfile::instance();
    EXPECT_EQ(p->shouldDisplayTrainerForCaseOpen(), !c.caseCleared);
    EXPECT_EQ(p->shouldDisplayTrainerForCustomizableMode(), !c.customCleared);
    // Puts both guides back to pending on the live profile, so the next pass does not inherit the
    // flag this one cleared.
    p->setShouldDisplayTrainerForCaseOpen(true);
    p->setShouldDisplayTrainerForCustomizableMode(true);
  }
}

TEST_F(ModeScreensTest, TheGangScreenShowsEachMapsShareAndLocksAboveTheLevel) {
  openAtLevel(3);
  auto* catalog = RaceCatalog::instance();
  auto* village = catalog->getMapFromLevelType(MapType::Village);
  ASSERT_NE(village, nullptr);
  // Progress is changed on the live catalogue before the gang screen is entered, which is when the
  // percentages are worked out. Each race counts twice, once as ridden and once for its bonus: 4
  // ridden plus 1 bonus out of 2 x 6 gives 41.67, shown as 42.
  village->lastRaceId = 4;  // of 6 races
  PlayerProfile::instance()->setRaceBonusState(MapType::Village, village->races[0].id, true);
  controller()->OnButtonGangsClicked();
  auto* screen = GangSelectScreen::instance();
  ASSERT_EQ(screen->mapButtons.size(), 7u);
  EXPECT_EQ(text("Canvas/GangSelectScreen/container/maps/Village/percentBack/percent"), "%42");  // (1 + 4) / 12
  // The label is filled in even though its parent is hidden on a locked map, as the check on
  // percentBack below shows.
  EXPECT_EQ(text("Canvas/GangSelectScreen/container/maps/Winter/percentBack/percent"), "%0");
  // Village and Desert (3) open; Winter (6) and later closed.
  EXPECT_TRUE(interactable(screen->mapButtons[1]));
  EXPECT_FALSE(interactable(screen->mapButtons[2]));
  EXPECT_TRUE(shown("Canvas/GangSelectScreen/container/maps/Winter/half_transparent_bw"));
  EXPECT_FALSE(shown("Canvas/GangSelectScreen/container/maps/Winter/percentBack"));
  EXPECT_EQ(text("Canvas/GangSelectScreen/container/maps/Winter/half_transparent_bw/lockTitle"), "Level 6");
  // The last map's boss stays hidden until its last race opens.
  EXPECT_EQ(screen->hiddenBossAvatar, catalog->getRacerDataFromName(RacerLabel::Racer20)->avatar.avatar);
  // The hidden boss is drawn as a black silhouette by tinting the image, while white leaves
  // Village's leader in its own colours.
  auto* desert2Boss = at("Canvas/GangSelectScreen/container/maps/Desert2/leader")->getComponent<engine::Image>();
  EXPECT_EQ(desert2Boss->color(), engine::Color::black());
  EXPECT_EQ(at("Canvas/GangSelectScreen/container/maps/Village/leader")->getComponent<engine::Image>()->color(),
            engine::Color::white());
}

TEST_F(ModeScreensTest, AChosenGangMapOpensTheMapAndModeScreenOnIt) {
  openAtLevel(3);
  const std::string first = GameRoot::instance()->cars.front().model;
  // The bike must not be owned beforehand, or the purchase seen after entering the gang screen
  // would prove nothing.
  ASSERT_FALSE(PlayerProfile::instance()->isCarPurchased(first));
  controller()->OnButtonGangsClicked();
  EXPECT_TRUE(PlayerProfile::instance()->isCarPurchased(first)) << "the career starts on the first bike, given";
  EXPECT_EQ(PlayerProfile::instance()->lastSelectedCarModel(), first);
  // Desert opens at exactly level 3, so its card takes the click.
  click("Canvas/GangSelectScreen/container/maps/Desert");
  EXPECT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Desert);
  EXPECT_EQ(PlayerProfile::instance()->selectedLevel(), MapType::Desert);
  EXPECT_TRUE(GangSelectScreen::isGangSelected);
  EXPECT_EQ(MapModeScreen::instance()->currentMap, MapType::Desert);
  // The screen's race start is the same choice: never a police race.
  controller()->buttonBackClicked();
  // Called directly with the Village card, the race start must also lead to the map and mode
  // screen, with no loading screen opened.
  GangSelectScreen::instance()->OnButtonStartRace(at("Canvas/GangSelectScreen/container/maps/Village"));
  EXPECT_EQ(MainMenuController::menuState, MenuState::MODESELECT);
  EXPECT_NE(GameRoot::currentGameType, GameMode::Police);
  EXPECT_FALSE(LoadingScreenLink::opened());
}

TEST_F(ModeScreensTest, PoliceMapsShowTheirRecordsAndAReopenedMapLosesItsLock) {
  // Both records are set before the screen is entered. The distance is rounded to one decimal, so
  // 12.34 reads as 12.3.
  openAtLevel(1);
  PlayerProfile::instance()->setPoliceRaceMaxDistance(MapType::Desert, 12.34f);
  PlayerProfile::instance()->setPoliceRaceMaxEliminated(MapType::Desert, 7);
  controller()->OnButtonPoliceClicked();
  auto* screen = PoliceMapSelectScreen::instance();
  const std::string desert = "Canvas/PoliceMapSelectScreen/container/maps/Desert";
  EXPECT_EQ(text(desert + "/bottomBar/distance"), "12.3 KM");
  EXPECT_EQ(text(desert + "/bottomBar/police"), "7");
  // Winter opens at level 3 here, not at 6 as on the gang screen. While locked it is greyed by its
  // material and its record is hidden.
  auto* winter = screen->mapButtons[2];
  EXPECT_FALSE(interactable(winter));
  EXPECT_EQ(winter->getComponent<engine::Image>()->material, engine::UiMaterial::Desaturated);
  EXPECT_EQ(text("Canvas/PoliceMapSelectScreen/container/maps/Winter/half_transparent_bw/lockTitle"), "Level 3");
  EXPECT_FALSE(shown("Canvas/PoliceMapSelectScreen/container/maps/Winter/bottomBar/distance"));

  // 3.2 passes Winter's threshold. The screen is displayed again without reloading the scene, so
  // the same card has to lose its lock, its grey material and its disabled button; state left over
  // from the first display would show here.
  PlayerProfile::instance()->setLevel(3.2f);
  screen->display();
  EXPECT_TRUE(interactable(winter));
  EXPECT_EQ(winter->getComponent<engine::Image>()->material, engine::UiMaterial::Default);
  EXPECT_FALSE(shown("Canvas/PoliceMapSelectScreen/container/maps/Winter/half_transparent_bw"));
  EXPECT_TRUE(interactable(screen->mapButtons[0])) << "the first map is never locked";
}

// Both modes share one path, so the entry method is held as a member pointer and the rest of the
// pass is the same.
TEST_F(ModeScreensTest, AMapButtonStartsItsModeOnThatMapTwoSecondsAfterTheLoadingScreen) {
  struct Case {
    void (MainMenuController::*enter)();
    std::string screen;
    GameMode mode;
  };
  for (const Case& c : {Case{&MainMenuController::OnButtonPoliceClicked, "PoliceMapSelectScreen", GameMode::Police},
                        Case{&MainMenuController::OnButtonFreeRideClicked, "FreeRideMapSelectScreen", GameMode::FreeRide}}) {
    SCOPED_TRACE(c.screen);
    // The previous pass ended in the race scene, so the store is filled and the menu loaded again.
    returningRider();
    // The saved lane differs from the one-way lane these modes ride in. That makes it visible that
    // the race uses its own lane and leaves the saved choice alone.
    store.setString("lastSelectedLaneType", "Twoway");
    open();
    (controller()->*c.enter)();
    click("Canvas/" + c.screen + "/container/maps/Village");
    EXPECT_TRUE(LoadingScreenLink::opened());
    EXPECT_FALSE(shown("Canvas/TopBar/container"));
    EXPECT_FALSE(shown("Canvas/MainMenu"));
    EXPECT_EQ(GameRoot::currentGameType, c.mode);
    EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
    EXPECT_EQ(GameRoot::currentLaneType, LaneType::Oneway);
    auto* p = PlayerProfile::instance();
    EXPECT_EQ(p->selectedGameType(), c.mode);
    EXPECT_EQ(p->selectedLevel(), MapType::Village);
    // The weather is picked at the start, so the test compares the profile with the running value
    // instead of expecting a particular one.
    EXPECT_EQ(p->getSelectedWeatherForLevel(MapType::Village), GameRoot::currentWeatherType);
    EXPECT_EQ(p->selectedLaneType(), LaneType::Twoway) << "the profile's lane is not written";
    // 100 steps stay short of the 2 s wait and the next 40 carry past it, which brackets the
    // moment of the change.
    step(100);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu") << "not before 2 s";
    ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 40));
  }
}

TEST_F(ModeScreensTest, TheFreeRideScreenShowsTheBestDistancesAndItsGuideOnce) {
  // Marks the free ride guide as still to be shown; entering the screen must clear it.
  store.setInt("trainingFreeMode", 1);
  openAtLevel(3);
  // Has to precede the entry, as the card's title is written then: 4.56 is rounded up to 4.6.
  PlayerProfile::instance()->setCustomRaceMaxDistance(MapType::Village, 4.56f);
  controller()->OnButtonFreeRideClicked();
  EXPECT_EQ(text("Canvas/FreeRideMapSelectScreen/container/maps/Village/titleBack/title"), "4.6 KM");
  EXPECT_TRUE(interactable(FreeRideMapSelectScreen::instance()->mapButtons[1])) << "Desert opens at 3";
  EXPECT_FALSE(interactable(FreeRideMapSelectScreen::instance()->mapButtons[2]));
  EXPECT_FALSE(PlayerProfile::instance()->shouldDisplayTrainerForFreeMode()) << "cleared as the guide is shown";
}

}  // namespace
