/*
 * Prepares the game scene: it registers the bike, rider, cockpit, sound and traffic templates,
 * then creates a traffic controller and a sound manager if there is none yet. The templates come
 * first so that they are in place when the controller is instantiated.
 */
#include "race/looks/race_presentation_setup.h"

#include <set>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "race/looks/bike_templates.h"
#include "race/looks/race_sounds.h"
#include "race/race_sound_manager.h"
#include "race/traffic_catalog.h"
#include "race/traffic_manager.h"

namespace game {

void setUpRacePresentation() {
  std::vector<BikeModel> catalogue;
  // Without a GameRoot the catalogue stays empty, so every shipped model then lands in extra and
  // no catalogue engine ids are passed on.
  if (auto* root = GameRoot::instance()) catalogue = root->cars;
  std::set<std::string> known;
  std::vector<std::string> engineIds;
  for (const auto& b : catalogue) {
    known.insert(b.model);
    engineIds.push_back(b.engineSoundID);
  }
  std::vector<std::string> extra;
  for (const auto& m : shippedBikeModels())
    if (!known.count(m)) extra.push_back(m);
  // The player's bike is added when the catalogue lacks it and no "Cars/" resource of that name
  // exists.
  if (!known.count(GameRoot::playerCar) && !engine::Resources::exists("Cars/" + GameRoot::playerCar))
    extra.push_back(GameRoot::playerCar);
  registerBikeTemplates(catalogue, extra);
  registerRiderTemplates();
  registerCockpitTemplates();
  registerRaceSounds(engineIds);
  TrafficCatalog::registerTrafficTemplates();

  // The online race meets its seeded traffic instead of the ordinary one.
  if (!engine::GameObject::findObjectOfType<TrafficManager>(true))
    engine::Resources::instantiate(GameRoot::currentGameType == GameMode::Multiplayer
                                       ? "General/MultiPlayerTrafficController"
                                       : "General/TrafficController");
  if (!RaceSoundManager::instance()) createRaceSoundManager();
}

}  // namespace game
