#include "scenes/boot_scene.h"

#include "core/boot_loader.h"
#include "core/catalog_loader.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

GameRoot* addGameRootObject() {
  // Created inactive so the catalogues are in place before the root wakes.
  auto* object = engine::GameObject::create("GameRoot", nullptr, false);
  auto* root = object->addComponent<GameRoot>();
  root->syncedData = SyncedSettings::sceneDefaults();
  auto bikes = CatalogLoader::loadBikes(CatalogLoader::assetRoot() + "/" + catalog_files::bikes);
  if (bikes.ok())
    root->cars = std::move(bikes.value);
  else
    engine::log::warn("boot: bike catalogue not loaded: {}", bikes.error);
  object->setActive(true);
  return root;
}

void buildBootScene() {
  // Only the first boot creates the profile; it then outlives every load.
  if (!PlayerProfile::instance()) {
    auto* profileObject = engine::GameObject::create("PlayerProfile");
    engine::GameObject::dontDestroyOnLoad(profileObject);
    profileObject->addComponent<PlayerProfile>();
  }
  addGameRootObject();
  engine::GameObject::create("BootLoader")->addComponent<BootLoader>();
}

void buildScenarioPlaceholder() {
  addGameRootObject();
  engine::log::info("scenario scene started");
}

void buildMainMenuPlaceholder() {
  addGameRootObject();
  engine::log::info("mainmenu scene started");
}

}  // namespace game
