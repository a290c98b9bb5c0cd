// What a pointer handler learns of the pointer: where it is (screen pixels,
// origin top-left, as Input reports it), how far it moved since the last event
// and where it went down.
#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  GameObject* hit = nullptr;    // top-most raycast target under the pointer (may be null)
  GameObject* press = nullptr;  // object whose handler took the press
  bool dragging = false;
};

}  // namespace engine
