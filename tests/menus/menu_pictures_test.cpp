// The menu's screens drawn as a player sees them, written as PNGs to look at,
// with a few pixels checked: the main action, the figures, the locks, the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/player_profile.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menus/main_menu_hud.h"
#include "menus/mission_map_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

using namespace game;
using engine::Color;

namespace {

// Each test prepares the stored figures, opens a screen, renders one frame to a named PNG and
// probes pixels in it. Thresholds are lower bounds on matching pixels, so small changes in the
// glyphs do not break a test.
class MenuPicturesTest : public MenuSceneFixture {
 protected:
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-menus", name);
  }
  static bool near(const Color& c, const Color& want) { return testing_support::nearColor(c, want); }
  // Counts the pixels close to a colour within a rectangle given by two corners in window pixels.
  // It suits text, whose exact pixels are not worth fixing, while near() suits flat areas.
  static int count(const engine::GraphicsDevice& d, int x0, int y0, int x1, int y1, const Color& want) {
    return testing_support::countColor(d, x0, y0, x1, y1, want);
  }
  // Window pixel of an object's centre.
  engine::Vector2 centre(const std::string& path) {
    auto* rt = at(path)->getComponent<engine::RectTransform>();
    return rt->canvas()->canvasToScreen(rt->canvasRect().center());
  }
  // Must run before open(), so that the scene starts from these figures. They are written after
  // returningRider() and therefore have the last word.
  void rider(float level, int coins) {
    returningRider();
    store.setFloat("playerLevel", level);
    store.setInt("coins", coins);
    store.setInt("ticketCount", 5);
  }
};

TEST_F(MenuPicturesTest, TheHomeScreenWithItsModesAndTheMainAction) {
  rider(3.4f, 12500);
  open();
  step(5);
  auto d = render("home.png");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(MainMenuHud::instance()->coinsLabel->text(), "12,500");
  EXPECT_TRUE(near(d->pixel(520, 644), Color::fromBytes(60, 190, 80))) << "the green play button";
  EXPECT_GT(count(*d, 620, 20, 780, 60, UiPalette::coinColor), 150) << "the coins in the top bar";
  // The box reaches 100 pixels to either side of the card's centre and from 10 before it to 30
  // past it, where the lock's white figure is drawn.
  const auto missions = centre("Canvas/MainMenu/Modes/BtnMissions");
  EXPECT_GT(count(*d, static_cast<int>(missions.x) - 100, static_cast<int>(missions.y) - 10,
                  static_cast<int>(missions.x) + 100, static_cast<int>(missions.y) + 30, Color::white()),
            30)
      << "the missions card is locked at level 3: its lock's figure";
}

TEST_F(MenuPicturesTest, TheTopBarHalfWayThroughACount) {
  rider(4.8f, 1000);
  open();
  // The gain of 5000 and the step from level 4.8 to 5.4 are both made with the menu open, so the
  // bar counts up from the old figures.
  PlayerProfile::instance()->addCoins(5000, CoinTransactionReason::PURCHASE);
  PlayerProfile::instance()->setLevel(5.4f);
  // Steps to a quarter of a second after the gain. The small 1e-9 absorbs rounding in the summed
  // frame times, which could otherwise cost one more frame and change the figure.
  const double begin = engine::Time::time();
  while (engine::Time::time() < begin + 0.25 - 1e-9) step();
  auto d = render("top_bar_counting.png");
  ASSERT_NE(d, nullptr);
  // A quarter of the gain has been counted: 1000 + 5000 * 0.25 = 2250. The colour is already half
  // way to the flash at that moment, so the two run at different rates.
  EXPECT_EQ(MainMenuHud::instance()->coinsLabel->text(), "2,250");
  EXPECT_GT(count(*d, 620, 20, 780, 60, Color::lerp(UiPalette::coinColor, UiPalette::valueIncreaseColor, 0.5f)), 60)
      << "the figure half way to the flash colour";
}

