// The purchase manager over the simulated app store: its refusals, delivery
// to the buyer or by product id, exactly-once grants, deferrals, failures,
// restore, and what it tells the game when the store is ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/atomic_file.h"
#include "engine/app/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "platform/analytics_backend.h"
#include "scenes/boot_scene.h"
#include "services/purchase_manage.h"
#include "services/purchase_overlay_link.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace game {
namespace {

using platform::AppStore;
using platform::StoreAnswer;

// Runs the purchase manager against a simulated store that keeps its transactions in a file under
// a temporary folder. Analytics events and overlay calls are recorded as plain strings, so a test
// can compare what happened and in which order. Time moves only through runSeconds(), and that
// lets a test look at the state between a request and its answer.
class PurchaseManageTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-purchases");
    engine::DataFolder::set(dir);
    platform::AnalyticsBackend::setSink([this](const nlohmann::ordered_json& e) { events.push_back(e["event"]); });
    // Each call becomes its state number, followed by the message if there is one: "0" when a
    // purchase begins, "2" on success, "1 PaymentDeclined" on failure.
    PurchaseOverlayLink::ShowPlane = [this](int state, const std::string& message) {
      overlay.push_back(std::to_string(state) + (message.empty() ? "" : " " + message));
    };
    PurchaseOverlayLink::Hide = [this] { overlay.push_back("hidden"); };
  }
  void TearDown() override {
    // The engine goes down first, while the folder it was given still exists.
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  // The game's root and profile, and a purchase manager over a store of that answer, started.
  PurchaseManage& start(std::optional<StoreAnswer> answer) {
    addGameRootObject();
    profile = PlayerProfile::instance();
    // A known balance, set again at every start: one pack of 10000 coins makes it 11000 and a
    // second grant would make it 21000.
    profile->setCoins(1000);
    manager = PurchaseManage::instance();
    // The folder is the same at each start within a test, so a second start() finds the
    // transactions that the first one left.
    auto s = std::make_unique<AppStore>(answer, dir + "/store");
    // Taken before the move, because the manager owns the store afterwards. The pointer must not
    // be used once the world holding the manager has been cleared.
    appStore = s.get();
    manager->setStore(std::move(s));
    runSeconds(1.1);
    return *manager;
  }
  // Rounds to the nearest frame at 60 a second: 1.1 seconds is 66 frames. Without the 0.5, a
  // product just below a whole number would lose a frame.
  void runSeconds(double seconds) { step(int(seconds * 60 + 0.5)); }
  // A transaction an earlier run left approved in the store's file.
  void leftFromEarlierRun(const std::string& transactionId, const std::string& product) {
    // The callers write this before start(), so the new store finds the transaction there. The
    // empty list is spelled array() because empty braces would not make a JSON array.
    nlohmann::json j = {{"transactions", {{{"id", transactionId}, {"product", product}, {"state", "approved"}}}},
                        {"owned", nlohmann::json::array()}};
    std::string error;
    ASSERT_TRUE(engine::AtomicFile::write(dir + "/store/transactions.json", j.dump(), error)) << error;
  }
  size_t pendingInFile() {
    auto text = engine::AtomicFile::read(dir + "/store/transactions.json");
    // A file that does not exist counts as nothing pending, the same as an empty list.
    return text ? nlohmann::json::parse(*text)["transactions"].size() : 0;
  }
  int count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }

  std::string dir;
  std::vector<std::string> events, overlay;
  PlayerProfile* profile = nullptr;
  PurchaseManage* manager = nullptr;
  AppStore* appStore = nullptr;
};

