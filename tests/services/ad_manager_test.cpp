// The advert manager over the desktop network: loading the four kinds, the
// fallback from the high to the low unit with its one retry on game time,
// showing, and the app-open advert on coming back from being minimised.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ad_manager.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

using platform::AdFill;
using platform::AdFormat;

// Tests drive the manager and read the network's counters to see what it asked for. The manager
// owns the network; the raw pointer here is only borrowed and is taken before ownership moves.
class AdManagerTest : public testing_support::EngineFixture {
 protected:
  // A manager over a network of that fill whose loads take a second; initialised, loads asked for.
  AdManager& managerWith(AdFill fill, bool initializationFails = false) {
    ads = engine::GameObject::create("AdManager")->addComponent<AdManager>();
    auto net = std::make_unique<platform::AdvertNetwork>(fill);
    // The failure flag is set before the network is handed over, so that it is in place when
    // initialisation runs in the two steps below.
    net->initializationFails = initializationFails;
    network = net.get();
    ads->setNetwork(std::move(net));
    step(2);
    return *ads;
  }
  // Sixty frames make a second, and the added half rounds to the nearest frame: 4.9 s is 294
  // frames, 0.2 s is 12.
  void runSeconds(double seconds) { step(int(seconds * 60 + 0.5)); }

  AdManager* ads = nullptr;
  platform::AdvertNetwork* network = nullptr;
};

// No frame passes between the request and the check, so the answer must come from inside the call.
// The first second lets the opening load fail, and the count taken after it isolates the one load
// the request adds.
TEST_F(AdManagerTest, ARewardRequestWithNothingLoadedAnswersFalseAtOnceAndLoads) {
  AdManager& m = managerWith(AdFill::NoFill);
  ASSERT_TRUE(m.isInitialized());
  runSeconds(1);
  int loads = network->loadsRequested(AdFormat::Rewarded);
  std::vector<bool> answers;
  engine::log::Capture log;
  m.ShowRewardAd([&](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, std::vector<bool>{false}) << "answered before ShowRewardAd returned";
  EXPECT_TRUE(log.contains("Rewarded ad is not ready yet."));
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), loads + 1);
}

TEST_F(AdManagerTest, AFailedLoadFallsBackToTheLowUnitAndRetriesOnceOnGameTime) {
  // No fill: the high unit fails, the low unit's retry fails, then nothing more.
  AdManager& m = managerWith(AdFill::NoFill);
  runSeconds(1);
  EXPECT_EQ(m.adUnitRewardId, m.adUnitRewardId_Low);
  EXPECT_TRUE(m.retryPending(AdFormat::Rewarded));
  // At time scale 0 frames still run but game time stands. Ten such seconds must not use up any of
  // the retry's wait, so afterwards 4.9 s are still too short and 0.2 s more are enough: the delay
  // is about five seconds.
  engine::Time::setTimeScale(0);
  runSeconds(10);
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), 1) << "the retry waits while the game stands";
  engine::Time::setTimeScale(1);
  runSeconds(4.9);
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), 1);
  engine::log::Capture log;
  runSeconds(0.2);
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), 2);
  EXPECT_TRUE(log.contains("Loading rewarded ad." + m.adUnitRewardId_Low));
  runSeconds(20);
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), 2) << "a second failure stays unloaded";
  EXPECT_FALSE(m.retryPending(AdFormat::Rewarded));
  EXPECT_FALSE(m.IsRewardLoaded());
  // Every kind falls back on its own.
  EXPECT_EQ(m.adUnitInitializedId, m.adUnitInitializedId_Low);
  EXPECT_EQ(m.adUnitOpenId, m.adUnitOpenId_Low);
  EXPECT_EQ(m.adUnitBannerId, m.adUnitBannerId_Low);
}

// The failed load takes one second, the wait about five and the retry another one, so everything
// has settled within the eight seconds run here. The low unit serves only for the retry; once it
// has filled, the next load starts from the high one again.
TEST_F(AdManagerTest, ASuccessfulLoadReturnsToTheHighUnit) {
  // Flaky: each kind's first load fails and its retry on the low unit fills.
  AdManager& m = managerWith(AdFill::Flaky);
  runSeconds(1);
  ASSERT_EQ(m.adUnitRewardId, m.adUnitRewardId_Low);
  runSeconds(7);
  EXPECT_TRUE(m.IsRewardLoaded());
  EXPECT_EQ(m.adUnitRewardId, m.adUnitRewardId_High);
  EXPECT_TRUE(m.isInterstitialLoaded());
  EXPECT_EQ(m.adUnitInitializedId, m.adUnitInitializedId_High);
  EXPECT_TRUE(m.hasBannerView());
  EXPECT_EQ(m.adUnitBannerId, m.adUnitBannerId_High);
  EXPECT_FALSE(m.bannerVisible()) << "a fresh banner stays hidden";
}

