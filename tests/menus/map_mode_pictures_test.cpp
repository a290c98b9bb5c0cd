// The map and mode screen and the custom race drawn as a player sees them,
// written as PNGs to look at, with a few pixels checked: the main action, the
// current point, a locked slot, the room's colour, the prize.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "menus/custom_race_screen.h"
#include "menus/map_mode_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

using namespace game;
using engine::Color;

namespace {

// Taps through the menu to a panel, renders the frame to a PNG and counts the pixels of one colour
// in a small square around a control. The counts are lower bounds, which leaves room for labels
// and soft edges. A control's centre is taken from the live layout, so it has to be read after the
// taps and glides that move it.
const std::string kScreen = "Canvas/MapModeScreen/container/";
const Color kGreen = Color::fromBytes(60, 190, 80);

class MapModePicturesTest : public MenuSceneFixture {
 protected:
  // Callers check the result for null before they read pixels from it.
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-menus", name);
  }
  // The square's side is twice `half`, with its corners cut to whole pixels. A half of 30 covers
  // about 60 * 60 = 3,600 pixels, so a bound of 1,500 asks for roughly two fifths of them in the
  // wanted colour.
  int count(const engine::GraphicsDevice& d, engine::Vector2 c, float half, const Color& want) {
    return testing_support::countColor(d, static_cast<int>(c.x - half), static_cast<int>(c.y - half),
                                       static_cast<int>(c.x + half), static_cast<int>(c.y + half), want);
  }
  // Converts from canvas units to screen pixels, because the picture is counted in pixels. The
  // path has to name an object with a RectTransform.
  engine::Vector2 centre(const std::string& path) {
    auto* rt = at(path)->getComponent<engine::RectTransform>();
    return rt->canvas()->canvasToScreen(rt->canvasRect().center());
  }
  // Seeds come before open() so that the scene is built from them. Race 3 is the Village's current
  // one, and level 14.5 is above what the Police and Multiplayer modes ask for.
  void openMapScreen() {
    returningRider();
    store.setFloat("playerLevel", 14.5f);
    store.setInt("coins", 5000);
    store.setInt("Village_currentRace", 3);
    store.setInt("Village_race2_bonus", 1);
    open();
    click("Canvas/MainMenu/PlayButton");
    step(2);
  }
};

TEST_F(MapModePicturesTest, TheStripWithTheRacePanel) {
  openMapScreen();
  click(kScreen + "panels/racesContainer/buttonGoRaceList");
  step(90);  // the glide to the point
  auto d = render("map_strip_race.png");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(count(*d, centre(kScreen + "panels/raceInfoContainer/raceButton"), 30, kGreen), 1500)
      << "the start button";
  const auto point = centre(kScreen + "mapScroll/mapImage/racePoints/Village/3");
  // Being drawn is not enough: the glide must leave the point between the screen's left part and
  // the panel on the right.
  EXPECT_GT(point.x, 300);
  EXPECT_LT(point.x, 840) << "the race is in view beside the panel";
  EXPECT_GT(count(*d, point, 30, UiPalette::racePointCurrent), 300) << "the current race's disc";
}

TEST_F(MapModePicturesTest, TheWeatherPanelWithALockedSlotChosen) {
  openMapScreen();
  click(kScreen + "mapScroll/mapImage/modes/Police");
  // Night has not been bought in this setup, so choosing it swaps the ride button for the
  // purchase.
  click(kScreen + "panels/weathersContainer/slots/Night");
  auto d = render("map_weather_locked.png");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(count(*d, centre(kScreen + "panels/weathersContainer/weatherBuyButton"), 30, kGreen), 1500)
      << "the buy button instead of the ride";
  // Thin digits cover little of a square of about 28 * 28 = 784 pixels, hence the low bound.
  EXPECT_GT(count(*d, centre(kScreen + "panels/weathersContainer/slots/Night/score"), 14, UiLook::gold), 40)
      << "the price";
}

TEST_F(MapModePicturesTest, TheOnlinePanelWithItsRoomCard) {
  openMapScreen();
  click(kScreen + "mapScroll/mapImage/modes/Multiplayer");
  auto d = render("map_online_room.png");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(count(*d, centre(kScreen + "panels/roomInfoContainer/room/name"), 24, Color::fromBytes(88, 196, 92)), 100)
      << "the room's name in its colour";
  EXPECT_GT(count(*d, centre(kScreen + "panels/roomInfoContainer/room/findButton"), 30, kGreen), 1500);
}

TEST_F(MapModePicturesTest, TheCustomRaceInBothColumns) {
  returningRider();
  store.setFloat("playerLevel", 12);
  open();
  click("Canvas/MainMenu/Modes/BtnCustomRace");
  const std::string body = "Canvas/CustomRaceScreen/container/box/body/";
  // The first picture is taken before a mode is chosen, while the gold figure is still a
  // multiplier.
  auto free = render("custom_race_free.png");
  ASSERT_NE(free, nullptr);
  EXPECT_GT(count(*free, centre(body + "right/startButton"), 30, kGreen), 1500);
  EXPECT_GT(count(*free, centre(body + "right/prize"), 20, UiLook::gold), 100) << "the multiplier";

  // The select has to be opened before an entry of its list can be tapped. Choosing the timed mode
  // shows the racing settings and turns the multiplier into a prize.
  click(body + "left/modeSelect");
  click(body + "modeList/timed");
  auto race = render("custom_race_race.png");
  ASSERT_NE(race, nullptr);
  EXPECT_TRUE(at(body + "right/racingSettings")->activeInHierarchy());
  EXPECT_GT(count(*race, centre(body + "right/prize"), 20, UiLook::gold), 100) << "the prize";
}

}  // namespace
