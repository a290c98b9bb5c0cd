// Drives UI widgets in headless tests the way a player would: pointer presses,
// drags and typing scripted frame by frame through Input, aimed at a widget by
// its object path ("popup/buttons/ok").
#pragma once

#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace testing_support {

class UiDriver {
 public:
  explicit UiDriver(engine::App& app) : app_(app) {}

  // Screen position (pixels, top-left origin) of the centre of the object's rect;
  // fails the current test when there is no such object.
  engine::Vector2 centreOf(const std::string& path) const;
  // Down on one frame, up on the next, then one more frame for the effects.
  void click(engine::Vector2 at);
  // Only down (held until release), or only up, on the next frame.
  void press(engine::Vector2 at);
  void release(engine::Vector2 at);
  void clickPath(const std::string& path) { click(centreOf(path)); }
  // Down at `from`, moved in even steps to `to` over `frames` frames, then up unless told not to.
  void drag(engine::Vector2 from, engine::Vector2 to, int frames = 10, bool release = true);
  void dragPath(const std::string& path, engine::Vector2 by, int frames = 10, bool release = true);
  void type(const std::string& text);
  void tapKey(engine::Key key);

 private:
  // Runs the script lines, frame numbers relative to the next frame (1 = next).
  void play(const std::vector<std::pair<int, std::string>>& lines, int framesAfter = 1);
  engine::App& app_;
};

}  // namespace testing_support
