// The paid offers on the menu scene: the starter pack with its timer, bought
// or run out; the promotions offered one after the other and a promotion that
// is a store link; the VIP plan page, a held plan, a plan bought and a plan
// changed while its purchase runs; the free-bike notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/free_bike_popup.h"
#include "menus/promotion_popup.h"
#include "menus/recommend_gift_page.h"
#include "menus/starter_pack_popup.h"
#include "menus/store_screen_builder.h"
#include "platform/app_store.h"
#include "platform/url_opener.h"
#include "services/purchase_manage.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/run_redline.h"

namespace game {
namespace {

// Runs the paid offers on the menu scene, from the click on an offer to the goods arriving in the
// profile. The fixture swaps in a store that approves purchases after a delay, so a test notes the
// balances, buys, and steps until the coins change. The wall clock stays fixed while steps pass,
// which keeps countdown labels exact until a test advances it by hand. The two path prefixes lead
// to the buttons inside the starter pack and the plan page.
const std::string kStarter = "Canvas/StarterPackPopup/container/box/";
const std::string kPlans = "Canvas/RecommendGiftPage/vipContainer/box/";

class OffersTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    dir = testing_support::makeTempDir("redline-offers");
  }
  // The sink is static and may hold a lambda that refers to a test's local vector, so it is
  // cleared before anything else. The directory given to the store goes last, after the scene has
  // been torn down.
  void TearDown() override {
    platform::UrlOpener::sink = nullptr;
    MenuSceneFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  // The menu with a store that approves each purchase a couple of seconds after it is asked.
  void openMenu() {
    // load() is used instead of open() so that the approving store is in place before the first
    // step, when the scene's start-up runs. The 70 steps then let that start-up finish.
    returningRider();
    load();
    PurchaseManage::instance()->setStore(std::make_unique<platform::AppStore>(platform::StoreAnswer::Approve, dir));
    step(70);
  }
  PlayerProfile* profile() { return PlayerProfile::instance(); }
  std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-economy", name);
  }
  std::string dir;
};

TEST_F(OffersTest, TheStarterPackShowsItsGoodsAndTimeLeftAndEndsForGoodWhenBought) {
  const int left = 30 * 3600 + 5 * 60 + 7;
  const int duration = 259200;  // the synced pack's
  // Places the install so that 30:05:07 of the window remains: 259200 - 108307 = 150893 seconds
  // before now. The hours are not split into days, so the label can go above 24.
  store.setInt("installTimeStamp", int(kNow) - (duration - left));
  openMenu();
  click("Canvas/MainMenu/Offers/StarterPackButton");
  step(3);
  auto* popup = StarterPackPopup::instance();
  ASSERT_TRUE(StarterPackPopup::isOpen());
  EXPECT_EQ(text(popup->timeLeftLabel), "30:05:07");
  EXPECT_EQ(text(popup->iconTimeLeftLabel), "30:05:07");
  EXPECT_EQ(text(popup->coinLabel), "50,000 coins");
  EXPECT_EQ(text(popup->ticketLabel), "10 tickets");
  EXPECT_EQ(text(popup->priceLabel), "$2.99");
  EXPECT_EQ(text(popup->oldPriceLabel), "$9.99");
  ASSERT_NE(render("starter_pack.png"), nullptr);

  // Balances are noted before the purchase, because the checks are on what it adds and not on the
  // starting amounts.
  const int coins = profile()->coins(), tickets = profile()->tickets();
  click(kStarter + "buyButton");
  // The store answers a couple of seconds later, so the test polls for the coins; the 300 steps
  // are an upper bound.
  ASSERT_TRUE(stepUntil([&] { return profile()->coins() == coins + 50000; }, 300));
  EXPECT_EQ(profile()->tickets(), tickets + 10);
  EXPECT_TRUE(profile()->isCarPurchased("kawasaki_ninja_zx10r"));
  EXPECT_EQ(profile()->lastSelectedCarModel(), "kawasaki_ninja_zx10r");
  // A stamp of 1 puts the window's end at 259201, far behind the fixed clock, so the pack cannot
  // come back.
  EXPECT_EQ(profile()->installTimeStamp(), 1);
  EXPECT_FALSE(StarterPackPopup::isOpen());

  // The next menu's pop-up stays off: its timer never runs again.
  open();
  EXPECT_FALSE(StarterPackPopup::instance()->enabled());
}

TEST_F(OffersTest, AStarterPackWhoseWindowEndsHidesWithinASecond) {
  store.setInt("installTimeStamp", int(kNow) - 259200 + 2);  // two seconds left
  openMenu();
  StarterPackPopup::display();
  step(3);
  ASSERT_TRUE(StarterPackPopup::isOpen());
  // Steps do not move the fixed clock, so the two remaining seconds are passed by hand. The 70
  // steps after it, a little over a second, give the popup time to notice.
  engine::Clock::advance(3);
  step(70);
  EXPECT_FALSE(StarterPackPopup::isOpen());
  EXPECT_FALSE(StarterPackPopup::instance()->enabled());
}

