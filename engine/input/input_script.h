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
//
// Frames count from 1, as Time::frameCount does.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputScript {
 public:
  // Parses the text; on a bad line returns nothing and sets error to "line N: why".
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  // Feeds every entry of this frame into Input (call after Input::beginFrame).
  void apply(int64_t frame);
  int64_t lastFrame() const { return entries_.empty() ? 0 : entries_.rbegin()->first; }

 private:
  struct Entry {
    std::string kind, action, name, text;
    float a = 0, b = 0, c = 0;
    int id = 0;
  };
  std::multimap<int64_t, Entry> entries_;
};

}  // namespace engine
