/*
 * Translates the input's touches into presses, moves and releases, and sends the resulting events
 * to handlers found by climbing from the object hit. process() keeps one record per finger;
 * press() fixes the down, click and drag handlers for the whole gesture, move() decides when it
 * becomes a drag, and release() closes it. Handlers are held weakly, because an event may destroy
 * any of them.
 */
#include "engine/ui/event_system.h"

#include <exception>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {
const bool registered = ProcessState::add("EventSystem", [] { EventSystem::current().reset(); });

template <typename Fn>
void send(Component* c, const char* what, Fn fn) {
  auto* h = dynamic_cast<PointerHandler*>(c);
  // Components that do not handle pointers, or are already destroyed, are passed over silently.
  if (!h || c->isDestroyed()) return;
  try {
    fn(*h);
  } catch (const std::exception& e) {
    // An exception from one handler is logged here, so the remaining events and pointers are still
    // processed.
    log::error("{} on {} failed: {}", what, c->gameObject()->name(), e.what());
  }
}

Selectable* selectableFrom(GameObject* from) {
  for (GameObject* g = from; g; g = g->parent())
    if (auto* s = g->getComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}
}  // namespace

Component* EventSystem::handlerFor(GameObject* from, int events) {
  for (GameObject* g = from; g; g = g->parent())
    for (auto& c : g->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get());
          h && !c->isDestroyed() && c->isActiveAndEnabled() && (h->pointerEvents() & events))
        return c.get();
  return nullptr;
}

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

void EventSystem::reset() {
  // Pointers still down are forgotten without an up or end-drag event.
  pointers_.clear();
  selected_ = {};
  dragThreshold = 10.0f;
}

GameObject* EventSystem::raycast(Vector2 p) const {
  Graphic* g = UiTree::raycast(p);
  return g ? g->gameObject() : nullptr;
}

bool EventSystem::isPointerOverUi(int id) const {
  for (const Touch& t : Input::touches())
    if (t.fingerId == id) return raycast(t.position) != nullptr;
  return false;
}

Selectable* EventSystem::selected() const { return selected_.get(); }

void EventSystem::setSelected(Selectable* s) {
  Selectable* old = selected_.get();
  if (old == s) return;
  // Stored before the callbacks, so selected() already gives the new object inside onDeselect()
  // and onSelect().
  selected_ = s;
  if (old) old->onDeselect();
  if (s) s->onSelect();
}

void EventSystem::process() {
  std::set<int> seen;
  for (const Touch& t : Input::touches()) {
    seen.insert(t.fingerId);
    auto it = pointers_.find(t.fingerId);
    bool fresh = it == pointers_.end();
    // References into a std::map stay valid while other entries are added or removed.
    Pointer& p = fresh ? pointers_[t.fingerId] : it->second;
    // A tap within one frame arrives already ended: it still went down first.
    if (t.phase == TouchPhase::Began || (fresh && t.phase == TouchPhase::Ended)) {
      // A new Began without an Ended in between: the old press is closed at its last known
      // position first.
      if (p.pressed) release(t.fingerId, p, p.position);
      press(t.fingerId, p, t.position);
    } else if (fresh) {
      p.position = t.position;  // went down before the UI watched: ignored until it lifts
    }
    if (p.pressed) move(t.fingerId, p, t.position);
    if (t.phase == TouchPhase::Ended) {
      if (p.pressed) release(t.fingerId, p, t.position);
      pointers_.erase(t.fingerId);
    }
  }
  // Pointers that vanished from the input without an Ended are released where they were last seen,
  // so no handler is left waiting for its up event.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (!seen.count(it->first)) {
      if (it->second.pressed) release(it->first, it->second, it->second.position);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
}

void EventSystem::press(int id, Pointer& p, Vector2 at) {
  GameObject* hit = raycast(at);
  p = Pointer{};
  p.pressed = true;
  p.position = p.pressPosition = at;
  p.hit = hit;
  // Pressing empty space or an object without a selectable passes null, which clears the
  // selection.
  setSelected(selectableFrom(hit));
  if (!hit) return;
  // Each lookup climbs on its own, so one gesture can involve several objects: a child may take
  // the click while a parent takes the drag.
  p.press = handlerFor(hit, kPointerDown);
  p.click = handlerFor(hit, kPointerClick);
  p.drag = handlerFor(hit, kBeginDrag | kDrag | kEndDrag);
  p.eligibleForClick = true;
  PointerEventData e{id, at, {}, at, hit, p.press ? p.press->gameObject() : nullptr, false};
  if (Component* c = p.press.get()) send(c, "Pointer down", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void EventSystem::move(int id, Pointer& p, Vector2 at) {
  Vector2 delta = at - p.position;
  p.position = at;
  Component* drag = p.drag.get();
  // Without a drag handler the pointer never starts dragging, so it may wander any distance and
  // still click.
  if (!drag) return;
  PointerEventData e{id, at, delta, p.pressPosition, p.hit.get(), p.press ? p.press->gameObject() : nullptr, p.dragging};
  // With a threshold of 10, a press at x = 100 that moves to 106 sends nothing; on reaching 112 it
  // begins the drag at 100 and sends a first delta of 12, not 6.
  if (!p.dragging && Vector2::distance(at, p.pressPosition) >= dragThreshold) {
    p.dragging = e.dragging = true;
    // Once a drag has begun the gesture can no longer click, even if the pointer returns.
    p.eligibleForClick = false;
    // The drag starts where the pointer went down, so no movement is lost to the threshold.
    PointerEventData begin = e;
    begin.position = p.pressPosition;
    begin.delta = {};
    send(drag, "Begin drag", [&](PointerHandler& h) { h.onBeginDrag(begin); });
    e.delta = at - p.pressPosition;
  }
  // Looked up again, since the begin-drag handler may have destroyed the component. A pointer held
  // still sends no drag events.
  if (p.dragging && (e.delta.x != 0 || e.delta.y != 0))
    if (Component* d = p.drag.get()) send(d, "Drag", [&](PointerHandler& h) { h.onDrag(e); });
}

void EventSystem::release(int id, Pointer& p, Vector2 at) {
  GameObject* hit = raycast(at);
  PointerEventData e{id, at, {}, p.pressPosition, hit, p.press ? p.press->gameObject() : nullptr, p.dragging};
  if (Component* c = p.press.get()) send(c, "Pointer up", [&](PointerHandler& h) { h.onPointerUp(e); });
  // Compares handlers, not the objects hit, so going down on one child of a button and up on
  // another still clicks.
  if (Component* c = p.click.get(); c && p.eligibleForClick && hit && handlerFor(hit, kPointerClick) == c)
    send(c, "Click", [&](PointerHandler& h) { h.onPointerClick(e); });
  if (Component* d = p.drag.get(); d && p.dragging) send(d, "End drag", [&](PointerHandler& h) { h.onEndDrag(e); });
  // Cleared last: the end-drag test above still needs the flag.
  p.pressed = p.dragging = false;
}

}  // namespace engine
