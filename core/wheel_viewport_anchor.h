// Sits on a camera and lines an object up with a fixed point of its view
// (a showroom wheel at 30% of the width), whatever the screen's shape.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace game {

class WheelViewportAnchor : public engine::Component {
 public:
  engine::Transform* wheelTransform = nullptr;

  void start() override;
};

}  // namespace game
