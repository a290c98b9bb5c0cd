// The simulated app store: what it answers, when, and what it keeps on disk so
// that no approved purchase is lost before the game has finished it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/atomic_file.h"
#include "engine/core/log.h"
#include "platform/app_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Remembers what the store said; answers deliveries as told.
struct Listener : AppStoreListener {
  bool initialized = false;
  // Stays empty unless the store reports that it could not start.
  std::optional<InitializationFailure> initFailure;
  std::vector<StoreTransaction> delivered;
  // The product's id with the reason its purchase failed.
  std::vector<std::pair<std::string, PurchaseFailure>> failed;
  std::vector<std::string> deferred;
  // Complete lets the store finish the transaction and drop it from its file; Pending leaves it
  // there for the next start.
  ProcessingResult answer = ProcessingResult::Complete;
  // The store's file as it was when each delivery arrived.
  std::vector<std::string> fileAtDelivery;
  // Filled in by open(); without it the snapshots above would be empty.
  std::string path;

  void OnInitialized(AppStore&) override { initialized = true; }
  void OnInitializeFailed(InitializationFailure reason, const std::string&) override { initFailure = reason; }
  ProcessingResult ProcessPurchase(const StoreTransaction& t) override {
    delivered.push_back(t);
    // Read before the answer is returned, because returning Complete is what lets the store remove
    // the transaction. A file that is not there is noted as an empty string.
    fileAtDelivery.push_back(engine::AtomicFile::read(path).value_or(""));
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& p, PurchaseFailure reason) override {
    failed.emplace_back(p.definition.id, reason);
  }
  void OnDeferred(const StoreProduct& p) override { deferred.push_back(p.definition.id); }
};

// Each test plays one or more runs of the game over the same folder. open() stands for a start,
// and the folder's transactions.json is all that passes from one run to the next.
class AppStoreTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-store");
  }
  void TearDown() override {
    // The store goes first, since it holds a pointer to the listener and works in the folder
    // removed next.
    appStore.reset();
    fs::remove_all(dir);
    EngineFixture::TearDown();
  }
  // A store of this folder, initialised with the game's kinds of product; one second passes.
  AppStore& open(std::optional<StoreAnswer> answer) {
    appStore.reset();  // a restart: nothing carries over but the folder
    // Replaced only after the old store is gone. This also puts the answer back to Complete, so a
    // test that wants Pending has to set it after open().
    listener = Listener{};
    listener.path = dir + "/transactions.json";
    appStore = std::make_unique<AppStore>(answer, dir);
    // The last product is asked for like the others but is not on sale, so the store knows three
    // of the four.
    appStore->initialize({{"com.zkp.coin_1", ProductKind::Consumable, ""},
                          {"com.starter_pack", ProductKind::NonConsumable, ""},
                          {"vip_basic", ProductKind::Subscription, "vip_basic"},
                          {"not.on.the.console", ProductKind::Consumable, ""}},
                         &listener);
    runSeconds(1);
    return *appStore;
  }
  // The store is polled after every engine step, and its answers reach the listener while this
  // loop runs.
  void runSeconds(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      step();
      appStore->poll();
    }
  }
  // value() throws when the file does not exist, so call this only after a purchase has been
  // recorded.
  nlohmann::json file() const { return nlohmann::json::parse(engine::AtomicFile::read(dir + "/transactions.json").value()); }

  std::string dir;
  Listener listener;
  std::unique_ptr<AppStore> appStore;
};

