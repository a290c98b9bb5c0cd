// The online lobby drawn as a player sees it, written as PNGs to look at, with
// a few pixels checked: open and locked rooms, the search with its globe, the
// versus screen, the win track with a collectable and a collected reward, and
// the room card with its info popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/player_profile.h"
#include "engine/app/screen.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/map_mode_screen.h"
#include "menus/online_lobby_screen.h"
#include "menus/online_room_card.h"
#include "race/opponent_finder.h"
#include "scenes/main_menu_parts.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_palette.h"

using namespace game;
using engine::Color;

namespace {

// Drives the menu scene into one state after another, renders it off the live layout and counts
// colours near elements found by path. Most tests begin in openLobby, which stores the profile
// values, raises the forward flag and opens the scene; the map screen and room card tests set the
// scene up themselves. After that come clicks and stepped frames, then a PNG, then counts in boxes
// placed around centre(). Colour counts work in screen pixels, while the layout tests compare
// rectangles in canvas units, so the two kinds of number must not be mixed.
class OnlineLobbyPicturesTest : public MenuSceneFixture {
 protected:
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-online-lobby", name);
  }
  static int count(const engine::GraphicsDevice& d, int x0, int y0, int x1, int y1, const Color& want) {
    return testing_support::countColor(d, x0, y0, x1, y1, want);
  }
  // Converts from canvas units to screen pixels, so the boxes follow an element when the layout
  // moves it. The path must name an object with a RectTransform, since both pointers are used
  // straight away.
  engine::Vector2 centre(const std::string& path) {
    auto* rt = at(path)->getComponent<engine::RectTransform>();
    return rt->canvas()->canvasToScreen(rt->canvasRect().center());
  }
  // Adds the three channels of a single pixel: with channels from 0 to 1, black gives 0 and white
  // 765. It is meant for comparing two spots, not for an absolute limit.
  int brightness(const engine::GraphicsDevice& d, engine::Vector2 at) {
    const Color c = d.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return static_cast<int>((c.r + c.g + c.b) * 255);
  }
  void openLobby(float level) {
    returningRider();
    store.setFloat("playerLevel", level);
    store.setInt("coins", 12500);
    // Stands in for a click on the way to the lobby, so it has to be raised before open(). The
    // stored level and coins are likewise in place before the scene starts.
    GameRoot::shouldForwardToMultiplayer = true;
    open();
    step(3);
  }
};

TEST_F(OnlineLobbyPicturesTest, TheLobbyWithOpenAndLockedRooms) {
  // Level 4.5 gives one of each kind: Village opens at 3 and Desert at 7.
  openLobby(4.5f);
  auto d = render("online_lobby.png");
  ASSERT_NE(d, nullptr);
  const std::string rooms = "Canvas/OnlineLobbyScreen/container/rooms/";
  const auto open = centre(rooms + "Village/button"), locked = centre(rooms + "Desert/button");
  // Both samples use the same offset from their button's centre, so they hit matching spots of the
  // two rooms.
  EXPECT_LT(brightness(*d, {locked.x - 100, locked.y + 40}), brightness(*d, {open.x - 100, open.y + 40}))
      << "a locked room is dimmed";
  EXPECT_GT(count(*d, 100, 95, 500, 150, UiLook::gold), 200) << "the screen's title";
  const auto find = centre("Canvas/OnlineLobbyScreen/container/FindButton/button");
  // The box is 400 by 60, or 24,000 pixels, so about a third of it must be exactly this green; the
  // rest leaves room for the label and the button's edges.
  EXPECT_GT(count(*d, static_cast<int>(find.x) - 200, static_cast<int>(find.y) - 30, static_cast<int>(find.x) + 200,
                  static_cast<int>(find.y) + 30, Color::fromBytes(60, 190, 80)),
            8000)
      << "the green find button, the main action";
  EXPECT_GT(count(*d, 600, 5, 800, 70, UiPalette::coinColor), 100) << "the top bar's coins";
}

