// The pre-race advert panel in the real game: a returning rider clicks through
// the free-ride map screen to a start; the panel shows the banner (or, with no
// fill, logs the failure and the retry on the low unit) for 5 s, and the race
// loads once, 2 s after the panel has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "tests/support/output_lines.h"
#include "tests/support/run_redline.h"

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::countOf;
using testing_support::inOrder;
using testing_support::runRedline;

namespace {

TEST(RedlineMenuAdverts, AFreeRideStartsThroughThePreRacePanelWithOrWithoutAnAdvert) {
  for (const char* fill : {"fill", "nofill"}) {
    SCOPED_TRACE(fill);
    const std::string dir = makeTempDir("redline-ads");
    {
      auto store = engine::SqliteStore::open(dir);
      store->setString("name", "Rider 5555");
      store->setString("lastSelectedCarModel", "aprilia_sm750");
      store->setInt("trainingScenario", 0);
      store->setInt("scenarioVideo", 0);
      store->setString("nextLoginBonusDate", "2099-01-01");
      store->flush();
    }
    // The map is pressed on frame 120 and let go on 121: the panel is up from
    // frame 121 to 421 (5 s), and the race loads 2 s (120 frames) after that.
    std::ofstream(dir + "/start.txt") << "100 click Canvas/MainMenu/Modes/BtnFreeRide\n"
                                      << "120 click Canvas/FreeRideMapSelectScreen/container/maps/Village\n"
                                      << "540 dump-ui\n542 dump-ui\n";
    auto r = runRedline({"--headless", "--fast", "--scene", "mainmenu", "--ads", fill, "--frames", "560", "--data-dir",
                         dir, "--input-script", dir + "/start.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string& out = r.output;
    EXPECT_EQ(countOf(out, "Loading scene \"game\""), 1) << out;
    EXPECT_TRUE(inOrder(out, {"menu screen: FREERIDE_MENU", "dump-ui on frame 540", "Loading scene \"game\"",
                        "dump-ui on frame 542"}));
    const size_t started = out.find("menu screen: FREERIDE_MENU");
    if (std::string(fill) == "fill") {
      // Loaded at start and kept hidden; the panel shows it, and it is seen.
      EXPECT_TRUE(inOrder(out, {"Banner view loaded an ad with response : ", "Hiding banner view.",
                          "menu screen: FREERIDE_MENU", "Showing banner view.", "Banner view recorded an impression.",
                          "Hiding banner view.", "Loading scene \"game\""}));
    } else {
      // The high unit fails, the panel asks again on the low unit, which fails too; no advert shows.
      EXPECT_TRUE(inOrder(out, {"Creating banner view.redline-desktop/banner/high",
                          "[error] Banner view failed to load an ad with error : No fill.", "Destroying banner view.",
                          "menu screen: FREERIDE_MENU", "Creating banner view.redline-desktop/banner/low",
                          "Loading banner ad.", "[error] Banner view failed to load an ad with error : No fill.",
                          "Loading scene \"game\""}));
      // ...and the delayed retry, 5 s after the first failure, is on the low unit as well.
      EXPECT_EQ(countOf(out, "Creating banner view.redline-desktop/banner/low"), 2) << out;
      EXPECT_EQ(out.find("Showing banner view.", started), std::string::npos) << out;
      EXPECT_EQ(countOf(out, "Banner view recorded an impression."), 0);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
