// The top bar's figures: counted up or down over a second, flashed and ended on
// the balance as it stands; the level stepped as its bar fills; the VIP badge.
#include <gtest/gtest.h>

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/sprite_registry.h"
#include "menus/main_menu_hud.h"
#include "menus/store_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "ui_kit/ui_palette.h"
#include "ui_kit/ui_particle_burst.h"

using namespace game;

namespace {

// Plays the home screen's top bar in a running menu scene. The usual path seeds the key-value
// store, calls open(), changes the live profile and steps frames to a chosen game time, then
// compares labels, colours, the bar and the old values the bar keeps. Seeds go in before open(),
// as the figures first shown come from them. Middle samples check the course of an animation, and
// samples past its end check what it leaves behind.
class MainMenuHudTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    returningRider();
  }
  MainMenuHud* hud() { return MainMenuHud::instance(); }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  // Gives the game time at which the coin sound last began, so two equal readings mean that it did
  // not play in between.
  double lastCoinSound() {
    auto* sounds = MenuSoundManager::instance();
    return sounds->pool[sounds->audioList.at(SoundEffectId::COIN_COUNTING)].lastPlay;
  }
  // Steps until `seconds` of game time have passed since `from`.
  void stepTo(double from, double seconds) {
    while (engine::Time::time() < from + seconds - 1e-9) step();
  }
};

TEST_F(MainMenuHudTest, ACoinPurchaseCountsUpFlashesOnceAndEndsOnTheBalance) {
  store.setInt("coins", 1000);
  open();
  EXPECT_EQ(hud()->coinsLabel->text(), "1,000");
  const double before = lastCoinSound();
  profile()->addCoins(5000, CoinTransactionReason::PURCHASE);
  // No frame runs between the purchase and this reading, so it marks the start of the count.
  const double begin = engine::Time::time();
  EXPECT_GT(lastCoinSound(), before) << "the counting sound";
  const double sound = lastCoinSound();
  EXPECT_TRUE(hud()->coinParticles->isPlaying());
  stepTo(begin, 0.5);
  // The count is linear: half way through its second it shows 1,000 + 0.5 * 5,000 = 3,500.
  EXPECT_EQ(hud()->coinsLabel->text(), "3,500");
  const engine::Color mid = hud()->coinsLabel->color();
  EXPECT_NEAR(mid.r, UiPalette::valueIncreaseColor.r, 0.05f) << "the flash peaks half way";
  stepTo(begin, 1.1);
  EXPECT_EQ(hud()->coinsLabel->text(), "6,000");
  EXPECT_EQ(hud()->coinsLabel->color(), UiPalette::coinColor);
  EXPECT_EQ(hud()->oldCoins, 6000);
  EXPECT_EQ(lastCoinSound(), sound) << "one counting sound for one change";
}

TEST_F(MainMenuHudTest, SpendingFlashesTheDecreaseWithoutSoundOrParticles) {
  store.setInt("coins", 5000);
  open();
  const double before = lastCoinSound();
  // Compares the number of bursts begun rather than asking isPlaying(), so a burst that started
  // and ended between the two readings would still show.
  const int plays = hud()->coinParticles->plays;
  profile()->removeCoins(2000, CoinTransactionReason::UPGRADE);
  const double begin = engine::Time::time();
  stepTo(begin, 0.5);
  EXPECT_NEAR(hud()->coinsLabel->color().r, UiPalette::valueDecreaseColor.r, 0.05f);
  stepTo(begin, 1.1);
  EXPECT_EQ(hud()->coinsLabel->text(), "3,000");
  EXPECT_EQ(lastCoinSound(), before);
  EXPECT_EQ(hud()->coinParticles->plays, plays);
}

TEST_F(MainMenuHudTest, AnEarlierLongerCountEndsOnTheBalanceAsItStandsNow) {
  store.setInt("coins", 0);
  open();
  // The duration is shared by all counts, so it is set anew before each change. The 2 s count is
  // about 0.1 s old when the 0.5 s one begins, and it therefore finishes last. Its own target was
  // 100, and ending on that would wipe out the 1,000 already reached.
  MainMenuHud::coinChangeAnimationDuration = 2;
  profile()->addCoins(100, CoinTransactionReason::PURCHASE);  // counts for 2 s
  step(6);
  MainMenuHud::coinChangeAnimationDuration = 0.5f;
  profile()->addCoins(900, CoinTransactionReason::PURCHASE);  // ends first
  const double begin = engine::Time::time();
  stepTo(begin, 2.1);
  EXPECT_EQ(hud()->coinsLabel->text(), "1,000");
  EXPECT_EQ(hud()->oldCoins, 1000);
}

TEST_F(MainMenuHudTest, ALevelGainStepsTheFigureAsTheBarPassesFull) {
  store.setFloat("playerLevel", 4.8f);
  open();
  EXPECT_EQ(hud()->levelLabel->text(), "4");
  EXPECT_NEAR(hud()->levelBar->fillAmount, 0.8f, 1e-4f) << "on entering: the plain fraction";
  // Keeps a figure only when it differs from the one before, so a skipped level, a step back or a
  // flicker would all change the list.
  std::vector<std::string> shown;
  profile()->setLevel(6.3f);
  const double begin = engine::Time::time();
  while (engine::Time::time() < begin + 1.05) {
    const std::string now = hud()->levelLabel->text();
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "5", "6"}));
  // After a gain the fraction is drawn between 0.08 and 0.92 of the bar: 0.3 becomes 0.08 + 0.84 *
  // 0.3 = 0.332. On entering, the same level fills a plain 0.3.
  EXPECT_NEAR(hud()->levelBar->fillAmount, 0.08f + 0.84f * 0.3f, 1e-3f);
  EXPECT_NEAR(hud()->oldLevel, 6.3f, 1e-5f);
  EXPECT_EQ(hud()->levelGlow->color().a, 0.0f);
}

TEST_F(MainMenuHudTest, OnEnteringTheBarShowsThePlainFraction) {
  store.setFloat("playerLevel", 6.3f);
  open();
  EXPECT_EQ(hud()->levelLabel->text(), "6");
  EXPECT_NEAR(hud()->levelBar->fillAmount, 0.3f, 1e-4f);
}

TEST_F(MainMenuHudTest, TheVipBadgeIsTheLevelsIconClampedToTheSix) {
  store.setInt("playerVipPoint", 500);  // level 5
  open();
  EXPECT_EQ(hud()->vipLevel->sprite(), engine::SpriteRegistry::find(hud()->vipIcons[5]));
  profile()->setVipPoint(0);
  // The icon is refreshed by hand here; no points at all must still give a valid index, the first
  // icon.
  hud()->updateVipLevel();
  EXPECT_EQ(hud()->vipLevel->sprite(), engine::SpriteRegistry::find(hud()->vipIcons[0]));
}

TEST_F(MainMenuHudTest, TheBalancesOpenTheStoreOnTheirTab) {
  open();
  struct Case {
    const char* button;
    StoreTab tab;
  };
  for (Case c : {Case{"CoinsButton", StoreTab::Coin}, Case{"TicketsButton", StoreTab::Ticket},
                 Case{"VipBadgeButton", StoreTab::Vip}}) {
    click(std::string("Canvas/TopBar/container/") + c.button);
    // Stops before instance() is used on a store that did not open.
    ASSERT_TRUE(StoreScreen::isOpen()) << c.button;
    EXPECT_EQ(StoreScreen::instance()->currentTab, c.tab) << c.button;
    back();
    EXPECT_FALSE(StoreScreen::isOpen()) << c.button;
  }
}

}  // namespace
