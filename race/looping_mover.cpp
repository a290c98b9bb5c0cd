/*
 * Once startDelay has passed, moves the object at constant speed towards endPos, and puts it back
 * at startPos when it comes within 0.01 of the end.
 */
#include "race/looping_mover.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void LoopingMover::start() {
  myTransform = &transform();
  myTransform->setPosition(startPos);
  invoke([this] { StartMove(); }, startDelay);
}

void LoopingMover::update() {
  if (!move || !myTransform) return;
  if (engine::Vector3::distance(myTransform->position(), endPos) < 0.01f) myTransform->setPosition(startPos);
  myTransform->setPosition(
      engine::Vector3::moveTowards(myTransform->position(), endPos, speed * engine::Time::deltaTime()));
}

}  // namespace game
