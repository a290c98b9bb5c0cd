// The cross-promotion list from its configuration, and the home screen's
// rotating icon.
#include <gtest/gtest.h>


#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_renderer.h"
#include "services/ads_promotion_icon.h"
#include "services/promotion_game_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

// The values go into the JSON unescaped, so they must not contain quotes or backslashes.
std::string entry(const std::string& name, const std::string& package, const std::string& image) {
  return R"({"GameName": ")" + name + R"(", "GamePackageId": ")" + package + R"(", "GameTextureName": ")" + image +
         R"(", "DisplayWeight": 1})";
}

class PromotionTest : public testing_support::EngineFixture {
 protected:
  // Creates the manager on first use. names() reads manager_ directly, so a test has to call this
  // before it asks for the names.
  PromotionGameManager& manager() {
    if (!manager_) manager_ = engine::GameObject::create("PromotionGameManager")->addComponent<PromotionGameManager>();
    return *manager_;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& info : manager_->HighlyPromotionGameInfoList()) out.push_back(info.gameName);
    return out;
  }
  PromotionGameManager* manager_ = nullptr;
};

TEST_F(PromotionTest, TheShippedConfigurationPromotesThreeAppsWithTheirPictures) {
  auto& m = manager();
  // No configuration is passed in by this test: the manager has its list as soon as the component
  // exists.
  ASSERT_EQ(m.HighlyPromotionGameInfoList().size(), 3u);
  for (auto& info : m.HighlyPromotionGameInfoList()) {
    ASSERT_NE(info.highlyGameIconTexture, nullptr) << info.gameName;
    EXPECT_EQ(info.showWeight, 1);
  }
  EXPECT_TRUE(m.isHighlyRecommentedDataAlreadyDownload);
}

TEST_F(PromotionTest, EntriesWithoutAPictureOrWithTheGamesOwnIdAreLeftOut) {
  auto& m = manager();
  // Set before the configuration is handled, so that the entry named "Own" can be recognised and
  // dropped.
  m.ownPackageId = "com.own.game";
  m.DealHighlyPromotionMessages(R"({"ShowInterval": 4, "IsStartRecommented": 0, "AdContent": [)" +
                                entry("Dune", "com.a", "dune_rally.jpg") + "," +
                                entry("Missing", "com.b", "no_such_picture.jpg") + "," +
                                entry("Own", "com.own.game", "night_courier.jpg") + "," +
                                entry("Short", "com.c", "abc") + "," +  // under four characters: no picture
                                entry("Peaks", "com.d", "trial_peaks.png") + "]}");
  // The new configuration replaces the three shipped apps rather than adding to them, and the
  // entries that remain keep their order.
  EXPECT_EQ(names(), (std::vector<std::string>{"Dune", "Peaks"}));

  engine::log::Capture log;
  // Cut off in the middle of the array. The list is emptied instead of keeping Dune and Peaks from
  // the call before, so there is no item for the icon either.
  m.DealHighlyPromotionMessages("{\"AdContent\": [");
  EXPECT_TRUE(names().empty()) << "a configuration that does not parse promotes nothing";
  EXPECT_TRUE(log.contains("does not parse"));
  EXPECT_FALSE(m.GetIconAdsMessageItem().has_value());
}

TEST_F(PromotionTest, TheIconShowsTheAppsInTurnAndOpensTheMoreGamesScreen) {
  // A fixed day outside 6 to 8 March, the days on which the icon hides; with the system clock the
  // result would depend on the date of the run.
  engine::Clock::setFixed(engine::DateTime{2027, 3, 5, 12, 0, 0}.toUnix());
  manager();
  auto* canvas = engine::GameObject::create("Canvas");
  canvas->addComponent<engine::Canvas>();
  engine::RectTransform::of(canvas)->stretch();
  auto* slot = engine::GameObject::create("PromotionIconSlot", canvas);
  // Anchored to the top left corner with y pointing up, so -200 lies 200 pixels below the top
  // edge. That is why pixel (112, 200) is the one read from the picture later.
  engine::RectTransform::of(slot)->place({0, 1}, {112, -200}, {128, 128});
  AdsPromotionIcon* icon = buildAdsPromotionIcon(slot);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(icon->shownItem().has_value());
    shown.push_back(icon->shownItem()->gameName);
    EXPECT_EQ(icon->_iconImage->sprite(), icon->shownItem()->highlyGameIconTexture);
    // step() counts frames at 60 a second, so each pass lasts as long as one icon. Four passes
    // over three apps also show the return to the first.
    step(int(icon->_updateSpakeTime * 60));  // one icon's time, in real time
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Dune Rally", "Night Courier", "Trial Peaks", "Dune Rally"}));

  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  device->clear(engine::Color::fromBytes(20, 22, 30));
  engine::UiRenderer::draw(*device);
  EXPECT_TRUE(device->savePng(testing_support::picturePath("redline-services", "promotion_icon.png")));
  // The background alone gives (20 + 30) / 255, about 0.2, so an empty slot stays below the limit
  // of 0.3.
  EXPECT_GT(device->pixel(112, 200).r + device->pixel(112, 200).b, 0.3f) << "a picture sits in the slot";

  int opened = 0;
  AdsPromotionIcon::openMoreGames = [&] { ++opened; };
  testing_support::UiDriver(*app).clickPath("Canvas/PromotionIconSlot/AdsPromotionIcon");
  EXPECT_EQ(opened, 1);
  engine::Clock::useSystem();
}

TEST_F(PromotionTest, TheIconStaysHiddenOnTheSixthToTheEighthOfMarch) {
  manager();
  // Takes in the day on either side of the hidden range, so both of its edges are tested.
  for (int day : {5, 6, 7, 8, 9}) {
    SCOPED_TRACE(day);
    // Just before midnight UTC: the UTC date decides, not the local one.
    engine::Clock::setFixed(engine::DateTime{2027, 3, day, 23, 59, 0}.toUnix(), 3600);
    // A new icon is built for each day, after the clock is set, because its visibility is checked
    // straight after building.
    auto* icon = buildAdsPromotionIcon(engine::GameObject::create("slot"));
    EXPECT_EQ(icon->gameObject()->activeSelf(), day < 6 || day > 8);
  }
  engine::Clock::useSystem();
}

}  // namespace
}  // namespace game
