/*
 * Steps a value between two limits; both buttons end in RefreshLabel, which redraws the number and
 * raises the event, also at start and when the limit left the value unchanged.
 */
#include "ui_kit/numerator.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void Numerator::start() { RefreshLabel(); }

void Numerator::RefreshLabel() {
  if (label) {
    // General format: 10, 0.5, 2.25 (steps of 0.1 do not show float noise).
    std::string text = fmt::format("{:g}", value);
    if (!unitLabel.empty()) text += "\n" + unitLabel;
    label->setText(text);
  }
  if (buttonPlus) buttonPlus->setInteractable(value < maxValue);
  if (buttonMinus) buttonMinus->setInteractable(value > minValue);
  eventListener.raise(value);
}

void Numerator::Increase() {
  value += step;
  // With step 1 and maximum 10, 9.5 becomes 10, not 10.5.
  if (value > maxValue) value = maxValue;
  RefreshLabel();
}

void Numerator::Decrease() {
  value -= step;
  if (value < minValue) value = minValue;
  RefreshLabel();
}

}  // namespace game