TEST_F(PurchaseManageTest, ABoughtCoinPackReachesTheBuyerOnceWithItsAnalytics) {
  PurchaseManage& m = start(StoreAnswer::Approve);
  ASSERT_TRUE(m.isInited());
  int granted = 0;
  // With a buyer waiting, the goods come from this callback and not from the grant by id. If both
  // ran, the balance would end at 21000 instead of 11000.
  m.BuyProduct("com.zkp.coin_1", [&] {
    ++granted;
    profile->addCoins(10000, CoinTransactionReason::PURCHASE);
  });
  // Checked before any time passes: the purchase is marked, the event sent and the overlay shown
  // within BuyProduct itself.
  EXPECT_TRUE(m.purchaseInProgress());
  EXPECT_EQ(events, std::vector<std::string>{"PrepareBuycom.zkp.coin_1"});
  EXPECT_EQ(overlay, std::vector<std::string>{"0"});
  runSeconds(2);
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(m.purchaseInProgress());
  EXPECT_EQ(events.back(), "SuccessBuycom.zkp.coin_1");
  EXPECT_EQ(overlay.back(), "2");
  EXPECT_EQ(profile->coins(), 11000);
  EXPECT_EQ(pendingInFile(), 0u);
  // More time for a repeated delivery, which would raise the count to 2.
  runSeconds(5);
  EXPECT_EQ(granted, 1);
}

TEST_F(PurchaseManageTest, RefusedPurchasesAreLogLinesOnly) {
  engine::log::Capture log;
  PurchaseManage& m = start(StoreAnswer::Approve);
  m.BuyProduct("x", [] { FAIL() << "nothing bought"; });
  EXPECT_TRUE(log.contains("No product has id x"));
  // An unknown id is remembered even though the purchase is refused.
  EXPECT_EQ(m.currentProductID, "x");
  EXPECT_FALSE(m.purchaseInProgress());

  int granted = 0;
  m.BuyProduct("com.zkp.coin_1", [&] { ++granted; });
  // Asked for before any frame has run, so the first purchase is certainly still open.
  m.BuyProduct("com.zkp.coin_2", [] { FAIL() << "refused while the first is in progress"; });
  EXPECT_TRUE(log.contains("Please wait, purchase in progress"));
  // Unlike an unknown id, a request refused because another is in progress leaves the current id
  // alone, so the first delivery still matches its buyer.
  EXPECT_EQ(m.currentProductID, "com.zkp.coin_1");
  runSeconds(2);
  EXPECT_EQ(granted, 1) << "the first goes on";
  EXPECT_EQ(overlay, std::vector<std::string>({"0", "2"})) << "a refusal shows nothing";
  EXPECT_EQ(count("PrepareBuycom.zkp.coin_2"), 0);
}

