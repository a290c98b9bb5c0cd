/*
 * Turns a text script into input events keyed by frame number and plays them into Input. parse
 * checks each line up front and splits gestures such as tap, back and click into a press on the
 * named frame and a release on the next, so apply handles one event at a time. Entries sharing a
 * frame play in the order they were inserted. apply looks up exactly the frame it is given, so it
 * must be called for each frame in turn, after Input::beginFrame has cleared the previous frame's
 * transitions.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_lookup.h"

namespace engine {

// Stops at the first bad line and discards what was read so far; error is written only on failure.
std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    // Comments are cut before anything is parsed, so a '#' ends text and click paths too: "12 text
    // a#b" types "a".
    auto hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream in(line);
    std::string number;
    if (!(in >> number)) continue;  // blank
    int64_t frame = 0;
    // The whole token must be a number, so "10x" fails because end stops at the x. On overflow
    // from_chars leaves frame at 0, which is why the check for frames below 1 first asks for
    // success and the range message comes last.
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
    if (ec == std::errc::invalid_argument || end != number.data() + number.size()) return fail("expected a frame number");
    if (ec == std::errc() && frame < 1) return fail("frames count from 1");
    if (ec == std::errc::result_out_of_range || frame > kMaxFrame)
      return fail("frame " + number + " is out of range (1 to " + std::to_string(kMaxFrame) + ")");
    Entry e;
    if (!(in >> e.kind)) return fail("missing entry kind");
    if (e.kind == "key") {
      if (!(in >> e.action >> e.name)) return fail("expected: key down|up|tap <Key>");
      if (e.action != "down" && e.action != "up" && e.action != "tap") return fail("key action must be down, up or tap");
      // Names are checked here, so apply can convert them again without handling Unknown.
      if (keyFromName(e.name) == Key::Unknown) return fail("unknown key '" + e.name + "'");
      if (e.action == "tap") {
        Entry up = e;
        e.action = "down";
        up.action = "up";
        script.entries_.emplace(frame, e);
        // The release waits a frame because a press and release in the same frame would leave
        // getKey false throughout. "10 key tap Space" presses on 10 and releases on 11.
        script.entries_.emplace(frame + 1, up);
        continue;
      }
    } else if (e.kind == "pointer") {
      if (!(in >> e.action >> e.a >> e.b)) return fail("expected: pointer down|move|up <x> <y> [id]");
      if (e.action != "down" && e.action != "move" && e.action != "up") return fail("pointer action must be down, move or up");
      // The id is optional; without a readable one the event goes to pointer 0, which also moves
      // the mouse.
      if (!(in >> e.id)) e.id = 0;
    } else if (e.kind == "tap") {
      if (!(in >> e.a >> e.b)) return fail("expected: tap <x> <y>");
      Entry down = e, up = e;
      down.kind = up.kind = "pointer";
      down.action = "down";
      up.action = "up";
      script.entries_.emplace(frame, down);
      script.entries_.emplace(frame + 1, up);
      continue;
    } else if (e.kind == "button") {
      if (!(in >> e.action >> e.id) || (e.action != "down" && e.action != "up")) return fail("expected: button down|up <0-9>");
      if (e.id < 0 || e.id > 9) return fail("buttons are 0 to 9");
    } else if (e.kind == "axis") {
      if (!(in >> e.name >> e.a)) return fail("expected: axis <name> <value>");
    } else if (e.kind == "tilt") {
      if (!(in >> e.a >> e.b >> e.c)) return fail("expected: tilt <x> <y> <z>");
    } else if (e.kind == "text") {
      // Skips the blanks after the keyword and keeps the rest of the line, inner and trailing
      // spaces included.
      std::getline(in >> std::ws, e.text);
    } else if (e.kind == "back") {
      Entry down, up;
      down.kind = up.kind = "key";
      // Escape is the key that Input::backPressed reads.
      down.name = up.name = "Escape";
      down.action = "down";
      up.action = "up";
      script.entries_.emplace(frame, down);
      script.entries_.emplace(frame + 1, up);
      continue;
    } else if (e.kind == "click") {
      std::getline(in >> std::ws, e.name);
      // Paths may contain spaces, so the rest of the line is taken and its trailing blanks and
      // carriage return trimmed. For an empty name npos + 1 wraps to 0 and the erase does nothing.
      e.name.erase(e.name.find_last_not_of(" \t\r") + 1);
      if (e.name.empty()) return fail("expected: click <path>");
      Entry up = e;
      up.kind = "click-up";
      script.entries_.emplace(frame, e);
      script.entries_.emplace(frame + 1, up);
      continue;
    } else if (e.kind == "dump-ui") {
    } else {
      return fail("unknown entry '" + e.kind + "'");
    }
    script.entries_.emplace(frame, e);
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream buf;
  buf << f.rdbuf();
  auto s = parse(buf.str(), error);
  // Puts the path in front of parse's message, giving "path: line N: why".
  if (!s) error = path + ": " + error;
  return s;
}

bool InputScript::apply(int64_t frame) {
  // equal_range keeps insertion order. With clicks on frames 10 and 11 written in that order,
  // frame 11 releases the first before it presses the second.
  auto [begin, end] = entries_.equal_range(frame);
  for (auto it = begin; it != end; ++it) {
    const Entry& e = it->second;
    if (e.kind == "click") {
      std::string why;
      // The path is resolved when the frame plays, not in parse, because the position depends on
      // the UI at that moment. On failure, entries already applied this frame stay applied and the
      // later ones are skipped.
      auto at = UiLookup::centreOf(e.name, why);
      if (!at) {
        failure_ = "frame " + std::to_string(frame) + ": cannot click " + e.name + ": " + why;
        return false;
      }
      Input::pointerDown(0, *at);
      clickedAt_ = *at;
    } else if (e.kind == "click-up") {
      // Released where it went down, as a player's click is, wherever the object went since.
      Input::pointerUp(0, clickedAt_);
    } else if (e.kind == "dump-ui") {
      auto targets = UiLookup::pressTargets();
      log::info("dump-ui on frame {}: {} objects take presses", frame, targets.size());
      for (const PressTarget& t : targets) log::info("dump-ui {} at {} {}", t.path, t.centre.x, t.centre.y);
    } else if (e.kind == "key") Input::setKey(keyFromName(e.name), e.action == "down");
    else if (e.kind == "pointer") {
      Vector2 p{e.a, e.b};
      if (e.action == "down") Input::pointerDown(e.id, p);
      else if (e.action == "move") Input::pointerMove(e.id, p);
      else Input::pointerUp(e.id, p);
    } else if (e.kind == "button") Input::setButton(e.id, e.action == "down");
    else if (e.kind == "axis") Input::setAxis(e.name, e.a);
    else if (e.kind == "tilt") Input::setAcceleration({e.a, e.b, e.c});
    else if (e.kind == "text") Input::addText(e.text);
  }
  return true;
}

}  // namespace engine
