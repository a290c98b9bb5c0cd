// Spins its object about its own x, y and z axes at a steady rate.
#pragma once

#include "engine/core/component.h"

namespace game {

class ConstantRotator : public engine::Component {
 public:
  float speed = 5;  // degrees per second about each axis

  void update() override;
};

}  // namespace game
