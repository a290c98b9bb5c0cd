// First-person rig placed in the race scene: a driver figure at the handlebar,
// the bar turning with the steering and the speed and RPM needles.
#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace game {

class BikeController;

class CockpitRig : public engine::Component {
 public:
  std::string driverPrefab;  // template path
  engine::Transform* wheelTransform = nullptr;
  BikeController* carController = nullptr;
  engine::Transform* _transform = nullptr;
  engine::Transform* cameraTransform = nullptr;
  engine::Transform* pinForSpeed = nullptr;
  engine::Transform* pinForRPM = nullptr;
  engine::AnimationCurve curveForSpeed = engine::AnimationCurve::linear(0, 0, 300, -240);
  engine::AnimationCurve curveForRPM = engine::AnimationCurve::linear(0, 0, 3000, -240);

  void start() override;
  void update() override;
};

}  // namespace game
