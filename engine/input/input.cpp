/*
 * Keeps one process-wide record of input that backends and scripts write and game code polls.
 * Levels such as held keys, axes, tilt and pointer position last until fed again, while presses,
 * releases and typed text belong to a single frame. Each frame therefore starts with beginFrame,
 * which clears the one-frame parts, then the feeding calls, then the readers; feeding before
 * beginFrame would lose those presses. The setters compare new state with the held state to derive
 * presses and releases, and pointer 0 also drives the mouse fields.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/process_state.h"

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kButtons = 10;

struct InputState {
  std::array<bool, kKeys> held{}, down{}, up{};
  std::array<bool, kButtons> bHeld{}, bDown{}, bUp{};
  std::map<std::string, float> axes;
  Vector3 tilt{0, 0, -1};
  std::vector<Touch> touches;
  std::string text;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vector2 mouse;
};
InputState g_input;
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool registered = ProcessState::add("Input", [] { Input::reset(); });

const char* const kKeyNames[] = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "LeftArrow", "RightArrow",
    "UpArrow", "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1",
    "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
// Checks the count but not the order: names must follow the order of Key, since both lookups go by
// index.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == kKeys);

// Clamping turns any Key value into a valid array index: negatives become Unknown, and Key::Count
// becomes the last key.
int idx(Key k) { return std::clamp(static_cast<int>(k), 0, kKeys - 1); }
bool validButton(int b) { return b >= 0 && b < kButtons; }
Touch* findTouch(int id) {
  for (auto& t : g_input.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}
}  // namespace

Key keyFromName(const std::string& name) {
  for (int i = 1; i < kKeys; ++i)
    if (name == kKeyNames[i]) return static_cast<Key>(i);
  // Short forms tried after the full names: "7" gives Alpha0 + 7 = Alpha7, and "c" below gives A +
  // 2 = C. Both need digits and letters to stay consecutive in Key.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(idx(Key::Alpha0) + name[0] - '0');
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(idx(Key::A) + name[0] - 'a');
  return Key::Unknown;
}

std::string keyName(Key key) { return kKeyNames[idx(key)]; }

bool Input::getKey(Key k) { return g_input.held[idx(k)]; }
bool Input::getKeyDown(Key k) { return g_input.down[idx(k)]; }
bool Input::getKeyUp(Key k) { return g_input.up[idx(k)]; }
bool Input::anyKeyDown() {
  return std::any_of(g_input.down.begin(), g_input.down.end(), [](bool b) { return b; }) || g_input.mouseDown;
}
bool Input::getButton(int b) { return validButton(b) && g_input.bHeld[b]; }
bool Input::getButtonDown(int b) { return validButton(b) && g_input.bDown[b]; }
bool Input::getButtonUp(int b) { return validButton(b) && g_input.bUp[b]; }

float Input::getAxis(const std::string& name) {
  auto it = g_input.axes.find(name);
  float stick = it == g_input.axes.end() ? 0.0f : it->second;
  // Within 0.01 of centre the stick yields to the keys, so 0.005 with A held returns -1. Larger
  // values are clamped here because setAxis stores them raw.
  if (std::fabs(stick) > 0.01f) return std::clamp(stick, -1.0f, 1.0f);
  if (name == "Horizontal") {
    // Opposite directions cancel to 0, while LeftArrow and A together still give -1.
    float v = 0;
    if (getKey(Key::LeftArrow) || getKey(Key::A)) v -= 1;
    if (getKey(Key::RightArrow) || getKey(Key::D)) v += 1;
    return v;
  }
  if (name == "Vertical") {
    float v = 0;
    if (getKey(Key::DownArrow) || getKey(Key::S)) v -= 1;
    if (getKey(Key::UpArrow) || getKey(Key::W)) v += 1;
    return v;
  }
  return 0.0f;
}

Vector3 Input::acceleration() { return g_input.tilt; }
int Input::touchCount() { return static_cast<int>(g_input.touches.size()); }
Touch Input::getTouch(int i) {
  // A bad index gives a default Touch, whose phase is Began, so check touchCount first.
  if (i < 0 || i >= touchCount()) return {};
  return g_input.touches[i];
}
const std::vector<Touch>& Input::touches() { return g_input.touches; }
bool Input::getMouseButton(int b) { return b == 0 && g_input.mouseHeld; }
bool Input::getMouseButtonDown(int b) { return b == 0 && g_input.mouseDown; }
bool Input::getMouseButtonUp(int b) { return b == 0 && g_input.mouseUp; }
Vector2 Input::mousePosition() { return g_input.mouse; }
bool Input::backPressed() { return getKeyDown(Key::Escape); }
const std::string& Input::inputString() { return g_input.text; }

void Input::beginFrame() {
  g_input.down.fill(false);
  g_input.up.fill(false);
  g_input.bDown.fill(false);
  g_input.bUp.fill(false);
  g_input.mouseDown = g_input.mouseUp = false;
  g_input.text.clear();
  // Ended touches leave; the rest stand still until moved.
  g_input.touches.erase(std::remove_if(g_input.touches.begin(), g_input.touches.end(),
                                       [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                        g_input.touches.end());
  for (auto& t : g_input.touches) {
    t.phase = TouchPhase::Stationary;
    // Has to restart at zero because pointerMove and pointerUp add to it.
    t.deltaPosition = {};
  }
}

void Input::setKey(Key k, bool isDown) {
  int i = idx(k);
  if (i == 0) return;
  // A transition needs a change of the held state, so key repeat raises no second press. Down and
  // up within one frame leave both flags set and the key not held.
  if (isDown && !g_input.held[i]) g_input.down[i] = true;
  if (!isDown && g_input.held[i]) g_input.up[i] = true;
  g_input.held[i] = isDown;
}

void Input::setButton(int b, bool isDown) {
  if (!validButton(b)) return;
  if (isDown && !g_input.bHeld[b]) g_input.bDown[b] = true;
  if (!isDown && g_input.bHeld[b]) g_input.bUp[b] = true;
  g_input.bHeld[b] = isDown;
}

void Input::setAxis(const std::string& name, float value) { g_input.axes[name] = value; }
void Input::setAcceleration(const Vector3& g) { g_input.tilt = g; }

void Input::pointerDown(int id, Vector2 p) {
  // Reusing the entry keeps one touch per id; a finger that ended earlier this frame turns back to
  // Began and so survives the next beginFrame.
  if (Touch* t = findTouch(id)) {
    t->position = p;
    t->phase = TouchPhase::Began;
  } else {
    g_input.touches.push_back({id, p, {}, TouchPhase::Began});
  }
  if (id == 0) {
    g_input.mouse = p;
    if (!g_input.mouseHeld) g_input.mouseDown = true;
    g_input.mouseHeld = true;
  }
}

void Input::pointerMove(int id, Vector2 p) {
  if (Touch* t = findTouch(id)) {
    // Moves within a frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
    t->deltaPosition += p - t->position;
    t->position = p;
    // Began outlasts a move in the same frame, so readers still see the press.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  if (id == 0) g_input.mouse = p;
}

void Input::pointerUp(int id, Vector2 p) {
  if (Touch* t = findTouch(id)) {
    t->deltaPosition += p - t->position;
    t->position = p;
    // The touch stays listed as Ended until the next beginFrame, giving readers one frame to
    // notice it.
    t->phase = TouchPhase::Ended;
  }
  if (id == 0) {
    g_input.mouse = p;
    if (g_input.mouseHeld) g_input.mouseUp = true;
    g_input.mouseHeld = false;
  }
}

void Input::addText(const std::string& text) { g_input.text += text; }
void Input::reset() { g_input = InputState{}; }

}  // namespace engine
