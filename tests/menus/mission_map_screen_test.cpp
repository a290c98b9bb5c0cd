// The mission map: points coloured done, current or locked, the ring, the
// information panel, the glide to a point and the start of the current mission.
#include <gtest/gtest.h>

#include <cmath>

#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/menu_rules.h"
#include "menus/mission_map_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/ui_palette.h"

using namespace game;

namespace {

// Opens the menu scene on a stored career and checks what the mission map draws for it and which
// race it starts. openAt writes the level and the current mission to the store, loads the scene
// and clicks into the map, and the tests then read the live screen. Points below the stored id
// count as done, the equal one as current and those above as locked, so 101 stands for a finished
// career of 100 missions and 0 for no current mission. A race start sets the GameRoot statics at
// the click, while the scene changes some steps later.
class MissionMapScreenTest : public MenuSceneFixture {
 protected:
  // The store has to be filled before open() builds the scene. Missions unlock at level 5, so a
  // lower value would leave the click on the mode's lock. The closing ASSERT returns from this
  // helper but not from the calling test.
  void openAt(int currentMission) {
    returningRider();
    store.setFloat("playerLevel", 5);
    store.setInt("currentMissionId", currentMission);
    open();
    click("Canvas/MainMenu/Modes/BtnMissions");
    ASSERT_EQ(MainMenuController::menuState, MenuState::MISSIONS_MENU);
  }
  MissionMapScreen* screen() { return MissionMapScreen::instance(); }
  engine::Color bg(int id) { return screen()->racePoint(id)->find("bg")->getComponent<engine::Image>()->color(); }
  bool shownObject(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  std::string point(int id) { return "Canvas/MissionMapScreen/container/mapScroll/mapImage/racePoints/" + std::to_string(id); }
};

TEST_F(MissionMapScreenTest, AFreshCareerShowsTheFirstMissionCurrentWithTheRing) {
  openAt(1);
  EXPECT_EQ(bg(1), UiPalette::racePointCurrent);
  EXPECT_EQ(bg(2), UiPalette::racePointLocked);
  EXPECT_EQ(bg(100), UiPalette::racePointLocked);
  EXPECT_TRUE(shownObject(screen()->mapRing->gameObject()));
  EXPECT_EQ(screen()->mapRing->anchoredPosition(),
            screen()->racePoint(1)->getComponent<engine::RectTransform>()->anchoredPosition());
  EXPECT_EQ(screen()->infoMissionTitle->text(), "Mission 1");
  EXPECT_TRUE(shownObject(screen()->buttonRace));
  EXPECT_FALSE(shownObject(screen()->buttonLock));
  EXPECT_FALSE(shownObject(screen()->buttonDone));
  EXPECT_FLOAT_EQ(screen()->mapScroll->verticalNormalizedPosition(), 0) << "the first point is at the bottom";
}

TEST_F(MissionMapScreenTest, WithEveryMissionDoneTheLastPointShowsDoneAndNoRaceStarts) {
  // One past the last id: no point is current, so the ring is hidden and the panel falls back to
  // mission 100.
  openAt(101);
  EXPECT_FALSE(shownObject(screen()->mapRing->gameObject()));
  EXPECT_EQ(bg(100), UiPalette::racePointDone);
  EXPECT_EQ(screen()->infoMissionTitle->text(), "Mission 100");
  EXPECT_FALSE(shownObject(screen()->buttonRace));
  EXPECT_TRUE(shownObject(screen()->buttonDone));
  EXPECT_FLOAT_EQ(screen()->mapScroll->verticalNormalizedPosition(), 1) << "the last point is at the top";
  // The capture has to exist before the start is requested, or the refusal would be logged unseen.
  engine::log::Capture log;
  screen()->OnButtonStartMission();
  // Longer than the 2 s a race start waits on the loading screen, so a race wrongly begun would
  // have changed the scene by now.
  step(150);
  EXPECT_TRUE(log.contains("every mission is done"));
  EXPECT_FALSE(LoadingScreenLink::opened());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenu");
}

TEST_F(MissionMapScreenTest, ACurrentMissionOfNoneStillSelectsTheFirstPoint) {
  // No point has id 0, so nothing carries the ring, yet the panel still needs a selected point to
  // describe.
  openAt(0);
  EXPECT_TRUE(screen()->racePoint(1)->getComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(screen()->infoMissionTitle->text(), "Mission 1");
  EXPECT_FALSE(shownObject(screen()->mapRing->gameObject()));
}

TEST_F(MissionMapScreenTest, ADonePointShowsItsMissionButTheRaceIsTheCurrentOne) {
  // With mission 5 current, point 3 is done and point 7 is locked, which gives one of each to
  // click.
  openAt(5);
  EXPECT_EQ(bg(3), UiPalette::racePointDone);
  click(point(3));
  EXPECT_EQ(screen()->infoMissionTitle->text(), "Mission 3");
  EXPECT_TRUE(shownObject(screen()->buttonRace));
  EXPECT_TRUE(shownObject(screen()->buttonDone));
  click(point(7));
  EXPECT_TRUE(shownObject(screen()->buttonLock));
  EXPECT_FALSE(shownObject(screen()->buttonRace));
  // Point 7 hid the race button, so a done point is selected again to bring it back. The race that
  // follows must be mission 5, although the panel describes mission 3.
  click(point(3));

  click("Canvas/MissionMapScreen/container/info/buttonRace");
  EXPECT_TRUE(LoadingScreenLink::opened());
  const Mission* five = MissionCatalog::instance()->GetMissionById(5);
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Missions);
  EXPECT_EQ(GameRoot::currentLevelType, five->mapType);
  EXPECT_EQ(GameRoot::currentLaneType, LaneType::Twoway) << "mission 5 rides in the oncoming lane";
  EXPECT_EQ(PlayerProfile::instance()->selectedLaneType(), LaneType::Twoway);
  // The change of scene follows the 2 s loading wait, which 130 steps cover.
  ASSERT_TRUE(stepUntil([] { return engine::SceneManager::activeSceneName() == "game"; }, 130));
}

TEST_F(MissionMapScreenTest, TheFirstMissionIsRiddenOneWay) {
  openAt(1);
  click("Canvas/MissionMapScreen/container/info/buttonRace");
  EXPECT_EQ(GameRoot::currentLaneType, LaneType::Oneway);
  EXPECT_EQ(GameRoot::currentLevelType, MissionCatalog::instance()->GetMissionById(1)->mapType);
}

TEST_F(MissionMapScreenTest, APointGlidesIntoViewAndADragStopsTheGlide) {
  // A point in the middle of the map, so the scroll can move away from it in either direction.
  openAt(60);
  auto* scroll = screen()->mapScroll;
  const float y60 = screen()->racePoint(60)->getComponent<engine::RectTransform>()->anchoredPosition().y;
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), MenuRules::missionScrollTarget(y60, 3000), 1e-3f)
      << "opened on the current mission";
  // The current-mission button after a drag away glides back.
  testing_support::UiDriver(*app).drag({640, 300}, {640, 600}, 10);
  // The drag must leave a gap well above the 0.001 tolerance used earlier; at 0.02 or less the
  // button would have next to nothing to glide over.
  const float away = scroll->verticalNormalizedPosition();
  ASSERT_GT(std::fabs(away - MenuRules::missionScrollTarget(y60, 3000)), 0.02f);
  click("Canvas/MissionMapScreen/container/CurrentButton");
  // mapScrollPos holds the glide's target while one runs and -1 when there is none.
  EXPECT_GE(screen()->mapScrollPos, 0);
  // Two steps let the glide get under way, so that the short 20 pixel drag interrupts it.
  step(2);
  testing_support::UiDriver(*app).drag({640, 400}, {640, 380}, 2);
  EXPECT_EQ(screen()->mapScrollPos, -1) << "the player's drag ends the glide";
}

}  // namespace
