/*
 * Ties each scene name to the function that builds the scene; nothing is built here, so
 * registerScenes has to run before a scene is asked for by one of these names.
 */
#include "scenes/scene_catalog.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_scene.h"
#include "scenes/intro_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/showcase_scene.h"

namespace game {

void registerScenes() {
  engine::SceneManager::registerScene("game", buildGameScene);
  engine::SceneManager::registerScene("boot", buildBootScene);
  engine::SceneManager::registerScene("scenario", buildScenarioScene);
  engine::SceneManager::registerScene("mainmenu", buildMainMenuScene);
  engine::SceneManager::registerScene("showcase", buildShowcaseScene);
}

}  // namespace game
