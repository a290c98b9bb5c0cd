// Scuffs left on the road where the player's bike went down hard: a few fading
// decals, the oldest used again for the next crash.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace game {

class FadingDecal;

class CrashMarks : public engine::Component {
 public:
  std::vector<FadingDecal*> marks;  // set by the scene, inactive until used
  int next = 0;

  // Lays the next mark flat on the road under `position`; its fade starts over.
  void markAt(const engine::Vector3& position);

  void awake() override;
  void onDestroy() override;

 private:
  engine::Subscription hitSub_;
};

}  // namespace game
