// The desktop advert network: which loads fill, how long answers and shows
// take, and what a rewarded advert closed early reports.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "platform/advert_network.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace platform;

// Steps a simulated advert network frame by frame and checks its load answers, its rewards and
// what it draws under a host object. runSeconds() moves engine time and polls the network, and
// loadOnce() uses it to wait for one answer. A flaky network's outcome depends on the loads made
// before, so the order of loads within a test matters. Tests that look at the screen set the host
// before showing anything.
class AdvertNetworkTest : public testing_support::EngineFixture {
 protected:
  // Adding 0.5 rounds to the nearest whole frame: 1.5 s gives int(90.5), which is 90 frames.
  void runSeconds(AdvertNetwork& net, double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      step();
      net.poll();
    }
  }
  // Loads once and waits for the answer: whether an advert came.
  std::unique_ptr<FullScreenAdvert> loadOnce(AdvertNetwork& net, AdFormat format) {
    std::unique_ptr<FullScreenAdvert> got;
    bool answered = false;
    // The callback writes to this function's locals, so the answer has to arrive within the second
    // stepped below.
    net.load(format, "unit", [&](std::unique_ptr<FullScreenAdvert> ad, const std::string&) {
      answered = true;
      got = std::move(ad);
    });
    runSeconds(net, 0.5);
    EXPECT_FALSE(answered) << "a load takes a second";
    runSeconds(net, 0.5);
    EXPECT_TRUE(answered);
    return got;
  }
};

TEST_F(AdvertNetworkTest, FillDecidesWhichLoadsSucceedFormatByFormat) {
  struct Case {
    AdFill fill;
    std::vector<bool> rewarded, interstitial;  // outcome of each load in turn
  };
  for (const Case& c : {Case{AdFill::Fill, {true, true}, {true}}, Case{AdFill::NoFill, {false, false}, {false}},
                        Case{AdFill::Flaky, {false, true, false, true}, {false, true}}}) {
    SCOPED_TRACE(static_cast<int>(c.fill));
    AdvertNetwork net(c.fill);
    for (bool ok : c.rewarded) EXPECT_EQ(loadOnce(net, AdFormat::Rewarded) != nullptr, ok);
    for (bool ok : c.interstitial) EXPECT_EQ(loadOnce(net, AdFormat::Interstitial) != nullptr, ok);
    // Counts the requests, so loads that brought no advert are included and interstitial ones are
    // not.
    EXPECT_EQ(net.loadsRequested(AdFormat::Rewarded), int(c.rewarded.size()));
  }
}

TEST_F(AdvertNetworkTest, AFlakyNetworkClosesEveryOtherRewardedAdvertEarlyWithoutItsReward) {
  AdvertNetwork net(AdFill::Flaky);
  auto* host = engine::GameObject::create("host");
  net.setHost(host);
  loadOnce(net, AdFormat::Rewarded);  // the first load of a flaky network fails
  for (bool earns : {true, false}) {
    auto ad = loadOnce(net, AdFormat::Rewarded);
    // Loads alternate between failing and filling. Load 2 serves the first round; load 3 fails, so
    // the second round needs load 4.
    if (!ad) ad = loadOnce(net, AdFormat::Rewarded);
    ASSERT_NE(ad, nullptr);
    int rewards = 0, closes = 0;
    ad->events.closed = [&] { ++closes; };
    ad->show([&](double, const std::string&) { ++rewards; });
    EXPECT_FALSE(ad->canShow()) << "an advert is shown once";
    EXPECT_TRUE(net.showingFullScreen());
    EXPECT_TRUE(host->find("AdvertScreen/fullScreen")->activeInHierarchy());
    // The advert that earns its reward gets 3 s to finish, while the other must already have
    // closed itself within 1.5 s.
    runSeconds(net, earns ? 3 : 1.5);
    EXPECT_FALSE(net.showingFullScreen());
    EXPECT_FALSE(host->find("AdvertScreen/fullScreen")->activeInHierarchy());
    EXPECT_EQ(rewards, earns ? 1 : 0);
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(AdvertNetworkTest, TheBannerIsDrawnOnlyWhileShownWithAnAdvertLoaded) {
  AdvertNetwork net(AdFill::Fill);
  auto* host = engine::GameObject::create("host");
  net.setHost(host);
  auto view = net.createBanner("unit");
  bool loaded = false;
  view->onLoaded = [&](const std::string&) { loaded = true; };
  view->load();
  view->show();
  auto drawn = [&] {
    auto* b = host->find("AdvertScreen/banner");
    // The banner object may not exist yet, so a null result counts as not drawn.
    return b && b->activeInHierarchy();
  };
  EXPECT_FALSE(drawn()) << "an empty view draws nothing";
  runSeconds(net, 1);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(drawn());
  view->hide();
  EXPECT_FALSE(drawn());
  view->show();
  // The view is destroyed while it is shown, so it is the destruction and not hide() that clears
  // the screen.
  view.reset();
  EXPECT_FALSE(drawn()) << "a destroyed view leaves the screen";
}

}  // namespace
