// The menu's economy through the real binary, worked by clicks: a standard
// case opened with the starting ticket grants the prize the log names as
// drawn; the login calendar on a fixed wall clock pays day 1 once a day and
// offers day 2 the next day; a VIP plan bought from the simulated store gives
// its goods once. What the player's store holds afterwards is read back as the
// next launch would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/coin_transaction.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/output_lines.h"
#include "tests/support/png_size.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::countOf;
using testing_support::inOrder;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

// 2026-04-30 12:00 UTC.
constexpr int64_t kNoon = 1777550400;

// A player's data folder that lives as long as one test. The constructor seeds it, the game runs
// on it in between, and the readers open the store afresh to see what the run left. Scripts are
// written into the same folder and go away with it.
struct Rider {
  // Set before the constructor body runs, which already needs the folder to open the store.
  std::string dir = makeTempDir("redline-economy-run");
  explicit Rider(const std::string& loginDate = "2099-01-01") {
    auto store = engine::SqliteStore::open(dir);
    store->setString("name", "Rider");
    store->setString("lastSelectedCarModel", "aprilia_sm750");
    store->setInt("trainingScenario", 0);
    store->setInt("scenarioVideo", 0);
    store->setInt("tutorialControls", 0);
    // An empty date means no stored date at all, rather than an empty string under the key.
    if (loginDate.empty()) store->deleteKey("nextLoginBonusDate");
    else store->setString("nextLoginBonusDate", loginDate);  // far ahead: the calendar stays shut
    // The tests count from these two amounts: 1000 coins and one ticket.
    store->setInt("coins", 1000);
    store->setInt("ticketCount", 1);
    store->flush();
  }
  // Also runs when a failed ASSERT leaves the test early, so the folder is removed either way.
  ~Rider() { fs::remove_all(dir); }
  // Each call opens the store again and the caller owns it. Used as a temporary it closes at the
  // end of the statement, so no handle stays open across the next run.
  std::unique_ptr<engine::SqliteStore> prefs() const { return engine::SqliteStore::open(dir); }
  // Writes one command to a line. The stream closes on return, so the path handed back names a
  // finished file.
  std::string script(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = dir + "/" + name;
    std::ofstream out(path);
    for (const auto& l : lines) out << l << "\n";
    return path;
  }
  // Keeps the entries with the given reason, in log order. A text that yields no list counts as an
  // empty one, so callers notice it through their size checks.
  std::vector<game::CoinTransaction> coinLog(game::CoinTransactionReason reason) const {
    std::vector<game::CoinTransaction> out;
    auto text = prefs()->getString("cointransactions", "");
    for (auto& t : game::CoinTransaction::listFromText(text).value_or(std::vector<game::CoinTransaction>{}))
      if (t.transactionType == reason) out.push_back(t);
    return out;
  }
};

TEST(RedlineEconomy, AStandardCaseForTheStartingTicketGrantsThePieceDrawn) {
  // Seeds whose draws are coins, tickets and the bike.
  for (const char* seed : {"1", "3", "27"}) {
    SCOPED_TRACE(seed);
    // A new rider for each seed, so every draw starts from 1000 coins and one ticket.
    Rider r;
    // The picture of the revealed prize stays for a person to look at.
    const fs::path pictures = fs::path(testing::TempDir()) / "redline-economy";
    fs::create_directories(pictures);
    // This path lies outside the rider's folder, which is deleted at the end of each pass, and
    // carries the seed so that the runs don't overwrite each other.
    const std::string shot = (pictures / (std::string("case_run_seed") + seed + ".png")).string();
    // The second click is on frame 40, which leaves 1040 frames, about 17 seconds at 60 a second,
    // for the reel to finish and the prize to be granted.
    auto run = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--seed", seed, "--data-dir", r.dir,
                           "--frames", "1080", "--screenshot", shot, "--input-script",
                           r.script("case.txt", {"20 click Canvas/MainMenu/Offers/CaseOpeningButton",
                                                 "40 click Canvas/CaseOpeningScreen/container/cases/standardCard/openButton"})});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch m;
    // The prize is taken from the log and the store is then held to it, so the test doesn't depend
    // on which seed gives which prize. The match points into run.output, which must outlive it.
    ASSERT_TRUE(std::regex_search(run.output, m, std::regex(R"(case reel: drew (COIN|TICKET|CAR) (\d+) on piece)")))
        << run.output;
    // Copied out because the bike branch reuses the match for its own search.
    const std::string kind = m[1];
    const int amount = std::stoi(m[2]);
    auto prefs = r.prefs();
    EXPECT_EQ(prefs->getInt("miniGameSpinCount", 0), 1);
    if (kind == "COIN") {
      EXPECT_EQ(prefs->getInt("ticketCount", -1), 0);
      EXPECT_EQ(prefs->getInt("coins", -1), 1000 + amount);
      const auto log = r.coinLog(game::CoinTransactionReason::MINIGAME);
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].coins, amount);
    } else if (kind == "TICKET") {
      // The starting ticket is spent before the prize is added: with 5 tickets drawn, 1 - 1 + 5 =
      // 5. A total of amount + 1 would mean the case was opened for nothing.
      EXPECT_EQ(prefs->getInt("ticketCount", -1), amount);
      EXPECT_EQ(prefs->getInt("coins", -1), 1000);
    } else {
      ASSERT_TRUE(std::regex_search(run.output, m, std::regex(R"(case reel: granted the bike (\S+))"))) << run.output;
      EXPECT_EQ(prefs->getInt("carPurchased_" + m[1].str(), 0), 1);
      // A bike that is won also becomes the selected one, in place of the seeded model.
      EXPECT_EQ(prefs->getString("lastSelectedCarModel", ""), m[1].str());
      EXPECT_EQ(prefs->getInt("ticketCount", -1), 0);
    }
    EXPECT_EQ(countOf(run.output, "[error]"), 0) << run.output;
    // Compared as an optional, so a picture whose size can't be read fails the check as well.
    EXPECT_EQ(testing_support::pngSize(shot), std::make_optional(std::make_pair(1280, 720)));
  }
}

