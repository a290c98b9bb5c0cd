// The pre-race advert panel: its wait on real time, one panel at a time, and
// how it looks with its banner; and how an interstitial looks.
#include <gtest/gtest.h>


#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/ui_renderer.h"
#include "services/ad_manager.h"
#include "services/ads_show_container.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

using platform::AdFill;

std::string pngPath(const std::string& name) { return testing_support::picturePath("redline-services", name); }

class AdsShowContainerTest : public testing_support::EngineFixture {
 protected:
  AdManager* addManager(AdFill fill, double loadSeconds = 0) {
    auto* ads = engine::GameObject::create("AdManager")->addComponent<AdManager>();
    auto net = std::make_unique<platform::AdvertNetwork>(fill);
    net->loadSeconds = loadSeconds;
    ads->setNetwork(std::move(net));
    step(3);
    return ads;
  }
  // Draws every canvas as a 1280x720 window would show it; the device stays for pixel checks.
  engine::GraphicsDevice& render(const std::string& name) {
    device = engine::GraphicsDevice::createOffscreen(1280, 720);
    device->clear(engine::Color::fromBytes(90, 140, 90));  // stands for the menu underneath
    engine::UiRenderer::draw(*device);
    EXPECT_TRUE(device->savePng(pngPath(name)));
    return *device;
  }
  std::unique_ptr<engine::GraphicsDevice> device;
};

TEST_F(AdsShowContainerTest, TheContinuationRunsOnceAfterFiveSecondsOfRealTimeEvenWhilePaused) {
  for (bool withManager : {true, false}) {
    SCOPED_TRACE(withManager ? "with an advert manager" : "without one");
    engine::World::current().clear(true);
    AdManager* ads = withManager ? addManager(AdFill::Fill) : nullptr;
    AdsShowContainer* panel = buildAdsShowContainer();
    engine::Time::setTimeScale(0);
    int first = 0, second = 0;
    engine::log::Capture log;
    AdsShowContainer::show([&] { ++first; });
    AdsShowContainer::show([&] { ++second; });
    EXPECT_TRUE(log.contains("already up"));
    EXPECT_TRUE(panel->bg->activeSelf());
    if (ads) {
      EXPECT_TRUE(ads->bannerVisible());
    }
    step(299);
    EXPECT_EQ(first, 0);
    step(1);
    EXPECT_EQ(first, 1) << "5 s of real time at 60 frames a second";
    EXPECT_FALSE(panel->bg->activeSelf());
    if (ads) {
      EXPECT_FALSE(ads->bannerVisible());
    }
    step(400);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a request while the panel is up is dropped";
    engine::Time::setTimeScale(1);
  }
}

TEST_F(AdsShowContainerTest, ABannerThatFinishesLoadingWhileThePanelIsUpStaysHidden) {
  AdManager* ads = addManager(AdFill::Fill, /*loadSeconds=*/1);
  buildAdsShowContainer();
  AdsShowContainer::show([] {});
  ASSERT_TRUE(ads->hasBannerView());
  EXPECT_TRUE(ads->bannerVisible()) << "shown while its advert is still loading";
  step(60);
  EXPECT_FALSE(ads->bannerVisible());
}

TEST_F(AdsShowContainerTest, ThePanelShowsTheBannerAtTheTopOverADarkBackground) {
  addManager(AdFill::Fill);
  buildAdsShowContainer();
  AdsShowContainer::show([] {});
  step(120);
  auto& d = render("pre_race_panel.png");
  // The panel's dark background covers the menu; the banner is a light card at the top centre.
  auto corner = d.pixel(40, 680);
  EXPECT_LT(corner.g, 0.15f);
  auto banner = d.pixel(640, 60);
  EXPECT_GT(banner.r, 0.8f);
  EXPECT_GT(banner.b, 0.8f);
  auto belowBanner = d.pixel(640, 300);
  EXPECT_LT(belowBanner.r, 0.15f) << "a medium rectangle, 250 high";
  // The bar fills with the wait.
  auto bar = d.pixel(640 - 270, 720 - 96);
  EXPECT_GT(bar.r, 0.8f);
}

TEST_F(AdsShowContainerTest, AnInterstitialCoversTheWholeScreenWhileItShows) {
  AdManager* ads = addManager(AdFill::Fill);
  ASSERT_TRUE(ads->isInterstitialLoaded());
  ads->ShowInterstitialAd();
  step(30);
  auto& d = render("interstitial.png");
  EXPECT_LT(d.pixel(20, 20).g, 0.15f) << "the menu is covered";
  EXPECT_GT(d.pixel(640, 420).r, 0.8f) << "the advert's card";
}

}  // namespace
}  // namespace game
