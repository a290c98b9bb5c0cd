// The leaderboard as a player meets it: from the home screen's button, against
// the desktop's own games service, below the menu's top bar, and closed by the
// back key one screen at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/graphics/graphics_device.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "menus/exit_dialog.h"
#include "platform/local_games_service.h"
#include "services/games_service_manager.h"
#include "services/leader_board.h"
#include "services/leader_board_item.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/run_redline.h"
#include "ui_kit/ui_palette.h"

namespace game {
namespace {

class LeaderBoardMenuTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    dir = testing_support::makeTempDir("redline-leaderboard");
    platform::GamesService::install(std::make_unique<platform::LocalGamesService>(dir));
    returningRider();
    store.setString("name", "Mara");
    store.setInt("highscore", 100000);  // third on the high-score board, seventh on the other
    store.setFloat("highscoreForMaxDistance", 12.9f);
  }
  void TearDown() override {
    MenuSceneFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    const auto pictures = std::filesystem::path(testing::TempDir()) / "redline-leaderboard";
    std::filesystem::create_directories(pictures);
    auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
    if (!device) return device;
    device->clear({0.08f, 0.09f, 0.12f, 1});
    engine::UiRenderer::draw(*device);
    const std::string path = (pictures / name).string();
    EXPECT_TRUE(device->savePng(path)) << path;
    RecordProperty(name, path);
    return device;
  }
  int shownRows() const {
    int n = 0;
    for (auto* item : LeaderBoard::Instance()->items()) n += item->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  static bool near(engine::Color c, engine::Color want) {
    return std::fabs(c.r - want.r) < 0.05f && std::fabs(c.g - want.g) < 0.05f && std::fabs(c.b - want.b) < 0.05f;
  }
  // Window pixel at the centre of an object, nudged by dx.
  static engine::Color pixelOf(const engine::GraphicsDevice& d, engine::GameObject* go, float dx = 0) {
    auto r = engine::RectTransform::of(go)->canvasRect();
    return d.pixel(int(r.center().x + dx), int(720 - r.center().y));
  }

  std::string dir;
};

TEST_F(LeaderBoardMenuTest, TheHomeButtonOpensBothBoardsWithThePlayersRankAmongTheRivals) {
  store.setString("playerCountry", "IT");
  open();
  ASSERT_NE(GameRoot::instance()->getCountryFromCode("IT"), nullptr) << "the shipped country table holds the player's";
  ASSERT_TRUE(stepUntil([] { return GamesServiceManager::Instance() && GamesServiceManager::Instance()->Authenticated(); },
                        30));
  click("Canvas/MainMenu/LeaderboardButton");
  step(3);
  auto* screen = LeaderBoard::Instance();
  ASSERT_TRUE(LeaderBoard::isOpen());
  EXPECT_EQ(screen->currentType(), LeaderBoardType::HighDistance);
  EXPECT_EQ(shownRows(), 10);
  EXPECT_EQ(screen->_rankNumTxt->text(), "7");
  EXPECT_EQ(screen->_rankItemCountTxt->text(), "12000");
  EXPECT_TRUE(screen->_selfCountryImg->gameObject()->activeSelf());
  auto distance = render("leaderboard_high_distance.png");
  ASSERT_TRUE(distance);
  EXPECT_TRUE(shown("Canvas/TopBar")) << "the top bar stays above the screen";

  click("Canvas/LeaderBoard/container/highScoreBtn");
  step();
  EXPECT_EQ(screen->_rankNumTxt->text(), "3");
  auto* third = screen->items()[2];
  EXPECT_EQ(third->_playerNameTxt->text(), "Mara");
  EXPECT_TRUE(third->_rankImg->gameObject()->activeSelf());
  auto score = render("leaderboard_high_score.png");
  ASSERT_TRUE(score);
  // The first row's gold medal and the own row's gold frame, where a player looks for them.
  EXPECT_TRUE(
      near(pixelOf(*score, screen->items()[0]->_rankImg->gameObject(), -12), engine::Color::fromBytes(246, 196, 48)));
  auto own = engine::RectTransform::of(screen->_selfRankItem)->canvasRect();
  EXPECT_TRUE(near(score->pixel(int(own.x) + 1, int(720 - own.center().y)), UiPalette::coinColor));

  // The service's own board lies over the screen: the back key closes it first, then the screen.
  click("Canvas/LeaderBoard/container/orginalLeaderBoardBtn");
  ASSERT_TRUE(platform::GamesService::current()->nativeViewOpen());
  back();
  EXPECT_FALSE(platform::GamesService::current()->nativeViewOpen());
  EXPECT_TRUE(LeaderBoard::isOpen());
  back();
  EXPECT_FALSE(LeaderBoard::isOpen());
  EXPECT_FALSE(ExitDialog::isOpen()) << "one press, one screen";
}

}  // namespace
}  // namespace game
