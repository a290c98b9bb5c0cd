#include "scenes/scene_catalog.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_scene.h"
#include "scenes/interim_menu.h"
#include "scenes/showcase_scene.h"

namespace game {

void registerScenes() {
  engine::SceneManager::registerScene("game", buildGameScene);
  engine::SceneManager::registerScene("boot", buildBootScene);
  // The intro and the menus are not built yet: both show the interim menu.
  engine::SceneManager::registerScene("scenario", [] { buildInterimMenuScene("scenario"); });
  engine::SceneManager::registerScene("mainmenu", [] { buildInterimMenuScene("mainmenu"); });
  engine::SceneManager::registerScene("showcase", buildShowcaseScene);
}

}  // namespace game
