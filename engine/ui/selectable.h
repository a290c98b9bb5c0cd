// Base of the widgets a player operates: interactable flag (also off under a
// non-interactable CanvasGroup), pressed state and the tints it sets on its
// target graphic for normal, pressed and disabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normal = Color::white();
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable, enabled, and allowed by every canvas group above it.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  // Tinted by state; the Graphic on the same object unless set.
  Graphic* targetGraphic = nullptr;
  ColorBlock colors;

  int pointerEvents() const override { return kPointerDown | kPointerUp; }
  void onPointerDown(const PointerEventData& e) override;
  void onPointerUp(const PointerEventData& e) override;
  // The event system's selection moved to or away from this widget.
  virtual void onSelect() {}
  virtual void onDeselect() {}

  void awake() override;
  void lateUpdate() override;
  void onDisable() override;

 protected:
  void applyTint();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
