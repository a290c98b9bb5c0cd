/*
 * Turns the toggle on first, so onClick listeners find it on.
 */
#include "ui_kit/choice_toggle.h"

namespace game {

void ChoiceToggle::onPointerClick(const engine::PointerEventData&) {
  if (!isInteractable()) return;
  setIsOn(true);
  onClick.raise();
}

}  // namespace game
