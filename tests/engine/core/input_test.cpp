/*
 * Feeds input in by script or by direct calls and checks what the static Input queries report. A
 * parsed script is handed to the app, which applies its entries frame by frame as the test steps.
 * The parser is also tested alone on bad text, and one test works on Input without an app.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using InputTest = testing_support::EngineFixture;

TEST_F(InputTest, ScriptDrivesKeysPointersAxesAndBack) {
  std::string error;
  auto script = InputScript::parse(
      "# throttle and a tap\n"
      "1 key down Space\n"
      "2 tap 100 200\n"
      "3 axis Horizontal -0.5\n"
      "4 key up Space\n"
      "4 back\n",
      error);
  ASSERT_TRUE(script) << error;
  app->setInputScript(std::move(*script));
  // The first step plays frame 1, so the checks after each step match the script's own numbering.
  step();
  EXPECT_TRUE(Input::getKeyDown(Key::Space));
  EXPECT_TRUE(Input::getKey(Key::Space));
  step();
  EXPECT_FALSE(Input::getKeyDown(Key::Space)) << "down lasts one frame";
  EXPECT_TRUE(Input::getKey(Key::Space));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).position, (Vector2{100, 200}));
  step();
  // A tap takes two frames: pressed on frame 2, released on frame 3 with its touch still listed as
  // Ended. By frame 4 the touch is gone.
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.5f);
  step();
  EXPECT_TRUE(Input::getKeyUp(Key::Space));
  EXPECT_TRUE(Input::backPressed());
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputScriptTest, BadLinesNameTheLine) {
  // Blank lines count towards the line number, and trailing spaces do not count as a path.
  const std::pair<const char*, const char*> cases[] = {
      {"x key down Space", "line 1: expected a frame number"},
      {"\n1 key down Nope", "line 2: unknown key 'Nope'"},
      {"0 key down Space", "line 1: frames count from 1"},
      {"1 wiggle", "line 1: unknown entry 'wiggle'"},
      {"1 button down 12", "line 1: buttons are 0 to 9"},
      {"1 click   ", "line 1: expected: click <path>"},
      {"-4 tap 1 1", "line 1: frames count from 1"},
      // Past the frame limit, and past what a 64-bit frame number holds: no overflow.
      {"9223372036854775807 key tap Space", "line 1: frame 9223372036854775807 is out of range (1 to 1000000000000)"},
      {"99999999999999999999 tap 1 1", "line 1: frame 99999999999999999999 is out of range (1 to 1000000000000)"},
  };
  for (auto [text, expected] : cases) {
    std::string error;
    // A failed parse returns no script and puts the reason in error.
    EXPECT_FALSE(InputScript::parse(text, error)) << text;
    EXPECT_EQ(error, expected);
  }
}

TEST(InputAxisTest, KeyboardFeedsHorizontalWhenTheStickIsCentred) {
  // Input is static and no fixture clears it here, so the test resets it before and after.
  Input::reset();
  Input::setKey(Key::RightArrow, true);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  Input::setAxis("Horizontal", -0.3f);
  // The right arrow is still held, yet the stick's value wins as soon as it is not zero.
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.3f);
  Input::reset();
}
