// The end of a run as a player meets it: a crash cannot be paused away, and the
// second-chance offer and the results are pictures a person can read.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/amount_format.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/promotion_popup.h"
#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race_ui/extra_life_dialog.h"
#include "race_ui/game_over_screen.h"
#include "race_ui/race_controls.h"
#include "scenes/scene_catalog.h"
#include "services/ad_manager.h"
#include "tests/race_ui/race_end_fixture.h"
#include "tests/support/ui_driver.h"
#include "ui_kit/shared_screens.h"

namespace game {
namespace {

using engine::Color;

class RaceEndFlowTest : public RaceEndFixture {
 protected:
  void SetUp() override {
    RaceEndFixture::SetUp();
    bike = RaceSession::carController;
    session = RaceSession::instance();
    controls = RaceControls::getInstance();
    ASSERT_NE(bike, nullptr);
    ASSERT_NE(controls, nullptr);
  }
  // The crash the bike reports when it rides into a slow car.
  void crash(bool withExtraLife) {
    bike->hasExtraLife = withExtraLife;
    session->playerMadeCrash(CollisionSide::FRONT);
  }
  // Pause button and back key, and going to the background when asked.
  void tryToPause(bool background) {
    controls->pauseClicked();
    step();
    testing_support::UiDriver(*app).tapKey(engine::Key::Escape);
    if (background) {
      session->onApplicationPause(true);
      session->onApplicationPause(false);
      step();
    }
  }
  static std::string picturePath(const std::string& name) {
    auto dir = std::filesystem::path(testing::TempDir()) / "redline-race-end";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
  }
  // The whole frame, world and interface, as the window would show it.
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    if (!device) return device;
    device->clear({0, 0, 0, 1});
    engine::RenderPipeline::draw(*device);
    const std::string path = picturePath(name);
    EXPECT_TRUE(device->savePng(path)) << path;
    RecordProperty(name, path);
    return device;
  }
  static bool near(const Color& c, const Color& want, float tolerance = 6 / 255.0f) {
    return std::fabs(c.r - want.r) <= tolerance && std::fabs(c.g - want.g) <= tolerance &&
           std::fabs(c.b - want.b) <= tolerance;
  }
  // Pixels of a colour inside a window rectangle: the strokes of a text.
  static int count(const engine::GraphicsDevice& d, int x0, int y0, int x1, int y1, const Color& want) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(d.pixel(x, y), want, 40 / 255.0f);
    return n;
  }

  BikeController* bike = nullptr;
  RaceSession* session = nullptr;
  RaceControls* controls = nullptr;
};

const Color kBox = Color::fromBytes(32, 36, 50);
const Color kGold = Color::fromBytes(250, 210, 40);
const Color kWhite{1, 1, 1, 1};

