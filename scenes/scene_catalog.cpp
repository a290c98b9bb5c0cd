#include "scenes/scene_catalog.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace game {

void registerScenes() {
  engine::SceneManager::registerScene("boot", [] { engine::log::info("boot scene started"); });
}

}  // namespace game