// The canvas keeps 1280x720 between width and height, so a 21:9 window leaves
// it about 630 high and a 16:10 one about 1215 wide: rooms, track and find
// button must still stand apart and whole on it.
TEST_F(OnlineLobbyPicturesTest, RoomsTrackAndFindButtonFitEveryWindowShape) {
  // A null png means the shape is checked for its layout and no picture is written.
  struct Window {
    int width, height;
    const char* png;
  };
  // The canvas figures above fit a scale that is the geometric mean of both ratios. For 1680x720
  // that is the root of 1.3125, about 1.146, and 720 / 1.146 is about 628 units of height. For
  // 1280x800 it is about 1.054, and 1280 / 1.054 is about 1214 units of width.
  for (const Window w : {Window{1280, 720, nullptr}, Window{1280, 800, "online_lobby_16x10.png"},
                         Window{1680, 720, "online_lobby_21x9.png"}}) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    // Set before the scene opens, so that the lobby is laid out for this window; renderFrame below
    // must be given the same size.
    engine::Screen::setSize(w.width, w.height);
    openLobby(4.5f);
    if (w.png) {
      auto d = testing_support::renderFrame("redline-online-lobby", w.png, w.width, w.height);
      ASSERT_NE(d, nullptr);
    }
    const std::string lobby = "Canvas/OnlineLobbyScreen/container/";
    auto rect = [&](const std::string& path) { return at(lobby + path)->getComponent<engine::RectTransform>()->canvasRect(); };
    const engine::UiRect rooms = rect("rooms"), track = rect("track"), find = rect("FindButton/button");
    const engine::Vector2 canvas = engine::Canvas::screenCanvasSize();
    // Canvas y grows upwards, so y is a rectangle's lower edge and yMax its upper one. Touching
    // edges pass, overlapping ones do not.
    EXPECT_GE(rooms.y, track.yMax()) << "the rooms stand above the track";
    EXPECT_GE(track.y, find.yMax()) << "the track stands above the find button";
    EXPECT_GE(find.y, 0.0f);
    // Measured down from the top edge, 140 units stay free. On the 21:9 window, about 628 high,
    // the rooms must therefore end below about 488.
    EXPECT_LE(rooms.yMax(), canvas.y - 140) << "below the top bar and the title";
    EXPECT_GE(rooms.x, 0.0f);
    EXPECT_LE(rooms.xMax(), canvas.x);
  }
}

TEST_F(OnlineLobbyPicturesTest, TheLobbySearchingWithTheGlobeTurning) {
  openLobby(10);
  click("Canvas/OnlineLobbyScreen/container/FindButton/button");
  // At 60 frames a second this is about 0.7 s, well short of the 5 s a search lasts at least, so
  // the picture shows it still running.
  step(40);
  auto d = render("online_lobby_searching.png");
  ASSERT_NE(d, nullptr);
  const auto globe = centre("Canvas/OnlineLobbyScreen/container/searching/globe");
  // Twenty pixels in a box of 200 by 200 is a low limit on purpose: as the globe turns, the
  // markers in view change.
  EXPECT_GT(count(*d, static_cast<int>(globe.x) - 100, static_cast<int>(globe.y) - 100, static_cast<int>(globe.x) + 100,
                  static_cast<int>(globe.y) + 100, Color::fromBytes(250, 210, 40)),
            20)
      << "at least one marker shows";
  EXPECT_GT(count(*d, 340, 230, 1000, 290, UiLook::gold), 500) << "the searching line";
}

TEST_F(OnlineLobbyPicturesTest, TheVersusScreenWithTheRivals) {
  openLobby(10);
  // Fixes the advert's length, which the time limit below counts on.
  AdsShowContainer::instance()->AdsTime = 5;
  click("Canvas/OnlineLobbyScreen/container/rooms/Winter/button");
  click("Canvas/OnlineLobbyScreen/container/FindButton/button");
  // A search takes up to 9 s and the advert 5 s, so 15 s covers the longest run of 14.
  ASSERT_TRUE(stepUntil([] { return LoadingScreenLink::opened(); }, 60 * 15));
  // Five frames stay far inside the 2 s after which the versus screen gives way to the race scene.
  step(5);
  auto d = render("online_versus.png");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(count(*d, 560, 130, 720, 190, UiLook::gold), 100) << "the prize";
  // Every card whole on the screen: the right-most one's edge stays inside.
  const auto last = centre("Canvas/loadingScreen/racingContainer/vsContainer/racer2");
  // Allows 130 pixels from the card's centre to its edge, so the centre must lie left of 1150.
  EXPECT_LT(last.x + 130, 1280);
}

TEST_F(OnlineLobbyPicturesTest, TheTrackWithACollectableAndACollectedReward) {
  openLobby(10);
  // The lobby is already open, so the wins, the collected reward and the map are all set before
  // display() shows it again. Map1 is Village's counter, which is why the level type has to be
  // Village too.
  PlayerProfile::instance()->setMultiplayerMap1WonCount(30);
  PlayerProfile::instance()->SetMultiPlayerRewardCollected("1_0", true);
  GameRoot::currentLevelType = MapType::Village;
  OnlineLobbyScreen::display();
  step(2);
  auto d = render("online_track.png");
  ASSERT_NE(d, nullptr);
  const std::string track = "Canvas/OnlineLobbyScreen/container/track/";
  const auto collected = centre(track + "reward1"), collectable = centre(track + "reward2");
  const Color green = Color::fromBytes(60, 190, 80);
  // The box holds 200 by 50, or 10,000 pixels, and a fifth must be the plain green.
  EXPECT_GT(count(*d, static_cast<int>(collectable.x) - 100, static_cast<int>(collectable.y) - 25,
                  static_cast<int>(collectable.x) + 100, static_cast<int>(collectable.y) + 25, green),
            2000)
      << "the collectable reward in full colour";
  // Half transparency mixes the green with what lies behind it, so the pixels no longer match. The
  // same box may hold a tenth of what the collectable reward needs.
  EXPECT_LT(count(*d, static_cast<int>(collected.x) - 100, static_cast<int>(collected.y) - 25,
                  static_cast<int>(collected.x) + 100, static_cast<int>(collected.y) + 25, green),
            200)
      << "the collected one half transparent";
}

