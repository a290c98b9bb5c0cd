#include "ui_kit/toggle_switch.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_kit/ui_builder.h"

namespace game {

void ToggleSwitch::setIsChecked(bool value) {
  if (value == _isChecked) return;
  _isChecked = value;
  updateTogglePosition();
  eventListener.raise(value);
}

void ToggleSwitch::updateTogglePosition() {
  if (!toggleTransform) return;
  // Interface objects are placed by their rect: the knob's local position is its anchored position.
  engine::RectTransform::of(toggleTransform)->setAnchoredPosition({_isChecked ? 44.0f : -44.0f, -2});
  if (activeTransform) activeTransform->setActive(_isChecked);
  if (toggleLabel) toggleLabel->setText(_isChecked ? "ON" : "OFF");
}

ToggleSwitch* ToggleSwitch::build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos) {
  auto* track = uiPlaced(name, parent, pos, {176, 56});
  uiImage(track, "button", engine::Color::fromBytes(70, 74, 90));
  auto* sw = track->addComponent<ToggleSwitch>();
  sw->activeTransform = uiStretched("active", track, false);
  uiImage(sw->activeTransform, "button_green")->raycastTarget = false;
  // The knob carries the caption, so the word sits on the side the switch is set to.
  auto* knob = uiPlaced("knob", track, {-44, -2}, {80, 44});  // off, as `_isChecked` starts
  uiImage(knob, "button", engine::Color::fromBytes(236, 238, 244))->raycastTarget = false;
  sw->toggleTransform = knob;
  sw->toggleLabel = uiText(uiStretched("label", knob), "OFF", 22, engine::TextAnchor::MiddleCenter,
                           engine::Color::fromBytes(30, 34, 46), true);
  return sw;
}

}  // namespace game
