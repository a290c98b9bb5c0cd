// The store stand-in: a buy row per pack with the store's price text, bought
// through the purchase manager and granted by product id.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/data_folder.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/store_screen.h"
#include "menus/store_screen_builder.h"
#include "platform/app_store.h"
#include "scenes/boot_scene.h"
#include "services/purchase_manage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"
#include "tests/support/ui_driver.h"

namespace game {
namespace {

class StoreScreenTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-store-screen");
    engine::DataFolder::set(dir);
    addGameRootObject();
    PurchaseManage::instance()->setStore(std::make_unique<platform::AppStore>(platform::StoreAnswer::Approve, dir));
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::RectTransform::of(canvas)->stretch();
    screen = buildStoreScreen(canvas);
    step(70);  // the store is ready
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::string text(const std::string& path) {
    auto* go = engine::GameObject::findInScene(path);
    return go ? go->getComponent<engine::Text>()->text() : "<none at " + path + ">";
  }
  std::string dir;
  StoreScreen* screen = nullptr;
};

TEST_F(StoreScreenTest, EveryPackOfTheTabHasARowWithItsPrice) {
  PlayerProfile::instance()->setPriceOf("com.zkp.ticket_2", "4,99 €");
  screen->display(StoreTab::Ticket);
  const std::string rows = "Canvas/storeScreen/container/box/packs/";
  EXPECT_EQ(engine::GameObject::findInScene("Canvas/storeScreen/container/box/packs")->childCount(), 4);
  EXPECT_EQ(text(rows + "com.zkp.ticket_2/amount"), "60");
  EXPECT_EQ(text(rows + "com.zkp.ticket_2/buyButton/price"), "4,99 €") << "the store's price text replaces the pack's";
  EXPECT_EQ(text(rows + "com.zkp.ticket_2/discount/label"), "-15%");
  EXPECT_EQ(engine::GameObject::findInScene(rows + "com.zkp.ticket_1/discount"), nullptr) << "no discount, no badge";

  testing_support::UiDriver(*app).clickPath("Canvas/storeScreen/container/box/coinTab");
  EXPECT_EQ(screen->currentTab, StoreTab::Coin);
  EXPECT_EQ(text(rows + "com.zkp.coin_5/amount"), "1,200,000");
  EXPECT_EQ(text(rows + "com.zkp.coin_5/buyButton/price"), "$49.99");
}

TEST_F(StoreScreenTest, ABuyRowPurchasesTheGoodsOfItsPack) {
  auto* profile = PlayerProfile::instance();
  profile->setTickets(2);
  int ticketEvents = 0;
  auto sub = StoreScreen::ticketPurchased.subscribe([&] { ++ticketEvents; });
  screen->display(StoreTab::Ticket);
  testing_support::UiDriver(*app).clickPath("Canvas/storeScreen/container/box/packs/com.zkp.ticket_1/buyButton");
  EXPECT_EQ(text("Canvas/storeScreen/container/box/status"), "Waiting for the store...");
  step(130);
  EXPECT_EQ(profile->tickets(), 12);
  EXPECT_EQ(ticketEvents, 1);
  EXPECT_EQ(text("Canvas/storeScreen/container/box/status"), "Thank you! Your purchase has arrived.");
  screen->hide(true);
  EXPECT_FALSE(StoreScreen::isOpen());
}

}  // namespace
}  // namespace game