TEST_F(RaceEndFlowTest, PauseIsRefusedWhileCrashedAndWhileTheOfferIsOpen) {
  useAdverts(platform::AdFill::NoFill);
  // Riding: the same attempts do pause, so the refusals below are the rule at work.
  controls->pauseClicked();
  ASSERT_EQ(RaceSession::gameStatus(), GameStatus::PAUSED);
  session->resumeButtonClicked();
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameStatus() == GameStatus::INGAME; }, 200));
  ASSERT_TRUE(RaceControls::pauseButtonShown());

  struct Case {
    const char* what;
    bool extraLife;
  };
  for (const Case& c : {Case{"crashed, extra life left", true}, Case{"crashed, offer open", false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(stepUntil([&] { return bike->carStatus == BikeStatus::NORMAL; }, 300));
    crash(c.extraLife);
    ASSERT_EQ(bike->carStatus, BikeStatus::CRASHED);
    EXPECT_EQ(ExtraLifeDialog::isOpen, !c.extraLife);
    const double offerLeft = ExtraLifeDialog::instance->timerLeft;
    // Leaving the app pauses a crashed bike (nothing is lost by it), not the open offer.
    tryToPause(!c.extraLife);
    EXPECT_EQ(RaceSession::gameStatus(), GameStatus::INGAME);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(RaceControls::pauseButtonShown()) << "a refused press leaves the button as it was";
    if (!c.extraLife) {
      EXPECT_TRUE(ExtraLifeDialog::isOpen);
      EXPECT_LT(ExtraLifeDialog::instance->timerLeft, offerLeft) << "the offer's countdown runs on";
    }
  }
}

TEST_F(RaceEndFlowTest, ACrashReportedTwiceCountsOnceAndKeepsTheOffersCountdown) {
  useAdverts(platform::AdFill::NoFill);
  crash(false);
  ASSERT_TRUE(ExtraLifeDialog::isOpen);
  step(120);
  const double left = ExtraLifeDialog::instance->timerLeft;
  crash(false);  // reported again for the bike already down
  EXPECT_EQ(RaceSession::crashCount, 1);
  EXPECT_DOUBLE_EQ(ExtraLifeDialog::instance->timerLeft, left);
  ASSERT_TRUE(stepUntil([] { return GameOverScreen::isOpen(); }, 6 * 60));
}

TEST_F(RaceEndFlowTest, OfferAndResultsRenderAsReadablePictures) {
  useAdverts(platform::AdFill::NoFill);
  crash(false);
  step(30);  // the pop-in is over
  auto* dialog = ExtraLifeDialog::instance;
  ASSERT_TRUE(ExtraLifeDialog::isOpen);
  ASSERT_EQ(dialog->ticketLabel->text(), "1\xC2\xAE");
  {
    auto d = render("extra_life_dialog.png");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(near(d->pixel(640, 528), kBox)) << "the panel below its buttons";
    EXPECT_TRUE(near(d->pixel(332, 360), kBox)) << "the panel's left edge";
    EXPECT_GT(count(*d, 420, 205, 860, 255, kGold), 300) << "the title";
    EXPECT_GT(count(*d, 360, 285, 920, 325, kWhite), 300) << "the question";
    EXPECT_TRUE(near(d->pixel(400, 375), kGold, 20 / 255.0f)) << "the countdown bar, nearly full";
    EXPECT_TRUE(near(d->pixel(900, 375), Color::fromBytes(60, 64, 80), 20 / 255.0f)) << "its spent end";
    const Color shade = d->pixel(100, 420);
    EXPECT_LT(shade.r + shade.g + shade.b, 1.2f) << "the race is dimmed behind the offer";
  }
  // Without tickets the offer opens the store, over it: the store the scene built from the menus'.
  PlayerProfile::instance()->setTickets(0);
  dialog->buttonContinueWithTicketClicked();
  ASSERT_TRUE(StoreScreenLink::opened());
  {
    auto d = render("ticket_store_over_the_offer.png");
    ASSERT_NE(d, nullptr);
    EXPECT_GT(count(*d, 100, 20, 260, 70, kGold), 150) << "the store's title";
    EXPECT_GT(count(*d, 200, 100, 380, 150, kWhite), 100) << "the other tab's name";
    EXPECT_GT(count(*d, 100, 520, 250, 572, kWhite), 100) << "the first pack's price";
    EXPECT_LT(count(*d, 420, 205, 860, 255, kGold), 400) << "the offer's title lies under the store";
  }
  StoreScreenLink::close(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // The offer runs out; the results come a second later and count up for 1.8 s.
  useAdverts(platform::AdFill::Fill);
  ASSERT_TRUE(stepUntil([] { return GameOverScreen::isOpen(); }, 8 * 60));
  step(2 * 60);
  auto* screen = GameOverScreen::instance();
  // The results offer the promotion first; the rider closes it to read them.
  ASSERT_TRUE(PromotionPopup::isOpen());
  PromotionPopup::instance()->buttonCloseClicked();
  EXPECT_EQ(screen->totalCoinsLabel->text(), AmountFormat::coins(screen->totalCoins));
  EXPECT_EQ(screen->distanceCoinsLabel->text(), "+" + AmountFormat::coins(screen->distanceCoins));
  EXPECT_TRUE(screen->watchAndMultiplyButton->activeSelf());
  {
    auto d = render("game_over_screen.png");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(near(d->pixel(640, 670), kBox)) << "the panel below its buttons";
    EXPECT_TRUE(near(d->pixel(1150, 360), kBox)) << "the panel's right edge";
    EXPECT_GT(count(*d, 400, 30, 880, 95, Color::fromBytes(186, 186, 186)), 300) << "the grey title";
    EXPECT_GT(count(*d, 630, 495, 850, 545, kGold), 150) << "the total";
    EXPECT_GT(count(*d, 170, 140, 450, 180, kWhite), 100) << "the first row's caption";
  }
}

}  // namespace
}  // namespace game
