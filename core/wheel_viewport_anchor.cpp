/*
 * Aligns the wheel in start() alone; nothing here follows later camera or screen changes.
 */
#include "core/wheel_viewport_anchor.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace game {

void WheelViewportAnchor::start() {
  auto* camera = getComponent<engine::Camera>();
  if (!camera || !wheelTransform) return;
  // The wheel's local z is the point's depth, which affects x under perspective.
  const engine::Vector3 point = camera->viewportToWorldPoint({0.3f, 0.0f, wheelTransform->localPosition().z});
  engine::Vector3 p = wheelTransform->position();
  p.x = point.x;  // only across; height and depth stay
  wheelTransform->setPosition(p);
}

}  // namespace game
