// The room card's figures, picture and lock, its info popup, and the globe's
// markers fading in and out as their places turn past the viewer.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/globe_markers.h"
#include "menus/online_room_card.h"
#include "scenes/main_menu_parts.h"
#include "scenes/menu_sprites.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/engine_fixture.h"
#include "ui_kit/message_popup.h"

using namespace game;

namespace {

// Builds a room card and a globe marker and reads back what their labels, images and groups hold.
// The card tests go through card(), which opens the menu scene first because the card hangs on its
// Canvas, then pass rooms made by room() to Setup on that one card, so a later room must overwrite
// what an earlier one left. The globe tests need no menu: place() makes a globe with one point,
// and stepped frames move its turn and its fade on. The expected fade values count sixty frames to
// a second.
class OnlineRoomCardTest : public MenuSceneFixture {
 protected:
  OnlineRoomCard* card() {
    returningRider();
    open();
    return buildOnlineRoomCard(engine::GameObject::findInScene("Canvas"), "RoomCard", {0.5f, 0.5f}, {0, 0});
  }
  static OnlineRoomType room(MapType map, int distance, int points, int bet) {
    OnlineRoomType r;
    r.Name = "Night Run";
    r.Level = map;
    r.TargetDistance = distance;
    r.TargetPoint = points;
    r.Bet = bet;
    r.Online = 1240;
    r.Color = {88, 196, 92, 255};
    return r;
  }
};

TEST_F(OnlineRoomCardTest, TheCardShowsTheRoomsFigures) {
  OnlineRoomCard* c = card();
  struct Case {
    int distance, points, bet;
    const char *target, *bet_, *prize;
  };
  // A distance above zero is the target, in km; at 0 or below the points take its place, so -3
  // with 800 points reads "800". The prize is twice the bet, 250 giving 500, and is held at the
  // largest int: twice 2,000,000,000 would be 4,000,000,000, which an int cannot hold.
  for (const Case& k : {Case{12, 0, 250, "12 KM", "250", "500"}, Case{0, 50000, 1000, "50,000", "1,000", "2,000"},
                        Case{-3, 800, 0, "800", "0", "0"},
                        Case{5, 0, 2000000000, "5 KM", "2,000,000,000", "2,147,483,647"}}) {
    SCOPED_TRACE(k.target);
    c->Setup(room(MapType::Village, k.distance, k.points, k.bet));
    EXPECT_EQ(c->TargetText->text(), k.target);
    EXPECT_EQ(c->BetText->text(), k.bet_);
    EXPECT_EQ(c->WinnerPaidText->text(), k.prize);
  }
  // The figures that room() keeps the same are read once, after the last case.
  EXPECT_EQ(c->OnlineCountText->text(), "1,240");
  EXPECT_EQ(c->NameLabel->text(), "Night Run");
  EXPECT_TRUE(c->NameLabel->color() == engine::Color::fromBytes(88, 196, 92));
  EXPECT_TRUE(c->OverlayImage->color() == engine::Color::fromBytes(88, 196, 92));
  EXPECT_EQ(c->BgImage->sprite()->name, MenuSprites::mapThumb(MapType::Village));
  // A map without a picture of its own leaves the last one.
  c->Setup(room(MapType::City2, 3, 0, 10));
  EXPECT_EQ(c->BgImage->sprite()->name, MenuSprites::mapThumb(MapType::Village));
}

TEST_F(OnlineRoomCardTest, TheRoomIsOpenWithItsMapsDayAndOtherwiseSaysWhatToUnlock) {
  OnlineRoomCard* c = card();
  // The lock follows the profile's Day weather for the room's map, so the same card goes from open
  // to locked and, after the unlock, to open again.
  c->Setup(room(MapType::Village, 3, 0, 10));  // Village's day is every rider's from the start
  EXPECT_TRUE(c->UnlockedGroup->activeSelf());
  EXPECT_FALSE(c->LockedGroup->activeSelf());
  c->Setup(room(MapType::Winter, 3, 0, 10));
  EXPECT_FALSE(c->UnlockedGroup->activeSelf());
  EXPECT_TRUE(c->LockedGroup->activeSelf());
  EXPECT_EQ(c->RoomLockedDescription->text(), "Unlock Winter to enter");
  PlayerProfile::instance()->unlockWeatherForLevel(MapType::Winter, WeatherType::Day);
  // Setup is called again after the unlock, as it is the call that these checks rely on to choose
  // between the two groups.
  c->Setup(room(MapType::Winter, 3, 0, 10));
  EXPECT_TRUE(c->UnlockedGroup->activeSelf());
}

TEST_F(OnlineRoomCardTest, TheInfoButtonExplainsTheTarget) {
  OnlineRoomCard* c = card();
  c->Setup(room(MapType::Village, 12, 0, 10));
  // The first target is asked through a real click, which also proves the button's path and
  // wiring; the second calls the handler directly.
  click("Canvas/RoomCard/UnlockedGroup/target/InfoClickable");
  step();
  ASSERT_TRUE(MessagePopup::isOpen());
  EXPECT_EQ(MessagePopup::instance()->titleLabel->text(), "How to win");
  EXPECT_EQ(MessagePopup::instance()->messageLabel->text(), "The first rider to ride 12 km wins the whole prize.");
  ASSERT_EQ(MessagePopup::instance()->activeButtons.size(), 1u);
  MessagePopup::hide();
  // Distance 0 turns the text from kilometres to points, by the same choice as on the card's face.
  c->Setup(room(MapType::Village, 0, 50000, 10));
  c->InfoClickableClicked();
  step();
  EXPECT_EQ(MessagePopup::instance()->messageLabel->text(), "The first rider to score 50,000 points wins the whole prize.");
}

// ---------------------------------------------------------------- globe

class GlobeMarkersTest : public testing_support::EngineFixture {
 protected:
  // A globe with one place at `yaw` degrees; the globe does not turn while time stands still.
  WorldPointData& place(float yaw) {
    // The globe is created inactive and switched on only after its point is added, so that
    // enabling it finds the marker to hide.
    auto* globe = engine::GameObject::create("globe", nullptr, false);
    auto* at = engine::GameObject::create("place", globe);
    const float a = yaw * engine::mathf::Deg2Rad;
    // The place lies 0.5 from the vertical axis in the direction of its yaw: 180 degrees gives x
    // near 0 and z -0.5. Its own rotation has the same yaw, the angle the band is tested against.
    at->transform().setLocalPosition({0.5f * std::sin(a), 0.2f, 0.5f * std::cos(a)});
    at->transform().setLocalEulerAngles({0, yaw, 0});
    auto* image = engine::GameObject::create("marker")->addComponent<engine::Image>();
    markers = globe->addComponent<GlobeMarkers>();
    markers->points.push_back({at, image});
    globe->setActive(true);
    // A reference into the points vector: it holds only until another point is added or the globe
    // is destroyed.
    return markers->points.back();
  }
  float scale(const WorldPointData& p) { return p.image->gameObject()->transform().localScale().x; }
  GlobeMarkers* markers = nullptr;
};

TEST_F(GlobeMarkersTest, OnlyAPlaceStrictlyInsideTheBandStartsAFadeIn) {
  engine::Time::setTimeScale(0);
  struct Case {
    float yaw;
    bool fades;
  };
  // The band runs from 110 to 230 degrees with both ends outside it, so 110 stays hidden while
  // 110.5 starts to fade.
  for (const Case& c : {Case{110, false}, Case{230, false}, Case{110.5f, true}, Case{229.5f, true}, Case{180, true},
                        Case{60, false}, Case{300, false}}) {
    SCOPED_TRACE(c.yaw);
    WorldPointData& p = place(c.yaw);
    // Two frames are far fewer than the eighteen of a whole fade, so a marker that has started is
    // still animating here.
    step(2);
    EXPECT_NEAR(GlobeMarkers::yawOf(p.tranform), c.yaw, 1e-3);
    EXPECT_EQ(p.isVisible, c.fades);
    EXPECT_EQ(p.isAnimating, c.fades);
    // The globe goes before the next case makes its own, and p must not be used after this.
    engine::GameObject::destroy(markers->gameObject());
    step();
  }
}

TEST_F(GlobeMarkersTest, AFadeTakesThreeTenthsOfASecondInAndOut) {
  WorldPointData& p = place(180);
  EXPECT_FLOAT_EQ(p.image->color().a, 0) << "hidden as the globe is enabled";
  step();  // the fade starts, at nothing
  EXPECT_TRUE(p.isAnimating);
  EXPECT_NEAR(p.image->color().a, 0, 1e-4);
  EXPECT_NEAR(scale(p), 0.3f, 1e-4);
  // Nine frames are half the fade: alpha is half of 1, and the scale is 0.3 + 0.5 * (0.7 - 0.3) =
  // 0.5.
  step(9);  // 0.15 s
  EXPECT_NEAR(p.image->color().a, 0.5f, 1e-3);
  EXPECT_NEAR(scale(p), 0.5f, 1e-3);
  EXPECT_TRUE(p.isAnimating);
  step(9);  // 0.3 s
  EXPECT_FALSE(p.isAnimating);
  EXPECT_TRUE(p.isVisible);
  EXPECT_FLOAT_EQ(p.image->color().a, 1);
  EXPECT_FLOAT_EQ(scale(p), 0.7f);
  // The marker sits over its place: world x and y.
  const engine::Vector3 world = p.tranform->transform().position();
  EXPECT_NEAR(engine::RectTransform::of(p.image->gameObject())->anchoredPosition().x, world.x, 1e-4);
  EXPECT_NEAR(engine::RectTransform::of(p.image->gameObject())->anchoredPosition().y, world.y, 1e-4);

  // The globe turns 40 degrees a second: past 230 in 1.25 s, then the fade out.
  const double from = engine::Time::time();
  ASSERT_TRUE(stepUntil([&p] { return p.isAnimating; }, 120));
  // From 180 to 230 is 50 degrees, 1.25 s at 40 a second. The fade in has used 0.3 s of it, so
  // 0.95 s remain, give or take two frames.
  EXPECT_NEAR(engine::Time::time() - from, 50.0 / 40 - 0.3, 2.0 / 60) << "turned past 230";
  // isVisible drops as the fade out begins, not when it ends, so it tells the direction of a
  // running fade.
  EXPECT_FALSE(p.isVisible);
  step(18);
  EXPECT_FALSE(p.isAnimating);
  EXPECT_FLOAT_EQ(p.image->color().a, 0);
  EXPECT_FLOAT_EQ(scale(p), 0.3f);
}

}  // namespace
