/*
 * Keeps the toggles that joined through Toggle::setGroup and turns the rest off when one goes on,
 * passing askGroup false so that set does not call back into the group.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

int ToggleGroup::onCount() const {
  return static_cast<int>(std::count_if(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); }));
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  // A copy, because listeners raised by set may change toggles_ during the loop.
  auto snapshot = toggles_;
  for (Toggle* t : snapshot) t->set(false, notify, false);
}

// Notify is false here, so the initial choice raises no event.
void ToggleGroup::start() {
  // A group that must keep one on starts with one on.
  if (!allowSwitchOff && !anyTogglesOn() && !toggles_.empty()) toggles_.front()->set(true, false, true);
}

void ToggleGroup::onDestroy() {
  // Each setGroup(nullptr) erases from toggles_ through unregisterToggle, which would upset a loop
  // over the list itself.
  auto snapshot = toggles_;
  for (Toggle* t : snapshot) t->setGroup(nullptr);
}

void ToggleGroup::registerToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }

void ToggleGroup::notifyToggleOn(Toggle* on, bool notify) {
  auto snapshot = toggles_;
  for (Toggle* t : snapshot)
    if (t != on) t->set(false, notify, false);
}

}  // namespace engine
