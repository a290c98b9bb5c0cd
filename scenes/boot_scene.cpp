/*
 * Fills an inactive application root from the data ensureCoreServices returns, activates it, then
 * ensures the service objects. That order matters because the profile and catalogues have to exist
 * before the root wakes. The boot scene adds the loader afterwards; the game scene uses the root
 * builder alone.
 */
#include "scenes/boot_scene.h"

#include "core/boot_loader.h"
#include "core/catalog_loader.h"
#include "core/flag_pictures.h"
#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "scenes/core_services.h"
#include "scenes/service_objects.h"

namespace game {

GameRoot* addGameRootObject() {
  const GameData& data = ensureCoreServices();
  // Created inactive so the catalogues are in place before the root wakes.
  auto* object = engine::GameObject::create("GameRoot", nullptr, false);
  auto* root = object->addComponent<GameRoot>();
  root->syncedData = SyncedSettings::sceneDefaults();
  root->cars = data.bikes;
  root->storedata = data.store;
  root->leaderBoardCountries = FlagPictures::leaderBoardCountries();
  root->countries = FlagPictures::countryTable(data.countries);
  object->setActive(true);
  ensureServiceObjects();
  return root;
}

void buildBootScene() {
  addGameRootObject();
  engine::GameObject::create("BootLoader")->addComponent<BootLoader>();
}

}  // namespace game