TEST_F(PurchaseManageTest, WithoutAStoreBillingIsDisabledAndNothingIsBought) {
  engine::log::Capture log;
  PurchaseManage& m = start(std::nullopt);
  EXPECT_TRUE(log.contains("Billing failed to initialize!"));
  EXPECT_TRUE(log.contains("Billing disabled!"));
  EXPECT_FALSE(m.isInited());
  m.BuyProduct("com.zkp.coin_1", [] { FAIL(); });
  EXPECT_TRUE(log.contains("not init"));
  m.RestorePurchases([](const std::string&) { FAIL(); });
  EXPECT_TRUE(log.contains("RestorePurchases FAIL. Not initialized."));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(overlay.empty());

  // Tests alone may buy without a store: granted at once, no analytics.
  int granted = 0;
  // The grant happens inside BuyProduct, so no frames are run before the count is checked.
  m.IsTest = true;
  m.BuyProduct("com.zkp.coin_1", [&] { ++granted; });
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(PurchaseManageTest, ADeliveryOfAnotherIdIsGrantedByItsOwnIdAndOnlyOnce) {
  // Must be in the file before start(), for the store to hand it over in this run.
  leftFromEarlierRun("T-earlier-ticket", "com.zkp.ticket_1");
  PurchaseManage& m = start(StoreAnswer::Approve);
  profile->setTickets(0);
  int buyer = 0;
  m.BuyProduct("com.zkp.coin_1", [&] { ++buyer; });
  runSeconds(1.1);  // the earlier run's ticket pack arrives first
  EXPECT_EQ(profile->tickets(), 10);
  EXPECT_EQ(profile->vipPoint(), 5);
  EXPECT_EQ(buyer, 0) << "the buyer waits for the id it asked for";
  EXPECT_EQ(count("SuccessBuycom.zkp.ticket_1"), 0);
  // This record, kept by transaction id, is what stops a second grant when the store delivers the
  // same transaction again.
  EXPECT_EQ(engine::Prefs::getInt(PurchaseManage::grantedKey("T-earlier-ticket"), 0), 1);
  runSeconds(2);
  EXPECT_EQ(buyer, 1);

  // Granted, but the game stopped before the store let go: finished without a second grant.
  leftFromEarlierRun("T-earlier-ticket", "com.zkp.ticket_1");
  // Removes the old manager and its store but not the saved preferences, so the granted record
  // outlives this simulated restart.
  engine::World::current().clear(true);
  start(StoreAnswer::Approve);
  runSeconds(1.1);
  // Another grant would make it 20; start() resets the coins but not the tickets. The transaction
  // is still finished with the store, so it does not come back at each start.
  EXPECT_EQ(profile->tickets(), 10);
  EXPECT_EQ(pendingInFile(), 0u);
}

// A store that cannot write: everything stays in memory, each flush fails.
struct UnwritableStore : engine::MemoryStore {
  // Switched off later in the test to let the writes succeed again.
  bool failing = true;
  bool flush() override { return !failing; }
};

TEST_F(PurchaseManageTest, AGrantThatCannotBeSavedLeavesThePurchaseWithTheStore) {
  UnwritableStore disk;
  // In place before start(), so the profile and the granted record both go to the failing store.
  // It is a local object, so the fixture's own store has to be put back before the test ends.
  engine::Prefs::use(&disk);
  engine::log::Capture log;
  PurchaseManage& m = start(StoreAnswer::Approve);
  int granted = 0;
  m.BuyProduct("com.zkp.coin_1", [&] {
    ++granted;
    profile->addCoins(10000, CoinTransactionReason::PURCHASE);
  });
  runSeconds(2.2);
  // The goods are given once, although they could not be saved and the purchase stays open.
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(log.contains("granted but not saved yet; left pending with the store"));
  EXPECT_EQ(pendingInFile(), 1u) << "not finished: a crash now would lose nothing";
  ASSERT_EQ(appStore->records().size(), 1u);
  // Copied now, because the store and its records go away when the world is cleared.
  const std::string id = appStore->records()[0].transactionId;

  // The disk takes writes again (the goods and their record saved together): the
  // store hands the purchase over at the next start, and it is finished without a second grant.
  disk.failing = false;
  engine::World::current().clear(true);
  start(StoreAnswer::Approve);
  runSeconds(1.1);
  EXPECT_EQ(pendingInFile(), 0u);
  EXPECT_EQ(engine::Prefs::getInt(PurchaseManage::grantedKey(id), 0), 1);
  // start() has set the balance back to 1000, so a second grant would show as 11000.
  EXPECT_EQ(profile->coins(), 1000) << "no second grant";
  engine::Prefs::use(&store);
}

TEST_F(PurchaseManageTest, ADeliveryWithNoGoodsToGiveIsKeptNotConsumed) {
  // No synced starter pack in this run: its goods are unknown, the transaction stays.
  leftFromEarlierRun("T-starter", "com.starter_pack");
  engine::log::Capture log;
  start(StoreAnswer::Approve);
  // Possible only after start(), which creates the root, and early enough because the transaction
  // is delivered in the seconds run next.
  GameRoot::instance()->syncedData.starterPack.reset();
  runSeconds(1.1);
  EXPECT_TRUE(log.contains("no starter pack"));
  EXPECT_EQ(pendingInFile(), 1u);
  // Neither finished nor recorded as granted, so a later run that knows the pack can still give
  // its goods.
  EXPECT_EQ(engine::Prefs::getInt(PurchaseManage::grantedKey("T-starter"), 0), 0);
}

TEST_F(PurchaseManageTest, ADeferredPurchaseFreesTheManagerAndIsGrantedByIdLater) {
  PurchaseManage& m = start(StoreAnswer::Defer);
  int buyer = 0;
  m.BuyProduct("com.zkp.coin_1", [&] { ++buyer; });
  runSeconds(1.1);
  EXPECT_FALSE(m.purchaseInProgress());
  // The overlay is taken away without a success or failure state, since the purchase is still
  // undecided.
  EXPECT_EQ(overlay, std::vector<std::string>({"0", "hidden"}));
  EXPECT_EQ(profile->coins(), 1000) << "nothing at once";
  m.BuyProduct("com.zkp.coin_1", [&] { ++buyer; });
  EXPECT_TRUE(m.purchaseInProgress()) << "a second purchase is taken meanwhile";
  // About 10 seconds after the first request neither purchase has been approved yet; 3.5 seconds
  // later both have, giving 1000 + 2 * 10000 = 21000.
  runSeconds(9);
  EXPECT_EQ(profile->coins(), 1000);
  runSeconds(3.5);
  EXPECT_EQ(profile->coins(), 21000) << "each deferred purchase granted once, by its id";
  EXPECT_EQ(buyer, 0) << "no buyer waits for a deferred purchase";
  runSeconds(12);
  EXPECT_EQ(profile->coins(), 21000);
}

TEST_F(PurchaseManageTest, AFailedPurchaseShowsTheStoresReasonAndGrantsNothing) {
  engine::log::Capture log;
  PurchaseManage& m = start(StoreAnswer::Decline);
  m.BuyProduct("com.zkp.coin_1", [] { FAIL(); });
  runSeconds(2);
  EXPECT_FALSE(m.purchaseInProgress());
  EXPECT_TRUE(log.contains("com.zkp.coin_1     PaymentDeclined"));
  EXPECT_EQ(overlay.back(), "1 PaymentDeclined");
  // A failure sends no event of its own; only the one from the beginning of the purchase is there.
  EXPECT_EQ(events, std::vector<std::string>{"PrepareBuycom.zkp.coin_1"});
}

TEST_F(PurchaseManageTest, TheReadyStoreGivesPricesAndThePlansHeld) {
  nlohmann::json j = {{"transactions", nlohmann::json::array()}, {"owned", {"vip_premium", "com.starter_pack"}}};
  std::string error;
  ASSERT_TRUE(engine::AtomicFile::write(dir + "/store/transactions.json", j.dump(), error));
  start(StoreAnswer::Approve);
  ASSERT_TRUE(GameRoot::storeItems.has_value());
  EXPECT_EQ(GameRoot::storeItems->size(), 21u);
  EXPECT_EQ(profile->getPriceOf("com.zkp.coin_2"), "$4.99");
  // Plans that are not held are written as "false" rather than left out; the empty default would
  // show a missing entry.
  EXPECT_EQ(engine::Prefs::getString("vipBasicPurchased", ""), "false");
  EXPECT_EQ(engine::Prefs::getString("vipPremiumPurchased", ""), "true");
  EXPECT_EQ(engine::Prefs::getString("vipUltimatePurchased", ""), "false");

  // Restore hands the owned products to the restore action, not to the grants.
  std::vector<std::string> restored;
  manager->RestorePurchases([&](const std::string& id) { restored.push_back(id); });
  runSeconds(1.1);
  EXPECT_EQ(restored, (std::vector<std::string>{"vip_premium", "com.starter_pack"}));
  // The starter pack's coins are not given again by a restore.
  EXPECT_EQ(profile->coins(), 1000);
  EXPECT_EQ(overlay, std::vector<std::string>({"0", "2"}));

  engine::log::Capture log;
  appStore->supportsRestore = false;
  manager->RestorePurchases([&](const std::string& id) { restored.push_back(id); });
  // No frames are run in between: the refusal comes at once, within the call.
  EXPECT_EQ(overlay.back(), "1 Restore Fail");
  EXPECT_TRUE(log.contains("RestorePurchases FAIL. Not supported on this platform. Current = "));
}

}  // namespace
}  // namespace game
