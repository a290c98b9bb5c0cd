#include "scenes/core_services.h"

#include "core/catalog_loader.h"
#include "core/interface_sounds.h"
#include "core/menu_sound_manager.h"
#include "ui_kit/message_popup.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "services/game_center_manager.h"
#include "services/games_service_manager.h"

namespace game {

namespace {

// Clips and the popup's template once per process; the manager and the popup
// once per scene, living with it like every other screen object: a question
// left open must not carry into the next scene with actions bound to the last.
void ensureInterfaceKit() {
  // Made on a worker while the boot waits; the manager takes them when they are done.
  prepareInterfaceSounds();
  MessagePopup::registerTemplate();
  if (!MenuSoundManager::instance()) MenuSoundManager::create();
  if (!MessagePopup::instance()) engine::Resources::instantiate(MessagePopup::kTemplatePath);
}

// The games-service managers sign in once per run and answer across scene
// loads: one object for the whole run, made before any screen can ask for them.
void ensureGamesServices() {
  if (GamesServiceManager::Instance()) return;
  auto* services = engine::GameObject::create("GamesServices");
  engine::GameObject::dontDestroyOnLoad(services);
  services->addComponent<GamesServiceManager>();
  services->addComponent<GameCenterManager>();
}

// The files do not change while the game runs; scene loads and test resets reuse them.
const Loaded<GameData>& shippedData() {
  static const Loaded<GameData> loaded = CatalogLoader::loadGameData();
  return loaded;
}

}  // namespace

bool loadShippedData(std::string& error) {
  error = shippedData().error;
  return shippedData().ok();
}

const GameData& ensureCoreServices() {
  const GameData& data = shippedData().value;
  if (!shippedData().ok()) engine::log::error("Game data: {}", shippedData().error);
  if (!PlayerProfile::instance()) {
    auto* profileObject = engine::GameObject::create("PlayerProfile");
    engine::GameObject::dontDestroyOnLoad(profileObject);
    profileObject->addComponent<PlayerProfile>();
  }
  CatalogLoader::installCatalogues(data);
  ensureInterfaceKit();
  ensureGamesServices();
  return data;
}

}  // namespace game
