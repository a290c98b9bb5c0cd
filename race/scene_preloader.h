// Hands objects to the pre-render cache when the scene starts.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace game {

class ScenePreloader : public engine::Component {
 public:
  std::vector<engine::GameObject*> preloadObjs;
  // The menu's pre-render cache; without one (a race started on its own) nothing is cached.
  static inline std::function<void(engine::GameObject*)> cache;

  void start() override;
};

}  // namespace game