TEST_F(MenuPicturesTest, TheMapScreensWithTheirLocks) {
  // One map screen: the picture to write, the controller's method that enters it, the player's
  // level and a map still locked at that level.
  struct Case {
    const char* picture;
    void (MainMenuController::*enter)();
    float level;
    const char* lockedMap;
  };
  for (const Case& c : {Case{"gangs.png", &MainMenuController::OnButtonGangsClicked, 3, "Winter"},
                        Case{"police.png", &MainMenuController::OnButtonPoliceClicked, 1, "Winter"},
                        Case{"free_ride.png", &MainMenuController::OnButtonFreeRideClicked, 3, "Winter"}}) {
    SCOPED_TRACE(c.picture);
    rider(c.level, 800);
    // The store alone is enough in the first round, when there may be no profile yet. In later
    // rounds a profile already lives and keeps its own level, so it is set there as well.
    if (auto* p = PlayerProfile::instance()) p->setLevel(c.level);
    open();
    if (std::string(c.picture) == "police.png") {
      // The records are set before the screen is entered, so that it has figures to show when it
      // is filled.
      PlayerProfile::instance()->setPoliceRaceMaxDistance(MapType::Village, 8.25f);
      PlayerProfile::instance()->setPoliceRaceMaxEliminated(MapType::Village, 4);
    }
    (controller()->*c.enter)();
    step(2);
    auto d = render(c.picture);
    ASSERT_NE(d, nullptr);
    const std::string screen = std::string(c.picture) == "gangs.png"    ? "GangSelectScreen"
                               : std::string(c.picture) == "police.png" ? "PoliceMapSelectScreen"
                                                                         : "FreeRideMapSelectScreen";
    const auto lock = centre("Canvas/" + screen + "/container/maps/" + c.lockedMap);
    const auto open = centre("Canvas/" + screen + "/container/maps/Village");
    // Both probes sit 60 pixels from the centre in each direction, the same place on either card
    // and away from what is drawn in the middle. The sums of the three channels are compared,
    // since no exact colour is known for the map pictures.
    const Color lockedPixel = d->pixel(static_cast<int>(lock.x) + 60, static_cast<int>(lock.y) + 60);
    const Color openPixel = d->pixel(static_cast<int>(open.x) + 60, static_cast<int>(open.y) + 60);
    EXPECT_LT(lockedPixel.r + lockedPixel.g + lockedPixel.b, openPixel.r + openPixel.g + openPixel.b)
        << "a locked map is dimmed";
    EXPECT_GT(count(*d, 100, 95, 500, 150, UiLook::gold), 200) << "the screen's title";
  }
}

TEST_F(MenuPicturesTest, TheMissionMapWithTheRingAndThePanel) {
  rider(5, 2000);
  store.setInt("currentMissionId", 12);
  open();
  click("Canvas/MainMenu/Modes/BtnMissions");
  // Gives the map time to move to the current mission before the picture is taken. The ring's
  // place is measured after this, so both describe the same state.
  step(30);
  auto d = render("mission_map.png");
  ASSERT_NE(d, nullptr);
  auto* screen = MissionMapScreen::instance();
  ASSERT_TRUE(screen->mapRing->gameObject()->activeInHierarchy());
  const auto ring = centre("Canvas/MissionMapScreen/container/mapScroll/mapImage/mapRing");
  // Together the two limits keep the ring between 100 and 700 pixels. The box counted next reaches
  // 52 pixels around it.
  EXPECT_GT(ring.y, 100);
  EXPECT_LT(ring.y, 700) << "the current mission is in view";
  EXPECT_GT(count(*d, static_cast<int>(ring.x) - 52, static_cast<int>(ring.y) - 52, static_cast<int>(ring.x) + 52,
                  static_cast<int>(ring.y) + 52, UiPalette::racePointCurrent),
            200)
      << "the current point";
  // The side panel describes the current mission without a tap on its point: 12 is the stored id.
  EXPECT_EQ(screen->infoMissionTitle->text(), "Mission 12");
  EXPECT_GT(count(*d, 860, 400, 1240, 440, UiLook::gold), 100) << "the panel's title";
}

TEST_F(MenuPicturesTest, TheFirstLaunchDialogOverTheHomeScreen) {
  // rider() is left out on purpose: with nothing stored this is a first launch, and the dialog
  // comes up over the menu by itself.
  open();
  step(2);
  auto d = render("profile_dialog.png");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(near(d->pixel(720, 510), Color::fromBytes(60, 190, 80))) << "the OK button, beside Cancel";
}

}  // namespace
