// Purchases through the real binary. A returning player with 1000 coins opens
// the store from the top bar's coins on the home screen and buys the first coin
// pack. What the store, the player's store and the analytics log hold
// afterwards is read back as the next launch would. One run is killed (kill -9)
// between the store's approval and its delivery: the purchase is granted at the
// next start, exactly once. A mission run's analytics close the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/coin_transaction.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/output_lines.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::countOf;
using testing_support::inOrder;
using testing_support::runRedline;

namespace {

// The store is ready a second (60 frames) after the menu starts; it answers a
// purchase a second after it is asked and hands an approval over a second later.
const std::vector<std::string> kMenu = {"--headless", "--scene", "mainmenu", "--ads", "nofill"};

struct Data {
  std::string dir;
  explicit Data(int tickets = 0) : dir(makeTempDir("redline-buy")) {
    auto store = engine::SqliteStore::open(dir);
    store->setString("name", "Rider");
    store->setString("lastSelectedCarModel", "aprilia_sm750");
    store->setInt("trainingScenario", 0);
    store->setInt("scenarioVideo", 0);
    store->setString("nextLoginBonusDate", "2099-01-01");  // the login calendar stays shut
    store->setInt("coins", 1000);
    store->setInt("ticketCount", tickets);
    store->setInt("tutorialControls", 0);
    store->flush();
  }
  ~Data() { fs::remove_all(dir); }

  // The script: open the store from the top bar's coins, buy the first coin pack at each frame given.
  std::string script(const std::vector<int>& buyFrames) const {
    std::string path = dir + "/buy.txt";
    std::ofstream out(path);
    out << "20 click Canvas/TopBar/container/CoinsButton\n";
    for (int f : buyFrames) out << f << " click Canvas/storeScreen/container/coinsTab/com.zkp.coin_1/buyButton\n";
    return path;
  }
  std::vector<std::string> args(const std::string& store, int frames, const std::string& script, bool fast = true) const {
    std::vector<std::string> a = kMenu;
    if (fast) a.push_back("--fast");
    a.insert(a.end(), {"--store", store, "--frames", std::to_string(frames), "--data-dir", dir});
    if (!script.empty()) a.insert(a.end(), {"--input-script", script});
    return a;
  }
  int coins() const { return engine::SqliteStore::open(dir)->getInt("coins", -1); }
  // The coin log's purchase entries (the menu logs its daily VIP coins too, 0 of them here).
  std::vector<game::CoinTransaction> coinLog() const {
    auto text = engine::SqliteStore::open(dir)->getString("cointransactions", "");
    std::vector<game::CoinTransaction> purchases;
    for (auto& t : game::CoinTransaction::listFromText(text).value_or(std::vector<game::CoinTransaction>{}))
      if (t.transactionType == game::CoinTransactionReason::PURCHASE) purchases.push_back(t);
    return purchases;
  }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    std::ifstream in(dir + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["event"]);
    return out;
  }
  nlohmann::json transactions() const {
    std::ifstream in(dir + "/store/transactions.json");
    return in ? nlohmann::json::parse(in)["transactions"] : nlohmann::json::array();
  }
};

TEST(RedlinePurchases, TheStoresAnswerDecidesWhatTheFirstCoinPackGives) {
  struct Case {
    const char* store;
    int coins, vip;
    const char* logged;  // the line that tells what happened
  };
  for (const Case& c : {Case{"approve", 11000, 5, "PurchaseProcessingResult      com.zkp.coin_1"},
                        Case{"decline", 1000, 0, "com.zkp.coin_1     PaymentDeclined"},
                        Case{"fail", 1000, 0, "com.zkp.coin_1     StoreError"}}) {
    SCOPED_TRACE(c.store);
    Data d;
    auto r = runRedline(d.args(c.store, 260, d.script({90})));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(countOf(r.output, c.logged), 1) << r.output;
    EXPECT_EQ(d.coins(), c.coins);
    EXPECT_EQ(engine::SqliteStore::open(d.dir)->getInt("playerVipPoint", 0), c.vip);
    auto log = d.coinLog();
    const bool approved = c.coins > 1000;
    ASSERT_EQ(log.size(), approved ? 1u : 0u);
    if (approved) {
      EXPECT_EQ(log[0].coins, 10000);
    }
    std::vector<std::string> expected = {"PrepareBuycom.zkp.coin_1"};
    if (approved) expected.push_back("SuccessBuycom.zkp.coin_1");
    EXPECT_EQ(d.events(), expected);
    EXPECT_TRUE(d.transactions().empty());
    // The overlay waits for the store; a refusal says "Cancelled", a delivery closes it.
    EXPECT_TRUE(inOrder(r.output, {"purchase overlay: waiting for the store",
                                   approved ? "purchase overlay: closed" : "purchase overlay: failure \"Cancelled\""}))
        << r.output;
  }
}