TEST_F(OffersTest, PromotionsAreOfferedInTurnAndAStoreLinkIsNeverBought) {
  openMenu();
  buildPromotionPopup(at("Canvas"));  // the race scene's, where the results offer it
  // The popup was just added to a running scene and needs a step for its own start-up.
  step();
  // A reference to the live list, so the assignment below replaces what the popup picks from. The
  // three offers are copied from the first synced one beforehand and differ in id and bike, and
  // the last also in its link.
  auto& promotions = GameRoot::instance()->syncedData.promotions;
  PromotionOffer first = promotions.front(), second = first, link = first;
  first.id = "1";
  first.carModel = "ducati_panigale_v4";
  second.id = "2";
  second.carModel = "kawasaki_ninja_h2r";
  link.id = "3";
  link.carModel = "bmw_s1000rr";
  link.marketURL = "market://details?id=com.example.bikes";
  promotions = {first, second, link};

  // The ASSERT guards the dereference of currentPromotion on the next line. Hiding the popup is
  // what moves on to the following offer.
  ASSERT_TRUE(PromotionPopup::hasPromotion());
  EXPECT_EQ(PromotionPopup::currentPromotion->id, "1");
  PromotionPopup::instance()->hide();
  ASSERT_TRUE(PromotionPopup::hasPromotion());
  EXPECT_EQ(PromotionPopup::currentPromotion->id, "2");
  PromotionPopup::instance()->hide();

  // The store link: the popup closes, the desktop opens nothing, nothing is bought.
  ASSERT_TRUE(PromotionPopup::hasPromotion());
  EXPECT_EQ(PromotionPopup::currentPromotion->id, "3");
  std::vector<std::string> opened;
  // Collects any address handed to the opener; the list must stay empty, as the desktop refuses
  // the link before it gets there.
  platform::UrlOpener::sink = [&](const std::string& url) { opened.push_back(url); };
  engine::log::Capture log;
  PromotionPopup::instance()->display();
  step();
  PromotionPopup::instance()->buttonBuyClicked();
  // Longer than the store takes to approve, so a purchase started by mistake would have granted
  // the bike by now.
  step(200);
  EXPECT_FALSE(PromotionPopup::isOpen());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.contains("store link the desktop cannot open"));
  EXPECT_FALSE(log.contains("_purchaseInProgress")) << "no purchase started";
  EXPECT_FALSE(profile()->isCarPurchased("bmw_s1000rr"));
  EXPECT_FALSE(PromotionPopup::hasPromotion()) << "each offered once a run";
}

TEST_F(OffersTest, AHeldPlanIsPreselectedAndShownSubscribed) {
  openMenu();
  // The purchase manager sets the flags from the store's receipts as it starts.
  store.setString("vipPremiumPurchased", "true");
  store.setString("vipBasicPurchased", "false");
  store.setString("vipUltimatePurchased", "false");
  click("Canvas/MainMenu/Offers/VipButton");
  step(2);
  auto* page = RecommendGiftPage::Instance();
  ASSERT_TRUE(page->isOpen());
  EXPECT_EQ(text(page->vipDes), "You hold the Premium plan");
  EXPECT_EQ(page->currSelPlan, "Premium");
  EXPECT_EQ(text(page->vipBtnTxt), "SUBSCRIBED");
  // The held plan cannot be bought again, but the button has to come back to life when another
  // plan is selected.
  EXPECT_FALSE(page->vipBuyBtn->interactable());
  click(kPlans + "plans/Basic");
  EXPECT_EQ(page->currSelPlan, "Basic");
  EXPECT_EQ(text(page->vipBtnTxt), "$4.99 / 7 Days");
  EXPECT_TRUE(page->vipBuyBtn->interactable());
  ASSERT_NE(render("vip_plans.png"), nullptr);
}

TEST_F(OffersTest, UltimateGrantsItsGoodsAndAPlanChangedMeanwhileChangesNothing) {
  openMenu();
  click("Canvas/MainMenu/Offers/VipButton");
  step(2);
  auto* page = RecommendGiftPage::Instance();
  const int coins = profile()->coins(), tickets = profile()->tickets(), vip = profile()->vipPoint();
  click(kPlans + "plans/Ultimate");
  click(kPlans + "vipBuyBtn");
  // Changes the selection between the purchase and its approval. The grant must follow the plan
  // that was bought, so the goods below are Ultimate's and Basic stays unbought.
  click(kPlans + "plans/Basic");  // while the store answers
  // Waits for any rise in coins and leaves the exact amount to the next check, so a wrong grant
  // shows its number instead of timing out.
  ASSERT_TRUE(stepUntil([&] { return profile()->coins() > coins; }, 300));
  EXPECT_EQ(profile()->coins(), coins + 330000);
  EXPECT_EQ(profile()->tickets(), tickets + 20);
  EXPECT_EQ(profile()->vipPoint(), vip + 150);
  EXPECT_EQ(store.getString("vipUltimatePurchased"), "true");
  EXPECT_NE(store.getString("vipBasicPurchased"), "true");
  // The day of the year on the fixed date: 31 + 28 + 31 + 30 = 120.
  EXPECT_EQ(store.getInt("VipDay"), 120) << "30 April";
  // The page rewrites its description on a later step than the grant.
  step();
  EXPECT_EQ(text(page->vipDes), "You hold the Ultimate plan");
}

TEST_F(OffersTest, TheFreeBikeNoticeNamesItsHours) {
  openMenu();
  FreeBikePopup::display("ducati_panigale_v4", 24);
  step(2);
  ASSERT_TRUE(FreeBikePopup::instance()->container->activeSelf());
  EXPECT_EQ(text(FreeBikePopup::instance()->messageLabel), "Free to ride for 24 more hours");
  FreeBikePopup::hide();
  // Checked without a step in between: hiding takes effect at once.
  EXPECT_FALSE(FreeBikePopup::instance()->container->activeSelf());
}

}  // namespace
}  // namespace game
