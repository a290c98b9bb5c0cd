// Scripted input, one entry per line, applied at the start of the frame it names:
//
//   # comment
//   <frame> key down|up <Key>          e.g. "10 key down Space"
//   <frame> key tap <Key>              down on that frame, up on the next
//   <frame> pointer down|move|up <x> <y> [id]
//   <frame> tap <x> <y>                pointer 0 down, then up on the next frame
//   <frame> button down|up <0-9>
//   <frame> axis <name> <value>        e.g. "5 axis Horizontal -1"
//   <frame> tilt <x> <y> <z>
//   <frame> text <characters...>
//   <frame> back                       the back key pressed and released
//   <frame> click <path>               pointer 0 down at the centre of the active UI object
//                                      at that path from the scene root, up on the next frame
//   <frame> dump-ui                    logs every object a press reaches: path and centre
//
// Frames count from 1, as Time::frameCount does, up to kMaxFrame.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class InputScript {
 public:
  // Far beyond any run (about 500 years at 60 frames a second), and far from overflowing.
  static constexpr int64_t kMaxFrame = 1'000'000'000'000;

  // Parses the text; on a bad line returns nothing and sets error to "line N: why".
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  // Feeds every entry of this frame into Input (call after Input::beginFrame).
  // False when an entry cannot be carried out (a click on no such object); the
  // reason is in failure().
  bool apply(int64_t frame);
  const std::string& failure() const { return failure_; }
  int64_t lastFrame() const { return entries_.empty() ? 0 : entries_.rbegin()->first; }

 private:
  struct Entry {
    std::string kind, action, name, text;
    float a = 0, b = 0, c = 0;
    int id = 0;
  };
  std::multimap<int64_t, Entry> entries_;
  std::string failure_;
  Vector2 clickedAt_;
};

}  // namespace engine
