/*
 * Tracks the press and colours the target graphic from it. The tint is worked out afresh each
 * lateUpdate(), so changes in a canvas group or the flag need no notification.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

void Selectable::onPointerDown(const PointerEventData&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(const PointerEventData&) { pressed_ = false; }

void Selectable::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::applyTint() {
  if (!targetGraphic) return;
  // Disabled wins over pressed.
  targetGraphic->stateTint = !isInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
}

void Selectable::lateUpdate() { applyTint(); }

// Clears the press and restores the normal tint, as a disabled widget would otherwise keep its
// last look.
void Selectable::onDisable() {
  pressed_ = false;
  if (targetGraphic) targetGraphic->stateTint = colors.normal;
}

}  // namespace engine
