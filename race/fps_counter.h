// A frame-rate label: the average of per-frame rates over each half second,
// red below 10, yellow below 30, green from 30.
#pragma once

#include "engine/core/component.h"

namespace game {

class FpsCounter : public engine::Component {
 public:
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;

  void start() override;
  void update() override;
};

}  // namespace game
