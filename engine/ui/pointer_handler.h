// Interface of components that take pointer events. The event system sends
// each event to the first active handler for it found from the hit object up
// through its parents; `pointerEvents()` says which events a handler takes.
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

enum PointerEvent : int {
  kPointerDown = 1 << 0,
  kPointerUp = 1 << 1,
  kPointerClick = 1 << 2,
  kBeginDrag = 1 << 3,
  kDrag = 1 << 4,
  kEndDrag = 1 << 5,
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual int pointerEvents() const = 0;
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace engine
