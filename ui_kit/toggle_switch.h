// An ON/OFF switch: a click flips it, the knob slides to its side and the
// listener hears the new value. Setting the value it already has does nothing,
// so the knob stays where the scene put it until the value first changes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ToggleSwitch : public engine::Component, public engine::PointerHandler {
 public:
  engine::GameObject* toggleTransform = nullptr;  // the knob
  engine::GameObject* activeTransform = nullptr;  // shown while on
  engine::Text* toggleLabel = nullptr;
  bool _isChecked = false;  // the scene's value is the initial state
  engine::Event<bool> eventListener;

  bool isChecked() const { return _isChecked; }
  void setIsChecked(bool value);
  void updateTogglePosition();

  int pointerEvents() const override { return engine::kPointerClick; }
  void onPointerClick(const engine::PointerEventData&) override { setIsChecked(!_isChecked); }

  // A switch under `parent`, 176 x 56, centred at `pos` from the parent's centre.
  static ToggleSwitch* build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos);
};

}  // namespace game
