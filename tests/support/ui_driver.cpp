/*
 * Turns clicks, drags and typing into a text script for the engine's input, then runs enough
 * frames for the script to play out. The gestures all go through play(), which numbers the lines
 * from the current frame, so a call returns with its input already handled.
 */
#include "tests/support/ui_driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input_script.h"
#include "engine/ui/ui_lookup.h"

namespace testing_support {

using engine::Vector2;

Vector2 UiDriver::centreOf(const std::string& path) const {
  std::string why;
  auto centre = engine::UiLookup::centreOf(path, why);
  EXPECT_TRUE(centre) << why;
  // EXPECT does not stop the test, so a missing object still yields a point, (-1, -1), just off
  // the screen.
  return centre.value_or(Vector2{-1, -1});
}

void UiDriver::play(const std::vector<std::pair<int, std::string>>& lines, int framesAfter) {
  // Script lines carry absolute frame numbers: at frame 100, a line for frame 2 is written as 102.
  int64_t base = engine::Time::frameCount();
  std::string text;
  int last = 0;
  for (auto& [frame, line] : lines) {
    text += fmt::format("{} {}\n", base + frame, line);
    last = std::max(last, frame);
  }
  std::string error;
  auto script = engine::InputScript::parse(text, error);
  ASSERT_TRUE(script) << error << "\n" << text;
  app_.setInputScript(std::move(*script));
  for (int i = 0; i < last + framesAfter; ++i) app_.runFrame();
}

void UiDriver::click(Vector2 at) {
  play({{1, fmt::format("pointer down {} {}", at.x, at.y)}, {2, fmt::format("pointer up {} {}", at.x, at.y)}});
}

void UiDriver::press(Vector2 at) { play({{1, fmt::format("pointer down {} {}", at.x, at.y)}}); }

void UiDriver::release(Vector2 at) { play({{1, fmt::format("pointer up {} {}", at.x, at.y)}}); }

void UiDriver::drag(Vector2 from, Vector2 to, int frames, bool release) {
  // At least one move, which also keeps the division below from being by zero.
  frames = std::max(1, frames);
  std::vector<std::pair<int, std::string>> lines{{1, fmt::format("pointer down {} {}", from.x, from.y)}};
  for (int i = 1; i <= frames; ++i) {
    Vector2 p = Vector2::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
    lines.push_back({1 + i, fmt::format("pointer move {} {}", p.x, p.y)});
  }
  if (release) lines.push_back({frames + 2, fmt::format("pointer up {} {}", to.x, to.y)});
  // With 10 frames: down on 1, moves on 2 to 11, up on 12, and one frame more. A held drag ends on
  // frame 11, right after its last move.
  play(lines, release ? 1 : 0);
}

void UiDriver::dragPath(const std::string& path, Vector2 by, int frames, bool release) {
  Vector2 from = centreOf(path);
  drag(from, from + by, frames, release);
}

void UiDriver::type(const std::string& text) { play({{1, "text " + text}}); }

void UiDriver::tapKey(engine::Key key) { play({{1, "key tap " + engine::keyName(key)}}); }

}  // namespace testing_support
