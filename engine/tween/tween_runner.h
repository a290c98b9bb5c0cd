// Steps the tweens every frame from a hidden object that outlives scene loads.
#pragma once

#include "engine/core/component.h"

namespace engine {

class TweenRunner : public Component {
 public:
  static constexpr const char* kObjectName = "[Tweens]";
  // Creates the runner object unless it is alive.
  static void ensure();
  void update() override;
};

}  // namespace engine
