// A rider-rig tool: when it starts it puts its two arm transforms where the
// scene's "locator_left" and "locator_right" objects stand, turned as they are.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace game {

class ArmLocatorBinder : public engine::Component {
 public:
  engine::Transform* leftArm = nullptr;
  engine::Transform* rightArm = nullptr;

  void start() override;
};

}  // namespace game