TEST_F(AppStoreTest, AnApprovedPurchaseIsOnDiskBeforeItIsHandedOverAndGoneOnceFinished) {
  AppStore& s = open(StoreAnswer::Approve);
  ASSERT_TRUE(listener.initialized);
  EXPECT_EQ(s.products().size(), 3u) << "a product the console does not sell is unknown to the store";
  EXPECT_EQ(s.product("not.on.the.console"), nullptr);

  s.initiatePurchase("com.zkp.coin_1");
  runSeconds(1);
  ASSERT_TRUE(listener.delivered.empty()) << "handed over a second after it was recorded";
  ASSERT_EQ(file()["transactions"].size(), 1u);
  EXPECT_EQ(file()["transactions"][0]["state"], "approved");
  runSeconds(1);
  ASSERT_EQ(listener.delivered.size(), 1u);
  EXPECT_EQ(listener.delivered[0].productId, "com.zkp.coin_1");
  // The file as it was at the hand-over already held this transaction's id, so a stop at that
  // moment would not have lost the purchase.
  EXPECT_NE(listener.fileAtDelivery[0].find(listener.delivered[0].transactionId), std::string::npos);
  EXPECT_TRUE(file()["transactions"].empty());
  EXPECT_TRUE(file()["owned"].empty()) << "a consumable is never owned";

  // A non-consumable is owned once finished and cannot be bought twice.
  s.initiatePurchase("com.starter_pack");
  // One second for the store to record the purchase and one more for it to hand it over.
  runSeconds(2);
  EXPECT_EQ(file()["owned"], nlohmann::json::array({"com.starter_pack"}));
  EXPECT_TRUE(s.product("com.starter_pack")->hasReceipt);
  s.initiatePurchase("com.starter_pack");
  runSeconds(2);
  ASSERT_EQ(listener.failed.size(), 1u);
  EXPECT_EQ(listener.failed[0].second, PurchaseFailure::DuplicateTransaction);
}

TEST_F(AppStoreTest, WhatTheGameLeftUnfinishedIsHandedOverAgainAtTheNextStart) {
  open(StoreAnswer::Approve).initiatePurchase("com.zkp.coin_1");
  // Set before the delivery arrives, which is about two seconds after the purchase.
  listener.answer = ProcessingResult::Pending;
  runSeconds(2);
  ASSERT_EQ(listener.delivered.size(), 1u);
  // Copied, because the next open() clears the listener and its deliveries.
  const std::string id = listener.delivered[0].transactionId;
  runSeconds(3);
  EXPECT_EQ(listener.delivered.size(), 1u) << "not again in the same run";
  ASSERT_EQ(file()["transactions"].size(), 1u);

  open(StoreAnswer::Approve);
  runSeconds(1);
  ASSERT_EQ(listener.delivered.size(), 1u);
  EXPECT_EQ(listener.delivered[0].transactionId, id);
  // The new listener answers Complete, so the second hand-over finishes the transaction left from
  // the run before.
  EXPECT_TRUE(file()["transactions"].empty());

  // Without a store (no flag) nothing is handed over, and the file keeps what it has.
  open(StoreAnswer::Approve).initiatePurchase("com.zkp.coin_1");
  listener.answer = ProcessingResult::Pending;
  runSeconds(2);
  // With no answer given there is no store in this run, so initialisation fails and the pending
  // purchase stays in the file.
  open(std::nullopt);
  runSeconds(2);
  EXPECT_EQ(listener.initFailure, InitializationFailure::PurchasingUnavailable);
  EXPECT_TRUE(listener.delivered.empty());
  EXPECT_EQ(file()["transactions"].size(), 1u);
}

TEST_F(AppStoreTest, ADeferredPurchaseIsApprovedTenSecondsLaterOrAtTheNextStart) {
  AppStore& s = open(StoreAnswer::Defer);
  s.initiatePurchase("com.zkp.coin_1");
  runSeconds(1);
  ASSERT_EQ(listener.deferred, std::vector<std::string>{"com.zkp.coin_1"});
  EXPECT_EQ(file()["transactions"][0]["state"], "deferred");
  // This brings the total to 10.9 s, and the 1.2 s that follow make 12.1 s. The answer after one
  // second, the ten seconds of waiting and the second before the hand-over add up to 12 s, between
  // the two checks.
  runSeconds(9.9);
  EXPECT_TRUE(listener.delivered.empty());
  runSeconds(1.2);
  ASSERT_EQ(listener.delivered.size(), 1u);
  EXPECT_TRUE(file()["transactions"].empty());

  open(StoreAnswer::Defer).initiatePurchase("com.zkp.coin_1");
  runSeconds(1);
  ASSERT_EQ(listener.deferred.size(), 1u);
  open(StoreAnswer::Defer);  // the game stopped before the store approved it
  // With the second inside open(), the deferred purchase arrives two seconds after the restart
  // instead of waiting out its ten.
  runSeconds(1);
  EXPECT_EQ(listener.delivered.size(), 1u);
}

