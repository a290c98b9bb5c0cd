// Pictures of the online race at the reference size: the ghost with its
// cursor just after "go", the result panel, and the versus panel.
#include <gtest/gtest.h>


#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/render/shader.h"
#include "race_ui/online_race_hud.h"
#include "race_ui/race_loading_screen.h"
#include "tests/race/online_race_fixture.h"
#include "tests/support/test_folders.h"

namespace game {
namespace {

std::string pngPath(const std::string& name) { return testing_support::picturePath("redline-online-race", name); }
float luminance(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

class OnlineRacePicturesTest : public OnlineRaceFixture {
 protected:
  void SetUp() override {
    OnlineRaceFixture::SetUp();
    device = engine::GraphicsDevice::createOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
  }
  // The opponent a few metres ahead in the next lane, riding as fast as the player starts.
  OnlineMatch aheadInTheNextLane() {
    std::vector<float> samples;
    for (float t = 0; t <= 60; t += 0.1f) samples.insert(samples.end(), {t, -1.75f, 14 + t * 13, 0, t * 30});
    OnlineMatch m = matchOf(samples, {});
    m.Opponent.CarData.ColorID = 2;
    return m;
  }
  void draw(const std::string& name) {
    engine::RenderPipeline::draw(*device);
    EXPECT_TRUE(device->savePng(pngPath(name)));
  }
  std::unique_ptr<engine::GraphicsDevice> device;
};

TEST_F(OnlineRacePicturesTest, TheGhostAndItsCursorRideBesideThePlayerAfterGo) {
  ASSERT_NO_FATAL_FAILURE(startOnline(aheadInTheNextLane(), room(4)));
  step(50);  // past the fading "go"
  auto* hud = OnlineRaceHud::instance();
  ASSERT_NE(hud, nullptr);
  const RacerCursor& ghost = hud->racerCursors[1];
  ASSERT_GT(ghost.cursorGroup->alpha, 0.3f) << "the cursor over the ghost a little ahead";
  // The ghost's opacity reaches the shared value its materials read.
  EXPECT_EQ(engine::Shader::globalFloat(BikeController::opponentOpacityProperty), opponent->opponentOpacity);
  draw("online_race.png");
  // The cursor's tag: dark box with a white edge, where its anchors put it.
  const auto anchor = ghost.cursorRect->anchorMin();
  const int x = int(anchor.x * 1280), y = int((1 - anchor.y) * 720);
  EXPECT_LT(luminance(device->pixel(x - 80, y - 48)), 0.3f) << "the tag's box";
  EXPECT_GT(luminance(device->pixel(x, y - 29)), 0.8f) << "its white edge";
  // The ranking at the top left: the player's row in gold.
  const engine::Color gold = device->pixel(21, 209);
  EXPECT_GT(gold.r, 0.8f);
  EXPECT_LT(gold.b, 0.3f);
}

TEST_F(OnlineRacePicturesTest, TheResultPanelShowsBothRacers) {
  ASSERT_NO_FATAL_FAILURE(startOnline(aheadInTheNextLane(), room(1)));
  RaceSession::multiplayerOpponentFinishTime = 0;
  placeAt(bike, 1010);
  placeAt(opponent, 950);
  step(40);
  ASSERT_TRUE(OnlineRaceHud::isOpen());
  draw("online_result.png");
  const engine::Color go = device->pixel(640, 632);
  EXPECT_GT(go.g, go.r + 0.2f) << "the green continue button";
  EXPECT_LT(luminance(device->pixel(40, 360)), 0.15f) << "the race shaded away";
}

TEST_F(OnlineRacePicturesTest, TheVersusPanelShowsTheOpponentsCard) {
  ASSERT_NO_FATAL_FAILURE(startOnline(aheadInTheNextLane(), room(4)));
  RaceLoadingScreen::display(true, true);
  step();
  draw("online_versus.png");
  auto* screen = RaceLoadingScreen::instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->opponent.container->activeInHierarchy());
  EXPECT_EQ(screen->opponent.name->text(), "Test Rival");
  EXPECT_EQ(screen->opponent.pr->text(), "461");
  RaceLoadingScreen::hide();
}

}  // namespace
}  // namespace game
