// A clickable widget: onClick fires on a click (down and up over it without a
// drag) while it is interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;
  int pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void onPointerClick(const PointerEventData&) override {
    if (isInteractable()) onClick.raise();
  }
};

}  // namespace engine