TEST_F(AppStoreTest, RefusedPurchasesGiveTheirReasonAndLeaveNothingOnDisk) {
  struct Case {
    StoreAnswer answer;
    const char* product;
    PurchaseFailure reason;
  };
  // In the last case the store would approve, but it does not sell the product, so the purchase
  // fails all the same.
  for (const Case& c : {Case{StoreAnswer::Decline, "com.zkp.coin_1", PurchaseFailure::PaymentDeclined},
                        Case{StoreAnswer::Fail, "com.zkp.coin_1", PurchaseFailure::StoreError},
                        Case{StoreAnswer::Approve, "not.on.the.console", PurchaseFailure::ProductUnavailable}}) {
    SCOPED_TRACE(c.product + std::string(" ") + purchaseFailureName(c.reason));
    open(c.answer).initiatePurchase(c.product);
    // Longer than the two seconds an approved purchase needs, so a delivery would have shown up by
    // now.
    runSeconds(3);
    ASSERT_EQ(listener.failed.size(), 1u);
    EXPECT_EQ(listener.failed[0].first, c.product);
    EXPECT_EQ(listener.failed[0].second, c.reason);
    EXPECT_TRUE(listener.delivered.empty());
    // A refused purchase is never recorded, so in this new folder the file is not even created.
    EXPECT_FALSE(fs::exists(dir + "/transactions.json"));
  }
}

TEST_F(AppStoreTest, RestoreGivesOwnedProductsAndPlansButNeverConsumables) {
  AppStore& s = open(StoreAnswer::Approve);
  // The three purchases start in the same frame, and all of them are delivered and finished within
  // two seconds.
  for (const char* id : {"com.zkp.coin_1", "com.starter_pack", "vip_basic"}) s.initiatePurchase(id);
  runSeconds(2);
  ASSERT_EQ(listener.delivered.size(), 3u);
  std::vector<std::string> restored;
  // Empty until the store calls back, which tells no answer apart from a refusal.
  std::optional<bool> result;
  // Restoring after a restart shows that ownership comes from the file. The coin pack was used up
  // when it finished, so it is not among the restored products.
  open(StoreAnswer::Approve).restoreTransactions([&](const std::string& id) { restored.push_back(id); },
                                                 [&](bool ok) { result = ok; });
  runSeconds(1);
  EXPECT_EQ(result, true);
  EXPECT_EQ(restored, (std::vector<std::string>{"com.starter_pack", "vip_basic"}));
  EXPECT_TRUE(listener.delivered.empty()) << "restored products are not purchases";

  open(StoreAnswer::Fail).restoreTransactions([&](const std::string& id) { restored.push_back(id); },
                                              [&](bool ok) { result = ok; });
  runSeconds(1);
  // The value was still true from the first restore, so false can only come from this second
  // callback.
  EXPECT_EQ(result, false);
}

TEST_F(AppStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsAfresh) {
  fs::create_directories(dir);
  // JSON cut off in the middle, as an interrupted write would leave it. The temporary stream
  // closes at the end of the statement, so the text is on disk before the store opens.
  std::ofstream(dir + "/transactions.json") << "{\"transactions\": [{\"id\": ";
  engine::log::Capture log;
  AppStore& s = open(StoreAnswer::Approve);
  EXPECT_TRUE(listener.initialized);
  EXPECT_TRUE(log.contains("cannot be read"));
  int aside = 0;
  // Adds one for each file with the prefix; the part of the name after it is not checked.
  for (auto& e : fs::directory_iterator(dir)) aside += e.path().filename().string().starts_with("transactions.json.broken-");
  EXPECT_EQ(aside, 1);
  // Setting the broken file aside must not block new purchases, so one is taken through to its
  // delivery.
  s.initiatePurchase("com.zkp.coin_1");
  runSeconds(2);
  EXPECT_EQ(listener.delivered.size(), 1u);
}

}  // namespace
