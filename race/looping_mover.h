// Scenery that slides from startPos to endPos and jumps back, for ever.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class LoopingMover : public engine::Component {
 public:
  engine::Vector3 startPos, endPos;
  float speed = 1;
  float startDelay = 0;
  bool move = false;
  engine::Transform* myTransform = nullptr;

  void StartMove() { move = true; }
  void start() override;
  void update() override;
};

}  // namespace game
