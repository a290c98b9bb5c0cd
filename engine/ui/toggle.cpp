/*
 * Every change of isOn_ goes through set, which also switches the check graphic, has the group
 * turn the others off and raises the event.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) { set(on, notify, true); }

void Toggle::set(bool on, bool notify, bool askGroup) {
  if (on == isOn_) return;
  // The group passes askGroup false when it turns toggles off, which skips this refusal.
  if (askGroup && group_ && !on && !group_->allowSwitchOff && group_->onCount() == 1) return;
  isOn_ = on;
  if (graphic) graphic->setEnabled(on);
  // The others' off events come before this toggle's own on event.
  if (askGroup && group_ && on) group_->notifyToggleOn(this, notify);
  if (notify) onValueChanged.raise(on);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->unregisterToggle(this);
  group_ = group;
  if (group_) {
    group_->registerToggle(this);
    if (isOn_) group_->notifyToggleOn(this, false);
  }
}

void Toggle::onPointerClick(const PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::lateUpdate() {
  Selectable::lateUpdate();
  if (graphic) graphic->setEnabled(isOn_);
}

// Leaves the group so that it keeps no pointer to a destroyed toggle.
void Toggle::onDestroy() { setGroup(nullptr); }

}  // namespace engine
