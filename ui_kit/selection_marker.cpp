/*
 * Switches its two objects oppositely; a null one is simply skipped.
 */
#include "ui_kit/selection_marker.h"

#include "engine/core/game_object.h"

namespace game {

void SelectionMarker::select(bool isOn) {
  if (selection) selection->setActive(isOn);
  if (defaultIcon) defaultIcon->setActive(!isOn);
}

}  // namespace game
