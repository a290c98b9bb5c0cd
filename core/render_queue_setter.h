// Sets the drawing order of its renderer's shared material, so every object
// that shares the material follows.
#pragma once

#include "engine/core/component.h"

namespace game {

class RenderQueueSetter : public engine::Component {
 public:
  int renderQueue = 0;
  static constexpr const char* kProperty = "_RenderQueue";

  void start() override;
};

}  // namespace game
