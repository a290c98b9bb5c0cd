// Turns Input's pointers (the mouse is pointer 0) into UI events: down on the
// top-most raycast target, drag once the pointer travelled past a threshold,
// up, and click when released over what it went down on without dragging.
// Also keeps the selected object (the focused input field). Stepped once a
// frame by the first canvas to update.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;
class Selectable;

class EventSystem {
 public:
  static EventSystem& current();
  float dragThreshold = 10.0f;  // pixels

  void process();
  // The top-most raycast target's object under a screen point, or null.
  GameObject* raycast(Vector2 screenPoint) const;
  bool isPointerOverUi(int pointerId = 0) const;
  // The first active handler taking any of these events (PointerEvent bits),
  // from the object up through its parents; null when none does.
  static Component* handlerFor(GameObject* from, int events);
  Selectable* selected() const;
  void setSelected(Selectable* selectable);
  void reset();

 private:
  struct Pointer {
    bool pressed = false;  // went down while the UI watched
    Vector2 position, pressPosition;
    Weak<GameObject> hit;
    Weak<Component> press, click, drag;
    bool dragging = false, eligibleForClick = false;
  };
  void press(int id, Pointer& p, Vector2 at);
  void move(int id, Pointer& p, Vector2 at);
  void release(int id, Pointer& p, Vector2 at);

  std::map<int, Pointer> pointers_;
  Weak<Selectable> selected_;
};

}  // namespace engine
