// Keeps an interface element spinning: `speed` degrees about its own z axis
// every frame, whatever the frame's length.
#pragma once

#include "engine/core/component.h"

namespace game {

class RotateUI : public engine::Component {
 public:
  float speed = 0.5f;
  void update() override;
};

}  // namespace game