TEST(RedlineEconomy, TheLoginCalendarPaysItsDayOnceADayOnAFixedClock) {
  Rider r("");  // never collected: the calendar offers day 1
  const auto collect = r.script("collect.txt", {"20 click Canvas/MainMenu/LoginBonusButton",
                                                "30 click Canvas/DailyLoginBonusScreen/container/box/collectButton"});
  // Only the clock differs between the three runs. The folder is shared, so each run starts from
  // what the one before it stored.
  auto run = [&](int64_t clock) {
    return runRedline({"--headless", "--fast", "--scene", "mainmenu", "--clock", std::to_string(clock), "--data-dir",
                       r.dir, "--frames", "60", "--input-script", collect});
  };
  auto first = run(kNoon);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Day 1 pays 1000 on top of the 1000 seeded.
  EXPECT_EQ(r.prefs()->getInt("coins", -1), 2000);
  ASSERT_EQ(r.coinLog(game::CoinTransactionReason::DAILYBONUS).size(), 1u);
  EXPECT_EQ(r.prefs()->getInt("lastClaimedDailyLoginBonusDayNumber", -1), 1);
  const std::string next = r.prefs()->getString("nextLoginBonusDate", "");
  // Only the date part is compared, one day after the fixed clock's 30 April.
  EXPECT_EQ(next.substr(0, 10), "2026-05-01");

  // Later the same day the collect button is gone: the click finds nothing, nothing changes.
  auto again = run(kNoon + 5 * 3600);
  EXPECT_NE(again.exitCode, 0) << "the script's click has no collect button to press";
  EXPECT_TRUE(inOrder(again.output, {"cannot click Canvas/DailyLoginBonusScreen/container/box/collectButton"}));
  EXPECT_EQ(r.prefs()->getInt("coins", -1), 2000);
  EXPECT_EQ(r.prefs()->getInt("lastClaimedDailyLoginBonusDayNumber", -1), 1);
  // The whole text is compared this time: a visit without a claim must not move the next date at
  // all.
  EXPECT_EQ(r.prefs()->getString("nextLoginBonusDate", ""), next);

  // A day on: day 2, 2000 coins.
  auto third = run(kNoon + 86400);
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(r.prefs()->getInt("lastClaimedDailyLoginBonusDayNumber", -1), 2);
  EXPECT_EQ(r.prefs()->getInt("coins", -1), 4000);
  // One entry for each paid day; the visit in between added none.
  EXPECT_EQ(r.coinLog(game::CoinTransactionReason::DAILYBONUS).size(), 2u);
}

TEST(RedlineEconomy, AVipPlanBoughtFromTheSimulatedStoreGivesItsGoodsOnce) {
  Rider r;
  const std::string plans = "Canvas/RecommendGiftPage/vipContainer/box/";
  // The buy click comes on frame 100, leaving 200 frames for the purchase to complete and its
  // goods to be stored.
  auto run = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--store", "approve", "--clock",
                         std::to_string(kNoon), "--data-dir", r.dir, "--frames", "300", "--input-script",
                         r.script("vip.txt", {"80 click Canvas/MainMenu/Offers/VipButton",
                                              "90 click " + plans + "plans/Ultimate",
                                              "100 click " + plans + "vipBuyBtn"})});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Exactly one, since a purchase processed twice would give its goods twice. The run of spaces is
  // part of the logged text.
  EXPECT_EQ(countOf(run.output, "PurchaseProcessingResult      vip_ultimate"), 1) << run.output;
  auto prefs = r.prefs();
  EXPECT_EQ(prefs->getString("vipUltimatePurchased", ""), "true");
  EXPECT_EQ(prefs->getInt("coins", -1), 1000 + 330000);
  EXPECT_EQ(prefs->getInt("ticketCount", -1), 1 + 20);
  EXPECT_EQ(prefs->getInt("playerVipPoint", -1), 150);
  // The day of the year: 31 + 28 + 31 + 30 = 120.
  EXPECT_EQ(prefs->getInt("VipDay", 0), 120) << "30 April: the plan's daily coins start tomorrow";
  int planEntries = 0;
  // Counts by amount because the log can hold other VIP entries, such as a daily one of 0 coins.
  for (const auto& t : r.coinLog(game::CoinTransactionReason::VIP)) planEntries += t.coins == 330000 ? 1 : 0;
  EXPECT_EQ(planEntries, 1);
}

}  // namespace
