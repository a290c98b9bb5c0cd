// An on/off widget. Its check graphic shows while on; onValueChanged fires only
// when the value really changes. In a ToggleGroup, turning one on turns the
// others off, and the group may forbid turning the last one off.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Graphic* graphic = nullptr;  // the check mark

  bool isOn() const { return isOn_; }
  // Sets the value; with notify false no event fires (setting up a screen).
  void setIsOn(bool on, bool notify = true);
  ToggleGroup* group() const { return group_; }
  void setGroup(ToggleGroup* group);

  int pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void onPointerClick(const PointerEventData&) override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify, bool askGroup);
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine
