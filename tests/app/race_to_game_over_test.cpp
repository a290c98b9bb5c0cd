// Whole free rides through the real binary: the rider only holds the throttle,
// rides into the traffic (spending the extra life when the bike has one), lets the
// second-chance offer run out, gets the results with the run's coins paid into
// the store, and taps the results' menu button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/coin_transaction.h"
#include "core/game_types.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::runRedline;

namespace {

// The results' menu button, in pixels of the 1280x720 window.
constexpr int kMenuButtonX = 1010, kMenuButtonY = 620;
// With these seeds the runs are over and counted by frame 1100 at the latest
// (crashes within seconds, the 6 s offer, its closing second, the 1.8 s count).
constexpr int kTapFrame = 1500, kLastFrame = 1560;

int countOf(const std::string& out, const std::string& line) {
  int n = 0;
  for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
  return n;
}

TEST(RedlineRaceToGameOver, ThrottleOnlyCrashesLetsTheOfferRunOutIsPaidOnceAndLeavesForTheMenu) {
  struct Case {
    const char* bike;  // empty: the catalogue's first bike, which has no extra life
    const char* seed;
    bool extraLife;
  };
  for (const Case& c : {Case{"", "2", false}, Case{"harley_fat_boy", "4", true}}) {
    SCOPED_TRACE(c.extraLife ? "a bike with an extra life" : "a bike without one");
    const std::string dir = makeTempDir("redline-e2e");
    ASSERT_FALSE(dir.empty());
    {
      // A player who has been through the controls tutorial.
      auto store = engine::SqliteStore::open(dir);
      store->setInt("tutorialControls", 0);
      if (*c.bike) store->setString("lastSelectedCarModel", c.bike);
      store->flush();
    }
    const std::string script = dir + "/throttle.txt";
    std::ofstream(script) << "# hold the throttle, never steer\n"
                          << "1 key down UpArrow\n"
                          << "# the results offer a bike first: closed to read them\n"
                          << kTapFrame - 30 << " click RaceUI/PromotionPopup/container/box/closeButton\n"
                          << kTapFrame << " tap " << kMenuButtonX << " " << kMenuButtonY << "\n";

    auto r = runRedline({"--headless", "--fast", "--seed", c.seed, "--frames", std::to_string(kLastFrame), "--scene",
                         "game", "--mode", "FreeRide", "--map", "City", "--weather", "Day", "--data-dir", dir,
                         "--input-script", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string& out = r.output;

    std::vector<std::string> story = {"countdown ended"};
    if (c.extraLife) story.insert(story.end(), {"extra life spent", "Bike crashed into"});
    // The bike reports its crash after the session has opened the offer for it.
    story.insert(story.end(), {"extra-life offer opened: second chance for 6 s", "Bike crashed into",
                               "extra-life offer ran out", "run ended (game over)", "coins credited for the run",
                               "Loading scene \"mainmenu\"", "mainmenu scene started"});
    size_t from = 0;
    for (const auto& line : story) {
      size_t at = out.find(line, from);
      ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << out;
      from = at + 1;
    }
    EXPECT_EQ(countOf(out, "extra life spent"), c.extraLife ? 1 : 0) << out;
    EXPECT_EQ(countOf(out, "coins credited for the run"), 1) << out;
    EXPECT_EQ(countOf(out, "[error]"), 0) << out;

    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("results: (\\d+) coins credited for the run"))) << out;
    const int credited = std::stoi(m[1]);
    EXPECT_GT(credited, 0) << "a ride of some metres earns distance and map coins";

    // What the game left on disk, read back as the next launch would.
    auto store = engine::SqliteStore::open(dir);
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->getInt("coins", -1), credited);
    EXPECT_EQ(store->getInt("ticketCount", 1), 1) << "the offer ran out: no ticket spent";
    auto log = game::CoinTransaction::listFromText(store->getString("cointransactions", ""));
    ASSERT_TRUE(log.has_value()) << store->getString("cointransactions", "");
    // The run's credit; the menu then logs the day's VIP gift, 0 coins without a plan.
    ASSERT_EQ(log->size(), 2u) << store->getString("cointransactions", "");
    EXPECT_EQ(log->front().transactionType, game::CoinTransactionReason::SINGLEPLAYER);
    EXPECT_EQ(log->front().coins, credited);
    EXPECT_EQ(log->back().transactionType, game::CoinTransactionReason::VIP);
    EXPECT_EQ(log->back().coins, 0);
    EXPECT_EQ(store->getInt("playCount", 0), 1);
    store.reset();
    fs::remove_all(dir);
  }
}

}  // namespace
