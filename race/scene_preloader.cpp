/*
 * Passes each non-null listed object to the shared cache callback.
 */
#include "race/scene_preloader.h"

namespace game {

void ScenePreloader::start() {
  if (!cache) return;
  for (auto* o : preloadObjs)
    if (o) cache(o);
}

}  // namespace game
