// Reads the game's catalogues from the JSON files in assets/ and checks them.
// A file that fails gives one error naming the file, the entry and what is wrong;
// nothing is half loaded.
#pragma once

#include <string>
#include <vector>

#include "core/bike_model.h"
#include "core/flag_pictures.h"
#include "core/map_race_list.h"
#include "core/race_definition.h"
#include "core/racer_profile.h"
#include "core/scene_records.h"
#include "core/store_catalog.h"

namespace game {

class MissionCatalog;
class RaceCatalog;

template <typename T>
struct Loaded {
  T value{};
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

struct CareerData {
  std::vector<MapRaceList> maps;
  std::vector<RaceDefinition> dailyRaces;
  std::vector<RaceDefinition> rewardRaces;
  std::vector<CareerMapEntry> mapEntries;  // the map screen's record of each map
};

// The case reel's two prize tables, one per strip.
struct CasePrizeTables {
  std::vector<CasePrizePiece> standard;
  std::vector<CasePrizePiece> premium;
};

struct GameData {
  std::vector<BikeModel> bikes;
  CareerData career;
  std::vector<RacerProfile> racers;
  StoreCatalog store;
  CasePrizeTables casePrizes;
  std::vector<WeatherSlot> weatherSlots;
  std::vector<ControlModeMapping> controlMappings;
  OnlineRewardTable onlineRewards;
  std::vector<CountryEntry> countries;
  std::string moreGamesUrl;  // the page of the maker's other games
};

namespace catalog_files {
inline constexpr const char* bikes = "bikes.json";
inline constexpr const char* maps = "maps.json";
inline constexpr const char* racers = "racers.json";
inline constexpr const char* store = "store.json";
inline constexpr const char* casePrizes = "case_prizes.json";
inline constexpr const char* weatherSlots = "weather_slots.json";
inline constexpr const char* controlModes = "control_modes.json";
inline constexpr const char* onlineRewards = "online_rewards.json";
inline constexpr const char* countries = "countries.json";
inline constexpr const char* moreGames = "more_games.json";
inline constexpr const char* countryTerms = "i18n/en/countries.json";
inline constexpr const char* terms = "i18n/en/catalog.json";
inline constexpr const char* syncedDefaults = "synced_settings_default.json";
// Every term table the game ships: each must be there, one object of texts.
inline constexpr const char* termTables[] = {"i18n/en.json",          "i18n/de.json",
                                             "i18n/en/catalog.json",  "i18n/en/main_menu.json",
                                             "i18n/en/race_hud.json", "i18n/en/race_results.json",
                                             "i18n/en/countries.json", "i18n/en/settings.json",
                                             "i18n/en/economy.json"};
}  // namespace catalog_files

class CatalogLoader {
 public:
  // The folder the game's data lives in: the one lookup every file of assets/
  // goes through (engine::AssetPaths).
  static std::string assetRoot();

  static Loaded<std::vector<BikeModel>> loadBikes(const std::string& path);
  static Loaded<CareerData> loadCareer(const std::string& path);
  static Loaded<std::vector<RacerProfile>> loadRacers(const std::string& path);
  static Loaded<StoreCatalog> loadStore(const std::string& path);
  static Loaded<CasePrizeTables> loadCasePrizes(const std::string& path);
  static Loaded<std::vector<WeatherSlot>> loadWeatherSlots(const std::string& path);
  static Loaded<std::vector<ControlModeMapping>> loadControlModes(const std::string& path);
  // The online win track: its three thresholds and three rewards for each of City, Village, Winter and Desert.
  static Loaded<OnlineRewardTable> loadOnlineRewards(const std::string& path);
  // The country table: codes unique, each flag a known layout with the colours it needs.
  static Loaded<std::vector<CountryEntry>> loadCountries(const std::string& path);
  // The more-games page's address: an http or https address.
  static Loaded<std::string> loadMoreGamesUrl(const std::string& path);

  // Every file of a data folder, with the checks that span files (rivals on the
  // roster, the terms the catalogues show), the default synced settings and the
  // term tables.
  static Loaded<GameData> loadGameData(const std::string& root = assetRoot());
  // The same, logged on failure; the scene builders call this.
  static bool loadGameDataLogged(GameData& out, const std::string& root = assetRoot());

  // Hands the career tables and roster to a catalogue before it wakes.
  static void fill(RaceCatalog& catalog, const GameData& data);
  // The race and mission catalogues live for the whole run: the first call creates
  // them on objects that outlive scene loads, later calls find them again.
  struct Catalogues {
    RaceCatalog* races = nullptr;
    MissionCatalog* missions = nullptr;
  };
  static Catalogues installCatalogues(const GameData& data);
};

}  // namespace game