// The map screen's room carries the narrow track of the map it shows, between
// the room's figures and its find button, on a 16:9 and a 21:9 window alike.
TEST_F(OnlineLobbyPicturesTest, TheMapScreensRoomShowsItsMapsTrackAboveTheFindButton) {
  struct Window {
    int width, height;
    const char* png;
  };
  for (const Window w : {Window{1280, 720, "map_room_track.png"}, Window{1680, 720, "map_room_track_21x9.png"}}) {
    SCOPED_TRACE(w.png);
    engine::Screen::setSize(w.width, w.height);
    returningRider();
    store.setFloat("playerLevel", 14.5f);
    store.setInt("Village_currentRace", 3);
    store.setInt("multiplayerMap1WonCount", 12);  // Village's counter
    open();
    click("Canvas/MainMenu/PlayButton");
    step(2);
    const std::string screen = "Canvas/MapModeScreen/container/";
    click(screen + "mapScroll/mapImage/modes/Multiplayer");
    step(2);
    auto d = testing_support::renderFrame("redline-online-lobby", w.png, w.width, w.height);
    ASSERT_NE(d, nullptr);

    const std::string room = screen + "panels/roomInfoContainer/room/";
    // Checked first because the 12 wins were stored for Village; on another map the caption would
    // show a different counter.
    ASSERT_EQ(GameRoot::currentLevelType, MapType::Village) << "the map shown is the root's";
    const std::string caption = at(room + "OnlineWinRewardsPanel/caption")->getComponent<engine::Text>()->text();
    // The angle brackets are the ends of the rich text tags around the number, so 112 or 120 would
    // not pass for 12.
    EXPECT_NE(caption.find(">12<"), std::string::npos) << caption;
    // Twelve wins reach the first reward and not the second, so the track must tell reached
    // rewards from those still ahead.
    EXPECT_TRUE(at(room + "OnlineWinRewardsPanel/reward1")->getComponent<engine::Button>()->interactable());
    EXPECT_FALSE(at(room + "OnlineWinRewardsPanel/reward2")->getComponent<engine::Button>()->interactable());

    auto rect = [&](const std::string& path) { return at(room + path)->getComponent<engine::RectTransform>()->canvasRect(); };
    const engine::UiRect prize = rect("prize"), track = rect("OnlineWinRewardsPanel"), find = rect("findButton");
    EXPECT_GE(prize.y, track.yMax()) << "the figures stand above the track";
    EXPECT_GE(track.y, find.yMax()) << "the track stands above the find button";
    // The track is the narrow one, so its rewards are held against the sides of the panel rather
    // than those of the canvas.
    const engine::UiRect panel = at(screen + "panels/roomInfoContainer")->getComponent<engine::RectTransform>()->canvasRect();
    for (const char* reward : {"reward1", "reward2", "reward3"}) {
      const engine::UiRect r = rect(std::string("OnlineWinRewardsPanel/") + reward);
      EXPECT_GE(r.x, panel.x) << reward;
      EXPECT_LE(r.xMax(), panel.xMax()) << reward;
    }
  }
}

TEST_F(OnlineLobbyPicturesTest, TheRoomCardAndItsInfoPopup) {
  returningRider();
  open();
  auto* canvas = engine::GameObject::findInScene("Canvas");
  // Added to the canvas ahead of the cards, so that they are drawn over it.
  auto* shade = uiStretched("cardShade", canvas);
  uiImage(shade, "square", UiLook::bar);
  // These are copies, and the settings must hold both rooms because the results are dereferenced
  // unchecked. From here on the local name hides the fixture's open(), so the scene has to be
  // opened before this line.
  OnlineRoomType open = *GameRoot::instance()->syncedData.roomOfMap(MapType::Village, 0);
  OnlineRoomType locked = *GameRoot::instance()->syncedData.roomOfMap(MapType::Winter, 1);
  buildOnlineRoomCard(canvas, "OpenCard", {0.5f, 0.5f}, {-180, 0})->Setup(open);
  buildOnlineRoomCard(canvas, "LockedCard", {0.5f, 0.5f}, {180, 0})->Setup(locked);
  step();
  auto cards = render("online_room_cards.png");
  ASSERT_NE(cards, nullptr);
  const auto prize = centre("Canvas/OpenCard/UnlockedGroup/winnerPaid/value");
  EXPECT_GT(count(*cards, static_cast<int>(prize.x) - 75, static_cast<int>(prize.y) - 18, static_cast<int>(prize.x) + 75,
                  static_cast<int>(prize.y) + 18, UiLook::gold),
            100)
      << "the open room's prize";
  // Opens the popup from the unlocked card; its picture is there to be looked at, and the test
  // asks only that one was drawn.
  click("Canvas/OpenCard/UnlockedGroup/target/InfoClickable");
  step(2);
  auto info = render("online_room_info.png");
  ASSERT_NE(info, nullptr);
}

}  // namespace