TEST(RedlinePurchases, ADeferredPurchaseLetsTheNextOneInAndIsGrantedTenSecondsLater) {
  // Bought at frame 90 and again at 170; each is deferred a second later and approved
  // 10 s after that: nothing is granted by frame 740, both once by frame 950.
  for (int frames : {740, 950}) {
    SCOPED_TRACE(frames);
    Data d;
    auto r = runRedline(d.args("defer", frames, d.script({90, 170})));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(countOf(r.output, "_purchaseInProgress com.zkp.coin_1"), 2) << r.output;
    EXPECT_EQ(countOf(r.output, "Please wait, purchase in progress"), 0);
    EXPECT_EQ(countOf(r.output, "Purchase deferred: com.zkp.coin_1"), 2);
    // Each deferral takes the waiting panel away at once, so the second purchase can start.
    EXPECT_TRUE(inOrder(r.output, {"purchase overlay: waiting for the store", "Purchase deferred: com.zkp.coin_1",
                                   "purchase overlay: closed", "purchase overlay: waiting for the store",
                                   "Purchase deferred: com.zkp.coin_1", "purchase overlay: closed"}))
        << r.output;
    const bool later = frames == 950;
    EXPECT_EQ(d.coins(), later ? 21000 : 1000);
    EXPECT_EQ(d.coinLog().size(), later ? 2u : 0u);
    EXPECT_EQ(d.transactions().size(), later ? 0u : 2u) << "kept on disk until finished";
  }
}

TEST(RedlinePurchases, APurchaseApprovedWhenTheGameIsKilledIsGrantedOnceAtTheNextStart) {
  Data d;
  // Paced like a player's game, so that the kill lands between approval and delivery.
  const std::string log = d.dir + "/killed.log";
  int pid = testing_support::spawnRedline(d.args("approve", 3000, d.script({90}), /*fast=*/false), log);
  ASSERT_GT(pid, 0);
  std::string transactionId;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (transactionId.empty() && std::chrono::steady_clock::now() < giveUp) {
    try {
      auto listed = d.transactions();
      if (!listed.empty() && listed[0]["state"] == "approved") transactionId = listed[0]["id"];
    } catch (const std::exception&) {
      // Read while the store renames its file into place: look again.
    }
    if (transactionId.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_FALSE(transactionId.empty()) << "the store never listed the approved purchase";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(d.coins(), 1000) << "killed before the delivery";

  auto next = runRedline(d.args("approve", 200, ""));
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(countOf(next.output, "PurchaseProcessingResult      com.zkp.coin_1"), 1) << next.output;
  EXPECT_EQ(d.coins(), 11000);
  EXPECT_TRUE(d.transactions().empty()) << "the transaction is finished";
  EXPECT_EQ(engine::SqliteStore::open(d.dir)->getInt("iapGranted_" + transactionId, 0), 1);

  auto third = runRedline(d.args("approve", 200, ""));
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(countOf(third.output, "PurchaseProcessingResult"), 0) << third.output;
  EXPECT_EQ(d.coins(), 11000);
  EXPECT_EQ(d.coinLog().size(), 1u);
}

TEST(RedlinePurchases, AMissionRunRecordsItsStartItsContinueAndItsResults) {
  // Five tickets: the offer's ticket button continues the run; the next crash ends it.
  Data d(5);
  const std::string script = d.dir + "/continue.txt";
  // With this seed the bike rides into the mission's traffic within the first seconds.
  std::ofstream(script) << "1 key down UpArrow\n460 click RaceUI/extraLifeDialog/panel/box/skipWithTicketButton\n";
  auto r = runRedline({"--headless", "--fast", "--seed", "2", "--scene", "game", "--mode", "Missions", "--map", "City",
                       "--ads", "nofill", "--frames", "900", "--data-dir", d.dir, "--input-script", script});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(engine::SqliteStore::open(d.dir)->getInt("ticketCount", -1), 4);
  std::ifstream in(d.dir + "/analytics.jsonl");
  std::string first;
  ASSERT_TRUE(std::getline(in, first));
  auto levelUp = nlohmann::json::parse(first);
  EXPECT_EQ(levelUp["event"], "level_up");
  EXPECT_EQ(levelUp["params"], nlohmann::json::parse(R"({"character":"missionStarted","level":1})"));
  EXPECT_EQ(d.events(), (std::vector<std::string>{"level_up", "levelContinue", "missionFailed", "levelCompleted"}));

  // Past the last mission there is no current one: the level sent is 100.
  Data past;
  {
    auto store = engine::SqliteStore::open(past.dir);
    store->setInt("currentMissionId", 101);
    store->flush();
  }
  auto p = runRedline({"--headless", "--fast", "--scene", "game", "--mode", "Missions", "--map", "City", "--frames",
                       "60", "--data-dir", past.dir});
  ASSERT_EQ(p.exitCode, 0) << p.output;
  std::ifstream pastLog(past.dir + "/analytics.jsonl");
  ASSERT_TRUE(std::getline(pastLog, first));
  EXPECT_EQ(nlohmann::json::parse(first)["params"]["level"], 100);
}

}  // namespace
