/*
 * Copies the position and rotation of two named scene objects onto two arm transforms in start().
 * An unset arm is skipped silently, while a missing locator leaves its arm alone and logs a
 * warning.
 */
#include "menus/arm_locator_binder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace game {

namespace {

void bind(engine::Transform* arm, const char* locatorName) {
  if (!arm) return;
  engine::GameObject* locator = engine::GameObject::findInScene(locatorName);
  if (!locator) {
    engine::log::warn("no {} in the scene: the arm stays where it is", locatorName);
    return;
  }
  arm->setPosition(locator->transform().position());
  arm->setRotation(locator->transform().rotation());
}

}  // namespace

void ArmLocatorBinder::start() {
  bind(leftArm, "locator_left");
  bind(rightArm, "locator_right");
}

}  // namespace game
