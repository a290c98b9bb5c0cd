#include "scenes/core_services.h"

#include "core/catalog_loader.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"

namespace game {

const GameData& ensureCoreServices() {
  // The files do not change while the game runs; scene loads and test resets reuse them.
  static const GameData data = [] {
    GameData loaded;
    CatalogLoader::loadGameDataLogged(loaded);
    return loaded;
  }();
  if (!PlayerProfile::instance()) {
    auto* profileObject = engine::GameObject::create("PlayerProfile");
    engine::GameObject::dontDestroyOnLoad(profileObject);
    profileObject->addComponent<PlayerProfile>();
  }
  CatalogLoader::installCatalogues(data);
  return data;
}

}  // namespace game
