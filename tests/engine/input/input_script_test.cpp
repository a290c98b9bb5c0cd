/*
 * Plays input scripts, lines of a frame number and a command, against a small canvas and checks
 * the clicks, the computed centres, the UI dump and the exit code on failure. SetUp builds the
 * scene and counts clicks, play() parses a script and hands it to the app, and frames then run
 * through step() or App::run(). Script frames are compared with Time::frameCount(), so a test that
 * has already run frames must add the current count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_lookup.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Two buttons side by side, a disabled one and a label that takes no presses,
// on a canvas laid out for 1280x720 and shown in a smaller, wider window.
class ClickScriptTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(800, 360);
    auto* root = ui_test::canvas("Canvas");
    auto* menu = ui_test::place("Menu", root, {0, 0}, {1000, 400});
    left = button("Left", menu, {-250, 0});
    right = button("Right", menu, {250, 0});
    button("Off", menu, {0, -150})->setInteractable(false);
    ui_test::place("Title", menu, {0, 150}, {400, 60})->addComponent<Text>("Menu");
    subs += left->onClick.subscribe([this] { ++leftClicks; });
    subs += right->onClick.subscribe([this] { ++rightClicks; });
  }
  Button* button(const std::string& name, GameObject* parent, Vector2 pos) {
    return ui_test::panel(name, parent, pos, {200, 80}, "button")->addComponent<Button>();
  }
  bool play(const std::string& text) {
    std::string error;
    auto script = InputScript::parse(text, error);
    // Shows the parse error on failure. A failed EXPECT in a helper does not stop the test, so the
    // bool lets the caller do that with ASSERT_TRUE.
    EXPECT_TRUE(script) << error;
    if (!script) return false;
    app->setInputScript(std::move(*script));
    return true;
  }
  Button *left = nullptr, *right = nullptr;
  int leftClicks = 0, rightClicks = 0;
  SubscriptionSet subs;
};

TEST_F(ClickScriptTest, AClickPressesTheNamedObjectAtItsCentreAndReleasesOnTheNextFrame) {
  ASSERT_TRUE(play("2 click Canvas/Menu/Right\n"));
  // The press happens on the scripted frame, but onClick is raised only by the release one frame
  // later.
  step(2);
  EXPECT_TRUE(right->isPressed()) << "down on frame 2";
  EXPECT_EQ(rightClicks, 0);
  step();
  EXPECT_FALSE(right->isPressed());
  EXPECT_EQ(rightClicks, 1) << "up on frame 3 over the same button";
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(ClickScriptTest, TheCentreFollowsTheWindowSizeAndCanvasScaling) {
  step();
  std::string why;
  // 800x360 against 1280x720, matching halfway: 2^((log2(0.625) + log2(0.5)) / 2) pixels a unit.
  float s = std::sqrt(0.625f * 0.5f);
  auto centre = UiLookup::centreOf("Canvas/Menu/Right", why);
  ASSERT_TRUE(centre) << why;
  // s is about 0.559, so the centre is near x = 540. Without the canvas scale it would be 650,
  // well outside the button's half width of about 56 pixels.
  EXPECT_NEAR(centre->x, 400 + 250 * s, 0.01f);
  EXPECT_NEAR(centre->y, 180, 0.01f);
}

TEST_F(ClickScriptTest, AClickOnNoActiveObjectFailsNamingThePathAndRunExitsFour) {
  // An object that exists but is inactive must fail in the same way as a path that matches
  // nothing.
  GameObject::findInScene("Canvas/Menu/Left")->setActive(false);
  for (const char* path : {"Canvas/Menu/Nowhere", "Canvas/Menu/Left"}) {
    AppConfig config;
    config.headless = config.fast = true;
    // Ends the run 50 frames from now if the script fails to stop it, so the test can't hang.
    config.frames = Time::frameCount() + 50;
    config.width = 800;
    config.height = 360;
    // Replaces the fixture's app, so the script has to be given after this line.
    app = std::make_unique<App>(config, nullptr);
    ASSERT_TRUE(play(fmt::format("{} click {}\n", Time::frameCount() + 2, path)));
    log::Capture log;
    EXPECT_EQ(app->run(), App::kExitInputScript) << path;
    EXPECT_TRUE(log.contains(path)) << path;
  }
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(ClickScriptTest, DumpUiListsWhatAPressReachesWithItsCentre) {
  ASSERT_TRUE(play("1 dump-ui\n"));
  log::Capture log;
  step();
  std::string why;
  auto centre = UiLookup::centreOf("Canvas/Menu/Left", why);
  ASSERT_TRUE(centre);
  // The expected text is built from centreOf(), so the dump must report the very point that the
  // look-up gives.
  EXPECT_TRUE(log.contains(fmt::format("Canvas/Menu/Left at {} {}", centre->x, centre->y)));
  EXPECT_TRUE(log.contains("Canvas/Menu/Right at "));
  EXPECT_FALSE(log.contains("Canvas/Menu/Off")) << "not interactable";
  EXPECT_FALSE(log.contains("Title")) << "takes no presses";
  // Just Left and Right; any further listed object would raise the count.
  EXPECT_EQ(log.count("dump-ui Canvas/"), 2);
}

}  // namespace
