// The store in the menu scene: its tabs and VIP line by the player's VIP
// level, the VIP panel, the packs bought through the purchase manager and
// granted on delivery, a slot without a pack, the purchase overlay's panels
// and their timers, and the store over a busy case reel.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/game_constants.h"
#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/case_opening_screen.h"
#include "menus/purchase_tip_message_plane.h"
#include "menus/store_screen.h"
#include "platform/app_store.h"
#include "platform/games_service.h"
#include "platform/local_games_service.h"
#include "platform/url_opener.h"
#include "services/games_service_manager.h"
#include "services/purchase_manage.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/run_redline.h"
#include "ui_kit/ui_palette.h"

namespace game {
namespace {

// Opens the store in the loaded menu scene, clicks its objects by path and compares the widgets,
// the player's profile, the sounds and the log with what each case expects. Every test calls
// openMenu() first, because it saves the rider's points, loads the scene and gives the purchase
// manager a store with a scripted answer. A purchase runs from the buy button to that store and
// comes back some frames later as a grant in the profile, so the tests step frames until the
// result shows. Time passes in steps of 60 to the second.
const std::string kStore = "Canvas/storeScreen/container/";

// One temporary folder per test serves both the local games service and the simulated app store,
// so nothing saved by one test reaches the next.
class StoreScreenTest : public MenuSceneFixture {
 protected:
  // The games service is installed here, ahead of openMenu(), so it is already in place when the
  // menu scene loads.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    dir = testing_support::makeTempDir("redline-store-screen");
    platform::GamesService::install(std::make_unique<platform::LocalGamesService>(dir));
  }
  // The sink is static and may hold a lambda that refers to a test's local variables. It is
  // cleared here as well, because a failed ASSERT leaves a test before its own reset. The folder
  // goes last, once the scene is down.
  void TearDown() override {
    platform::UrlOpener::sink = nullptr;
    MenuSceneFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  // The menu of a rider with these VIP points; the store answers purchases as told.
  void openMenu(int vipPoints = 0, platform::StoreAnswer answer = platform::StoreAnswer::Approve) {
    returningRider();
    // The points are saved before the load so that the menu starts with them.
    store.setInt("playerVipPoint", vipPoints);
    load();
    // The manager is used without a null check, so this has to come after load().
    PurchaseManage::instance()->setStore(std::make_unique<platform::AppStore>(answer, dir));
    step();
    // Sets the points on the live profile too, so the level under test does not depend on what the
    // load made of the saved value.
    if (auto* p = PlayerProfile::instance()) p->setVipPoint(vipPoints);
    step(70);  // the store is ready
  }
  StoreScreen* screen() { return StoreScreen::instance(); }
  PurchaseTipMessagePlane* overlay() { return PurchaseTipMessagePlane::Instance(); }
  std::string text(engine::Text* t) { return t ? t->text() : "<none>"; }
  // The tests only assert that a device came back; they compare no pixels.
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-economy", name);
  }
  std::string dir;
};

TEST_F(StoreScreenTest, TheVipLineAndPanelFollowTheVipLevel) {
  // The level counts from 1, and 0 means the rider has no VIP level yet.
  struct Case {
    int points, level;
    const char* coinLine;
    const char* ticketLine;
  };
  // Without a level both tabs show the same invitation. With one, the line gives the rating and
  // names the kind of pack on the open tab: 120 points make level 3 with a rating of 20, 900
  // points make level 5 with 40.
  const Case cases[] = {
      {0, 0, "Every purchase earns VIP points: VIP riders open premium cases for free",
       "Every purchase earns VIP points: VIP riders open premium cases for free"},
      {120, 3, "Your VIP rating: 20 — every coin pack adds VIP points",
       "Your VIP rating: 20 — every ticket pack adds VIP points"},
      {900, 5, "Your VIP rating: 40 — every coin pack adds VIP points",
       "Your VIP rating: 40 — every ticket pack adds VIP points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The menu is loaded again for each case, so no tab or marker is left from the level before.
    openMenu(c.points);
    screen()->display(StoreTab::Coin);
    step();
    ASSERT_TRUE(StoreScreen::isOpen());
    EXPECT_EQ(text(screen()->vipComment), c.coinLine);
    click(kStore + "tabs/ticketsToggle");
    EXPECT_EQ(screen()->currentTab, StoreTab::Ticket);
    EXPECT_TRUE(shown(kStore + "ticketsTab"));
    EXPECT_FALSE(shown(kStore + "coinsTab"));
    EXPECT_EQ(text(screen()->vipComment), c.ticketLine);

    // The VIP panel: the level's cell coloured, the marker and the bar's tick on it.
    click(kStore + "tabs/vipToggle");
    EXPECT_FALSE(screen()->vipComment->gameObject()->activeSelf());
    for (int i = 0; i < 5; ++i) {
      // Cells count from 0 and levels from 1: level 3 colours cell 2, and level 0 looks for cell
      // -1, so all five must stay white.
      const engine::Color want = i == c.level - 1 ? UiPalette::vipBgColor : engine::Color::white();
      EXPECT_EQ(screen()->vipLevelBg[size_t(i)]->color(), want) << "cell " << i + 1;
    }
    EXPECT_EQ(screen()->vipSelected->gameObject()->activeSelf(), c.level > 0);
    EXPECT_EQ(screen()->vipBarTick->gameObject()->activeSelf(), c.level > 0);
    // The guard keeps level 0 away from the index below, where level - 1 would turn into a huge
    // size_t.
    if (c.level > 0) {
      EXPECT_EQ(screen()->vipSelected->anchoredPosition(),
                engine::RectTransform::of(screen()->vipLevelBg[size_t(c.level - 1)]->gameObject())->anchoredPosition());
    }
    EXPECT_EQ(text(screen()->vipPoint), std::to_string(c.points));
    if (c.level == 3) {
      ASSERT_NE(render("store_vip_tab.png"), nullptr);
    }

    // The free tab hides every tab and the VIP line and notes the visit.
    click(kStore + "tabs/freeToggle");
    for (const char* tab : {"coinsTab", "ticketsTab", "vipTab"}) EXPECT_FALSE(shown(kStore + tab)) << tab;
    EXPECT_TRUE(shown(kStore + "freeTab"));
    EXPECT_FALSE(screen()->vipComment->gameObject()->activeSelf());
    EXPECT_EQ(PlayerProfile::instance()->lastFreeStoreVisitTime(), PlayerProfile::currentTimestamp());
  }
}

TEST_F(StoreScreenTest, EachTabShowsItsPacksWithTheStoresPriceText) {
  openMenu();
  // Stored before the store opens, so the button's text can be told from the pack's own price. The
  // other ticket packs are left alone.
  PlayerProfile::instance()->setPriceOf("com.zkp.ticket_2", "4,99 €");
  screen()->display(StoreTab::Coin);
  step();
  auto& packs = GameRoot::instance()->storedata;
  // An empty list would let the loop below pass without checking anything, and back() further down
  // needs at least one slot.
  ASSERT_FALSE(screen()->coinPacks.empty());
  for (const auto& slot : screen()->coinPacks) {
    // A slot holds only the pack's id; price and points are looked up in the game's store data by
    // that id.
    const CoinPack* pack = packs.getCoinPackWithID(slot.sku);
    ASSERT_NE(pack, nullptr) << slot.sku;
    EXPECT_EQ(text(slot.priceLabel), pack->price);
    EXPECT_EQ(text(slot.vipPointLabel), "+" + std::to_string(pack->vipPoint));
  }
  // Large amounts are grouped by thousands with commas.
  EXPECT_EQ(text(screen()->coinPacks.back().coinsLabel), "1,200,000");
  ASSERT_NE(render("store_coin_tab.png"), nullptr);

  click(kStore + "tabs/ticketsToggle");
  const std::string ticket2 = kStore + "ticketsTab/com.zkp.ticket_2/";
  EXPECT_EQ(text(at(ticket2 + "buyButton")->getComponentInChildren<engine::Text>()), "4,99 €")
      << "the store's price text replaces the pack's";
  EXPECT_EQ(at(ticket2 + "ribbon/discountLabel")->getComponent<engine::Text>()->text(), "-15%");
  EXPECT_FALSE(shown(kStore + "ticketsTab/com.zkp.ticket_1/ribbon")) << "no discount, no ribbon";
  EXPECT_TRUE(shown(kStore + "ticketsTab/premiumCase")) << "the reel's premium case is sold here";
  ASSERT_NE(render("store_ticket_tab.png"), nullptr);
}

TEST_F(StoreScreenTest, ASlotWithoutAPackIsHidden) {
  openMenu();
  auto& coins = GameRoot::instance()->storedata.coinPacks;
  // Copied before the pack is erased. The test relies on the first slot belonging to the first
  // pack in the data, since it removes that pack and expects this slot to go.
  const std::string gone = screen()->coinPacks.front().sku;
  coins.erase(coins.begin());
  engine::log::Capture log;
  screen()->display(StoreTab::Coin);
  EXPECT_FALSE(shown(kStore + "coinsTab/" + gone));
  EXPECT_TRUE(log.contains("no coin pack " + gone));
  // One missing pack hides its own slot only; the next slot still shows.
  EXPECT_TRUE(shown(kStore + "coinsTab/" + screen()->coinPacks[1].sku));
}

TEST_F(StoreScreenTest, DeliveredPacksGrantCloseTheStoreAndSaveToTheCloud) {
  openMenu();
  // Waits for the sign-in first, because both deliveries below are expected to save to the cloud.
  ASSERT_TRUE(stepUntil([] { return GamesServiceManager::Instance() && GamesServiceManager::Instance()->Authenticated(); },
                        60));
  auto* profile = PlayerProfile::instance();
  // The returning rider brings balances of their own, so the grants are measured against these.
  const int coins = profile->coins(), tickets = profile->tickets();
  std::vector<SoundEffectId> sounds;
  // The purchase's own sounds (the top bar counts the coins up with its own).
  auto heard = MenuSoundManager::played.subscribe([&](SoundEffectId id) {
    // Other sounds are dropped, so the lists below can be compared exactly, order included.
    if (id == SoundEffectId::UI_PURCHASE || id == SoundEffectId::UI_BACK) sounds.push_back(id);
  });
  int ticketEvents = 0;
  auto sub = StoreScreen::ticketPurchased.subscribe([&] { ++ticketEvents; });

  // A coin pack: coins and VIP points, the purchase sound and then the close sound.
  screen()->display(StoreTab::Coin);
  {
    engine::log::Capture log;
    click(kStore + "coinsTab/com.zkp.coin_1/buyButton");
    EXPECT_TRUE(overlay()->process->activeSelf()) << "waiting for the store";
    // Whatever was heard up to the click is dropped; what remains belongs to the delivery.
    sounds.clear();
    // An approved purchase takes about two seconds to arrive, and 300 frames give it five.
    ASSERT_TRUE(stepUntil([&] { return profile->coins() == coins + 10000; }, 300));
    // The rider started with 0 points, so all 5 come from this pack.
    EXPECT_EQ(profile->vipPoint(), 5);
    EXPECT_EQ(sounds, (std::vector<SoundEffectId>{SoundEffectId::UI_PURCHASE, SoundEffectId::UI_BACK}));
    EXPECT_FALSE(StoreScreen::isOpen());
    EXPECT_FALSE(overlay()->isShowing()) << "a delivery closes the overlay at once";
    EXPECT_TRUE(log.contains("Saving progress to the cloud"));
  }

  // A ticket pack closes the store without the back sound, tells its listeners and saves too.
  screen()->display(StoreTab::Ticket);
  {
    // A new capture, so the cloud save logged for the coin pack cannot satisfy the check for this
    // one.
    engine::log::Capture log;
    click(kStore + "ticketsTab/com.zkp.ticket_1/buyButton");
    sounds.clear();
    ASSERT_TRUE(stepUntil([&] { return profile->tickets() == tickets + 10; }, 300));
    // The count runs over both purchases, so it also shows that the coin pack raised no ticket
    // event.
    EXPECT_EQ(ticketEvents, 1);
    EXPECT_EQ(sounds, (std::vector<SoundEffectId>{SoundEffectId::UI_PURCHASE}));
    EXPECT_FALSE(StoreScreen::isOpen());
    EXPECT_TRUE(log.contains("Saving progress to the cloud"));
  }
}

TEST_F(StoreScreenTest, ARefusedPurchaseGrantsNothingAndTheOverlaySaysCancelled) {
  openMenu(0, platform::StoreAnswer::Decline);
  const int coins = PlayerProfile::instance()->coins();
  screen()->display(StoreTab::Coin);
  click(kStore + "coinsTab/com.zkp.coin_1/buyButton");
  // Waiting for the failure panel makes sure the store has answered; before that, unchanged coins
  // would prove nothing.
  ASSERT_TRUE(stepUntil([this] { return overlay()->fail->activeSelf(); }, 300));
  EXPECT_EQ(text(overlay()->failText), "Cancelled");
  ASSERT_NE(render("purchase_cancelled.png"), nullptr);
  EXPECT_EQ(PlayerProfile::instance()->coins(), coins);
  EXPECT_TRUE(StoreScreen::isOpen()) << "the store stays open";
}

TEST_F(StoreScreenTest, TheOverlaysPanelsCloseOnTheirOwnTimersInRealTime) {
  openMenu();
  auto* o = overlay();
  ASSERT_NE(o, nullptr);
  // Failure with a reason: "Cancelled" for 3 s, also while the game is paused.
  engine::Time::setTimeScale(0);
  o->ShowPlane(PurchaseTipMessagePlane::Failed, "PaymentDeclined");
  EXPECT_EQ(text(o->failText), "Cancelled");
  EXPECT_TRUE(o->mask->gameObject()->activeSelf());
  // 174 frames are 2.9 s, and the 12 after them make 3.1 s, so the two checks stand on either side
  // of the 3 s limit.
  step(int(2.9 * 60));
  EXPECT_TRUE(o->fail->activeSelf());
  step(12);
  EXPECT_FALSE(o->fail->activeSelf());
  EXPECT_FALSE(o->mask->gameObject()->activeSelf());
  // The time scale is global, so it goes back to normal before the next part.
  engine::Time::setTimeScale(1);

  // Waiting: at most 10 s.
  o->ShowPlane(PurchaseTipMessagePlane::Waiting, "");
  // The same bracket around 10 s: 594 frames are 9.9 s, and 12 more make 10.1 s.
  step(int(9.9 * 60));
  EXPECT_TRUE(o->process->activeSelf());
  step(12);
  EXPECT_FALSE(o->isShowing());

  // An old timer never closes a newer panel: waiting 8 s, then a failure lives its own 3 s.
  o->ShowPlane(PurchaseTipMessagePlane::Waiting, "");
  step(8 * 60);
  o->ShowPlane(PurchaseTipMessagePlane::Failed, "");
  EXPECT_EQ(text(o->failText), "Cancelled") << "without a reason the panel keeps its text";
  // 480 and 150 frames put this 10.5 s after the waiting panel opened but only 2.5 s into the
  // failure. The next 40 bring the failure to about 3.2 s, past its own limit.
  step(150);
  EXPECT_TRUE(o->fail->activeSelf()) << "past the waiting panel's 10 s";
  step(40);
  EXPECT_FALSE(o->isShowing());

  // Success closes at once; an unknown state does nothing.
  o->ShowPlane(PurchaseTipMessagePlane::Waiting, "");
  o->ShowPlane(5, "");
  EXPECT_TRUE(o->process->activeSelf());
  // No frame is stepped before the check, so the panel has to close within the call itself.
  o->ShowPlane(PurchaseTipMessagePlane::Succeeded, "");
  EXPECT_FALSE(o->isShowing());
}

TEST_F(StoreScreenTest, TheFreeTabsPagesOpenTheirSecureWebAddressOnly) {
  openMenu();
  std::vector<std::string> opened;
  // Collects the addresses in a local vector, so the sink must be cleared before that vector goes
  // out of scope.
  platform::UrlOpener::sink = [&](const std::string& url) { opened.push_back(url); };
  screen()->display(StoreTab::Coin);
  click(kStore + "tabs/freeToggle");
  click(kStore + "freeTab/likePage/openButton");
  EXPECT_TRUE(opened.empty()) << "the app's deep link has no place to go here";
  step(70);
  // Comparing the whole list shows that exactly one address was opened, a little over a second
  // after the click.
  EXPECT_EQ(opened, (std::vector<std::string>{GameConstants::likePageURL}));
  platform::UrlOpener::sink = nullptr;
}

TEST_F(StoreScreenTest, TheStoreNeverOpensOverABusyReel) {
  openMenu();
  // A known ticket count, so the spin does not depend on the balance the rider came with.
  PlayerProfile::instance()->setTickets(1);
  click("Canvas/MainMenu/Offers/CaseOpeningButton");
  click("Canvas/CaseOpeningScreen/container/cases/standardCard/openButton");
  // The spin may start some frames after the click, and display() has to be called while the reel
  // is turning.
  ASSERT_TRUE(stepUntil([] { return CaseOpeningScreen::isSpining; }, 60));
  screen()->display(StoreTab::Vip);
  EXPECT_FALSE(StoreScreen::isOpen());
  EXPECT_TRUE(CaseOpeningScreen::isOpen());
}

}  // namespace
}  // namespace game
