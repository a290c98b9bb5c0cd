// A light that switches on after a delay and ramps its intensity to a final
// value (street lights coming on, flashes), then may remove its object.
#pragma once

#include "engine/core/component.h"

namespace game {

class LightIntensityFade : public engine::Component {
 public:
  float duration = 1;  // seconds of the ramp
  float delay = 0;     // seconds dark before it
  float finalIntensity = 0;
  bool autodestruct = false;

  float baseIntensity = 0;
  float p_lifetime = 0;  // seconds since the ramp began
  float p_delay = 0;     // seconds of delay left

  void start() override;
  void onEnable() override;
  void update() override;
};

}  // namespace game
