/*
 * Hands the clicked row itself to its list; without a list, nothing happens.
 */
#include "ui_kit/select_box_option.h"

#include "ui_kit/select_box_parent.h"

namespace game {

void SelectBoxOption::onPointerClick(const engine::PointerEventData&) {
  if (parentSelectBox) parentSelectBox->optionSelected(this);
}

}  // namespace game
