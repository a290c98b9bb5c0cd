/*
 * Scales the turn by frame time, so the rate holds at any frame rate.
 */
#include "core/constant_rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void ConstantRotator::update() {
  const float a = speed * engine::Time::deltaTime();
  transform().rotate({a, a, a}, engine::Space::Self);
}

}  // namespace game
