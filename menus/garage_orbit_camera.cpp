/*
 * Each late update passes the touches and the frame time to step, which turns drags into a
 * velocity and pinches into a target distance. The velocity then turns the camera and fades, while
 * the real distance moves towards its target. The position is computed last, from the new rotation
 * and distance.
 */
#include "menus/garage_orbit_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "menus/garage_screen.h"

namespace game {

using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
GarageOrbitCamera* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("GarageOrbitCamera", [] { g_instance = nullptr; });
}  // namespace

GarageOrbitCamera* GarageOrbitCamera::instance() {
  (void)g_registered;
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<GarageOrbitCamera>(true);
  return g_instance;
}

void GarageOrbitCamera::awake() {
  g_instance = this;
  if (!_transform) _transform = &transform();
}

void GarageOrbitCamera::onDestroy() {
  // Another camera may have taken the pointer by now; only the current holder may clear it.
  if (g_instance == this) g_instance = nullptr;
}

void GarageOrbitCamera::lateUpdate() { step(engine::Input::touches(), engine::Time::deltaTime()); }

void GarageOrbitCamera::step(const std::vector<engine::Touch>& touches, float dt) {
  if (!_transform) return;
  // Only the reading of touches stops during a list drag; glide and zoom below carry on.
  if (!GarageScreen::isScrollerDragging) {
    if (touches.size() == 1) {
      // Window y runs down: a drag upwards lowers the pitch, as with a y-up touch.
      const engine::Vector2 d = touches[0].deltaPosition;
      // Drags add to the velocity: 10 pixels at a gain of 1 add 4 degrees a second.
      cursorVelocity.x += d.x * cursorSpeed.x * 0.4f;
      cursorVelocity.y += d.y * cursorSpeed.y * 0.4f;
    } else if (touches.size() == 2) {
      // The first frame of a pinch only records the distance, as 0 means there is none to compare
      // with. After that, fingers going from 200 to 300 pixels apart give (200 - 300) * 0.01 = -1,
      // so a target of 4 becomes 3.
      const float current = engine::Vector2::distance(touches[0].position, touches[1].position);
      // Spreading the fingers brings the camera nearer.
      if (_pinchDist != 0) targetDistance += (_pinchDist - current) * 0.01f * cursorSpeed.z;
      _pinchDist = current;
      if (targetDistance < minDistance) targetDistance = minDistance;
      else if (targetDistance > maxDistance) targetDistance = maxDistance;
    } else {
      _pinchDist = 0;
    }
  }

  // Yaw turns about the world's vertical axis and pitch about the camera's own, which keeps the
  // horizon level.
  _transform->rotate({0, cursorVelocity.x * dt, 0}, engine::Space::World);
  // A step that would reach level or 60 degrees is left out, so the pitch never leaves (0, 60).
  const float pitchStep = cursorVelocity.y * dt;
  const float pitch = _transform->eulerAngles().x + pitchStep;
  if (pitch > 0 && pitch < 60) _transform->rotate({pitchStep, 0, 0}, engine::Space::Self);

  targetDistance = mathf::clamp(targetDistance + cursorVelocity.z, minDistance, maxDistance);
  // At 0.02 s a frame and a speed of 10, a fifth of the gap closes. The clamp prevents
  // overshooting on frames longer than 0.1 s.
  distance = mathf::lerp(distance, targetDistance, mathf::clamp01(dt * zoomSpeed));
  cursorVelocity.x = mathf::lerp(cursorVelocity.x, 0, mathf::clamp01(dt * dampening.x));
  cursorVelocity.y = mathf::lerp(cursorVelocity.y, 0, mathf::clamp01(dt * dampening.y));

  // Looking along the world's x axis the camera stands up to 0.4 further back.
  const auto* cam = gameObject()->getComponent<engine::Camera>();
  const float f = (cam ? cam->transform() : *_transform).forward().x;
  // f = 0 gives 0, f = 0.5 gives -0.2 and f = 1 or -1 gives -0.4.
  const float back = (std::cos(mathf::PI * std::fabs(f)) - 1) * 0.2f;
  const Vector3 centre = target ? target->position() : Vector3{};
  _transform->setPosition(centre + _transform->rotation() * Vector3{0, 0, -distance + back});
  cursorVelocity.z = 0;
}

}  // namespace game
