// Pointer events of an object as engine events, for game code that wants to
// react to presses and drags on any UI object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
 public:
  Event<const PointerEventData&> onPointerDownEvent, onPointerUpEvent, onPointerClickEvent;
  Event<const PointerEventData&> onBeginDragEvent, onDragEvent, onEndDragEvent;

  int pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick | kBeginDrag | kDrag | kEndDrag; }
  void onPointerDown(const PointerEventData& e) override { onPointerDownEvent.raise(e); }
  void onPointerUp(const PointerEventData& e) override { onPointerUpEvent.raise(e); }
  void onPointerClick(const PointerEventData& e) override { onPointerClickEvent.raise(e); }
  void onBeginDrag(const PointerEventData& e) override { onBeginDragEvent.raise(e); }
  void onDrag(const PointerEventData& e) override { onDragEvent.raise(e); }
  void onEndDrag(const PointerEventData& e) override { onEndDragEvent.raise(e); }
};

}  // namespace engine
