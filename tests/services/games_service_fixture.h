// A profile, the application root with the bike catalogue, the race catalogue
// with its seven maps and a scripted games service: what the cloud save, the
// managers and the leaderboard stand on. The managers start when asked.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/catalog_loader.h"
#include "core/flag_pictures.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/store/key_value_store.h"
#include "platform/scripted_games_service.h"
#include "services/game_center_manager.h"
#include "services/games_service_manager.h"
#include "tests/support/engine_fixture.h"

namespace games_service_test {

class GamesServiceFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    static const game::GameData data = [] {
      game::GameData d;
      game::CatalogLoader::loadGameDataLogged(d);
      return d;
    }();
    profile = engine::GameObject::create("PlayerProfile")->addComponent<game::PlayerProfile>();
    game::CatalogLoader::installCatalogues(data);
    auto* rootObject = engine::GameObject::create("GameRoot", nullptr, false);
    root = rootObject->addComponent<game::GameRoot>();
    root->cars = data.bikes;
    root->leaderBoardCountries = game::FlagPictures::leaderBoardCountries();
    rootObject->setActive(true);
    auto owned = std::make_unique<platform::ScriptedGamesService>();
    service = owned.get();
    platform::GamesService::install(std::move(owned));
  }

  // The managers' object, started: both sign in (answers not yet delivered).
  void startManagers() {
    auto* object = engine::GameObject::create("GamesServices");
    manager = object->addComponent<game::GamesServiceManager>();
    center = object->addComponent<game::GameCenterManager>();
    step();
  }

  // Mara's progress at version 6: bikes 1 and 10 of 12 bought, per-map values in catalogue
  // order (Village, Desert, Winter, City, ...).
  void writeFixtureProfile() {
    using game::MapType;
    profile->setGameVersion(6);
    profile->setPlayerName("Mara");
    profile->setPlayerAvatar("Avatars/player");
    profile->setPlayerCountry("it");
    profile->setVipPoint(55);
    profile->setCurrentMissionId(12);
    profile->setLevel(7.25f);
    profile->setTickets(30);
    profile->setCoins(125000);
    profile->setSelectedLevel(MapType::Winter);
    profile->setSelectedLaneType(game::LaneType::Twoway);
    profile->setSelectedGameType(game::GameMode::Police);
    profile->setHighscore(48210);
    profile->setHighscoreForMaxDistance(12.9f);
    for (size_t i = 0; i < root->cars.size(); ++i) profile->setCarPurchased(root->cars[i].model, i == 0 || i == 9);
    const int races[] = {5, 3, 1, 0, 0, 0, 0};
    const MapType order[] = {MapType::Village, MapType::Desert,  MapType::Winter, MapType::City,
                             MapType::Winter2, MapType::City2, MapType::Desert2};
    for (int i = 0; i < 7; ++i) profile->setCurrentRaceIdForLevel(order[i], races[i]);
    const float police[] = {2.5f, 0, 12.9f, 0}, freeRide[] = {3.75f, 0, 0, 1.5f};
    const int eliminated[] = {4, 0, 2, 0};
    for (int i = 0; i < 4; ++i) {
      profile->setPoliceRaceMaxDistance(order[i], police[i]);
      profile->setPoliceRaceMaxEliminated(order[i], eliminated[i]);
      profile->setCustomRaceMaxDistance(order[i], freeRide[i]);
    }
  }

  // Every key of the store with its kind and value, to see that nothing else changed.
  std::map<std::string, std::string> storeDump() const {
    std::map<std::string, std::string> out;
    for (auto& key : store.keys()) {
      switch (*store.kindOf(key)) {
        case engine::ValueKind::Int: out[key] = "i" + std::to_string(store.getInt(key)); break;
        case engine::ValueKind::Float: out[key] = "f" + std::to_string(store.getFloat(key)); break;
        case engine::ValueKind::String: out[key] = "s" + store.getString(key); break;
      }
    }
    return out;
  }

  game::PlayerProfile* profile = nullptr;
  game::GameRoot* root = nullptr;
  platform::ScriptedGamesService* service = nullptr;
  game::GamesServiceManager* manager = nullptr;
  game::GameCenterManager* center = nullptr;
};

}  // namespace games_service_test
