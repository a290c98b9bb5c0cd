// The real game's garage worked by clicks: a rider upgrades his bike's top
// speed, paints it red and pays for both, and the store keeps all of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/coin_transaction.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/png_size.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using game::CoinTransaction;
using game::CoinTransactionReason;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

// Seeds a rider who owns his bike, plays one click script in the garage, then checks the balance,
// the bike's own keys and the coin log against each other.
TEST(RedlineGarage, ARiderUpgradesAndPaintsHisBikeAndTheStoreKeepsIt) {
  const std::string dir = makeTempDir("redline-garage");
  {
    // The inner block closes this store before the game opens the same folder.
    auto store = engine::SqliteStore::open(dir);
    store->setString("name", "Rider 5555");
    // Enough for both purchases: 1000 - 100 for the upgrade - 500 for the paint leaves the 400
    // checked at the end.
    store->setInt("coins", 1000);
    store->setString("lastSelectedCarModel", "aprilia_sm750");
    store->setInt("carPurchased_aprilia_sm750", 1);
    store->setInt("trainingScenario", 0);
    store->setInt("scenarioVideo", 0);
    store->setString("nextLoginBonusDate", "2099-01-01");  // the calendar stays shut
    store->flush();
  }
  const std::string g = "Canvas/GarageScreen/container/";
  // A tab has to be opened before an item on it can be clicked, so the order of the steps matters,
  // and the ten frames between them give the screen time to change. The one BuyButton click comes
  // last, after the colour is chosen.
  std::ofstream(dir + "/garage.txt") << "20 click Canvas/MainMenu/GarageButton\n"
                                     << "30 click " << g << "tabs/UpgradesTab\n"
                                     << "40 click " << g << "upgrades/content/maxSpeed\n"
                                     << "50 click " << g << "tabs/ColorsTab\n"
                                     << "60 click " << g << "colors/content/color1\n"
                                     << "70 click " << g << "BuyButton\n";
  auto r = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--data-dir", dir, "--input-script",
                       dir + "/garage.txt", "--frames", "90", "--screenshot", dir + "/garage.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("menu screen: CARSELECT"), std::string::npos) << r.output;
  // A missing or unreadable picture counts as 0 by 0, so it fails the comparison instead of
  // throwing.
  EXPECT_EQ(testing_support::pngSize(dir + "/garage.png").value_or(std::pair{0, 0}), (std::pair{1280, 720}));

  auto store = engine::SqliteStore::open(dir);
  EXPECT_EQ(store->getInt("coins", -1), 400);
  EXPECT_EQ(store->getInt("carMaxSpeed_aprilia_sm750", 0), 1);
  // Owned colours are kept as a list in text form, apart from the colour in use, which the next
  // line checks: buying the paint must also put it on.
  EXPECT_EQ(store->getString("carItems_aprilia_sm750_color", ""), "[1]");
  EXPECT_EQ(store->getInt("carLastSelectedColor_aprilia_sm750", 0), 1);
  std::vector<std::pair<CoinTransactionReason, int>> log;
  for (const auto& e : CoinTransaction::listFromText(store->getString("cointransactions", "")).value_or(
           std::vector<CoinTransaction>{}))
    if (e.coins != 0) log.emplace_back(e.transactionType, e.coins);  // the daily VIP entry of a rider without a plan is 0
  // Spending is logged as negative amounts. Comparing whole vectors also fixes the order, upgrade
  // before paint, and rules out any further entry that moved coins.
  const std::vector<std::pair<CoinTransactionReason, int>> want{{CoinTransactionReason::CARUPGRADE, -100},
                                                                 {CoinTransactionReason::GARAGEITEM, -500}};
  EXPECT_EQ(log, want);
  // Closes the database before its folder is deleted.
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
