// What the player pressed this frame: keys, pointers (the mouse is touch 0),
// game-controller buttons and the "Horizontal" axis, tilt, typed text and the
// back key. Backends and scripts feed it; game code reads it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key {
  Unknown = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Space", "A", "LeftArrow", "Escape", ... (as in Key); Unknown when no such key.
Key keyFromName(const std::string& name);
std::string keyName(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // window pixels, origin top-left
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  static bool anyKeyDown();
  // Game-controller buttons 0-9.
  static bool getButton(int button);
  static bool getButtonDown(int button);
  static bool getButtonUp(int button);
  // "Horizontal": the controller stick when it is off centre, else the arrow keys (or A/D), -1..1.
  static float getAxis(const std::string& name);
  // Device tilt in g, as an accelerometer reports it (x to the right, y up, z out of the screen).
  static Vector3 acceleration();
  static int touchCount();
  static Touch getTouch(int index);
  static const std::vector<Touch>& touches();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vector2 mousePosition();
  static bool backPressed();  // the back key (Escape) went down this frame
  static const std::string& inputString();  // text typed this frame

  // Feeding, by backends and scripts. beginFrame clears the per-frame transitions.
  static void beginFrame();
  static void setKey(Key key, bool down);
  static void setButton(int button, bool down);
  static void setAxis(const std::string& name, float value);
  static void setAcceleration(const Vector3& g);
  static void pointerDown(int id, Vector2 position);
  static void pointerMove(int id, Vector2 position);
  static void pointerUp(int id, Vector2 position);
  static void addText(const std::string& text);
  static void reset();
};

}  // namespace engine
