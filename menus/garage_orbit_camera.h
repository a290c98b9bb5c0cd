// The garage's showroom camera: one finger (or the mouse) turns it about the
// bike, two fingers pinch it nearer or further; the turn glides on and slows
// down, the pitch stays between level and 60 degrees, the distance within its
// limits. Touches are left alone while an item list is being dragged.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
struct Touch;
}  // namespace engine

namespace game {

class GarageOrbitCamera : public engine::Component {
 public:
  // The scene's camera controller, stored when it wakes, else searched for and kept.
  static GarageOrbitCamera* instance();

  engine::Transform* target = nullptr;      // the point orbited
  engine::Transform* _transform = nullptr;  // moved and turned; this object's when unset
  // x: yaw speed, y: pitch speed (degrees a second); z: a zoom impulse taken once and cleared.
  engine::Vector3 cursorVelocity;
  engine::Vector3 cursorSpeed{1, 1, 1};  // x, y: drag gains; z: pinch gain
  float targetDistance = 4;
  float distance = 4;
  float minDistance = 2;
  float maxDistance = 8;
  float zoomSpeed = 10;
  float _pinchDist = 0;  // the fingers' distance last frame; 0 when not pinching
  engine::Vector2 dampening{3, 3};

  void awake() override;
  void onDestroy() override;
  void lateUpdate() override;
  // One frame with these touches (window pixels, y down) and this frame time.
  void step(const std::vector<engine::Touch>& touches, float deltaTime);
};

}  // namespace game
