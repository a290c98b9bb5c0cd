// Makes its toggles exclusive: at most one on (exactly one unless
// allowSwitchOff), each change reported by the toggles themselves.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool anyTogglesOn() const { return onCount() > 0; }
  int onCount() const;
  Toggle* activeToggle() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  void setAllTogglesOff(bool notify = true);

  void start() override;
  void onDestroy() override;

 private:
  friend class Toggle;
  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);
  void notifyToggleOn(Toggle* on, bool notify);
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
