// First-person rig placed in the race scene: the rider's hands on a handlebar
// that turns with the steering, the speed and RPM dials with their needles, and
// the mirrors. It rides under the player's bike at the bike's handlebar, and
// shows in the view from the hood, instead of the bike's own bar, dashboard,
// mirrors and rider.
#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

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
  // What the rig draws, set at the bike's handlebar; its mirrors (at the quality
  // that shows mirrors).
  engine::GameObject* cockpit = nullptr;
  engine::GameObject* mirrors = nullptr;

  // In the view from the hood the rig shows and the bike's own parts hide.
  void show(bool shown);
  bool shown() const { return shown_; }

  void start() override;
  void update() override;

 private:
  // Puts the rig under the player's bike once there is one.
  bool bind();
  void apply();
  bool shown_ = false;
};

}  // namespace game