TEST_F(AdManagerTest, ARewardedAdvertPaysOnlyWhenWatchedAndReloadsWhenClosed) {
  AdManager& m = managerWith(AdFill::Flaky);
  runSeconds(7);
  // Nothing in the loop closes the advert: the network plays the first showing to its end and cuts
  // the second short. In that case the callback is not called at all, unlike a request with
  // nothing loaded, which answers false.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched to the end" : "closed early");
    if (!m.IsRewardLoaded()) runSeconds(7);  // the flaky network's failed load and its retry
    ASSERT_TRUE(m.IsRewardLoaded());
    std::vector<bool> answers;
    m.ShowRewardAd([&](bool earned) { answers.push_back(earned); });
    EXPECT_TRUE(m.isShowingReward());
    EXPECT_FALSE(m.IsRewardLoaded());
    int loads = network->loadsRequested(AdFormat::Rewarded);
    runSeconds(3);
    EXPECT_FALSE(m.isShowingReward());
    EXPECT_EQ(answers, watched ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), loads + 1) << "the next one loads on closing";
  }
}

TEST_F(AdManagerTest, TheAppOpenAdvertShowsOnReturnFromMinimisedUnlessFourHoursOld) {
  // The clock is fixed before the manager exists, so the advert's age depends only on the advances
  // below: TIMEOUT - 1 is still fresh, exactly TIMEOUT is too old.
  engine::Clock::setFixed(1'800'000'000);
  AdManager& m = managerWith(AdFill::Fill);
  runSeconds(1);
  ASSERT_TRUE(m.isAppOpenLoaded());

  engine::log::Capture log;
  engine::Clock::advance(AdManager::TIMEOUT - 1);
  engine::Application::setMinimized(true);
  engine::Application::setMinimized(false);
  EXPECT_TRUE(log.contains("Showing app open ad."));
  EXPECT_TRUE(network->showingFullScreen());
  runSeconds(4);  // shown, closed, and a fresh one loaded
  ASSERT_TRUE(m.isAppOpenLoaded());

  // Emptied so that messages from the first return cannot satisfy the checks on the second.
  log.clear();
  int loads = network->loadsRequested(AdFormat::AppOpen);
  engine::Clock::advance(AdManager::TIMEOUT);
  engine::Application::setMinimized(true);
  engine::Application::setMinimized(false);
  EXPECT_TRUE(log.contains("App open ad is not ready yet."));
  EXPECT_FALSE(network->showingFullScreen()) << "an advert 4 hours old is not shown";
  EXPECT_EQ(network->loadsRequested(AdFormat::AppOpen), loads + 1) << "it is reloaded instead";
  // The clock is shared by the whole process, so system time is restored for the tests that
  // follow.
  engine::Clock::useSystem();
}

// A failed initialisation stops the automatic loads and the app-open advert, but not a load
// started by a show request. An unreachable network stops even a direct load call, and no retry is
// left waiting.
TEST_F(AdManagerTest, WithoutInitialisationOrInternetNothingLoadsByItself) {
  AdManager& m = managerWith(AdFill::Fill, /*initializationFails=*/true);
  runSeconds(2);
  EXPECT_FALSE(m.isInitialized());
  EXPECT_EQ(network->loadsRequested(AdFormat::Interstitial), 0);
  engine::log::Capture log;
  m.ShowInterstitialAd();
  EXPECT_TRUE(log.contains("Interstitial ad is not ready yet."));
  EXPECT_EQ(network->loadsRequested(AdFormat::Interstitial), 1) << "a show request still starts a load";
  engine::Application::setMinimized(true);
  engine::Application::setMinimized(false);
  EXPECT_FALSE(log.contains("App open ad is not ready yet.") || log.contains("Showing app open ad."))
      << "not asked for before initialisation";

  network->reachable = false;
  m.LoadRewardAd();
  runSeconds(10);
  EXPECT_EQ(network->loadsRequested(AdFormat::Rewarded), 0) << "no load and no retry without internet";
  EXPECT_FALSE(m.retryPending(AdFormat::Rewarded));
}

TEST_F(AdManagerTest, TheInterstitialShowsWhenLoadedAndReloadsAfterClosing) {
  AdManager& m = managerWith(AdFill::Fill);
  runSeconds(1);
  ASSERT_TRUE(m.isInterstitialLoaded());
  engine::log::Capture log;
  m.ShowInterstitialAd();
  EXPECT_TRUE(log.contains("Showing interstitial ad."));
  EXPECT_TRUE(log.contains("Interstitial ad full screen content opened."));
  ASSERT_TRUE(network->showingFullScreen());
  EXPECT_EQ(network->showingFormat(), AdFormat::Interstitial);
  // Three seconds see the advert closed, and one more covers the load that closing starts.
  runSeconds(3);
  EXPECT_TRUE(log.contains("Interstitial ad full screen content closed."));
  runSeconds(1);
  EXPECT_TRUE(m.isInterstitialLoaded());
}

}  // namespace
}  // namespace game
