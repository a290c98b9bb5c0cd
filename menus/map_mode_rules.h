// The rules of the map and mode screen, kept out of its widgets: the levels
// that open its maps and modes, where the career takes the screen after a
// finished map, the colour of a race point, the state and texts of the race
// panel, the room a room point stands for, a time of day's slot and its purchase.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"

namespace game {

struct CareerMapEntry;
struct MapRaceList;
struct OnlineRoomType;
struct RaceDefinition;
struct RacerProfile;
struct WeatherOption;
class PlayerProfile;
class SyncedSettings;

struct MapModeRules {
  // The player's level that opens each map of the strip and each mode toggle;
  // Village and "Racing" are always open.
  struct UnlockLevels {
    int dessertUnlockLevel = 8;
    int winterUnlockLevel = 13;
    int cityUnlockLevel = 17;
    int winter2UnlockLevel = 20;
    int city2UnlockLevel = 22;
    int desert2UnlockLevel = 25;
    int policeModeUnlockLevel = 3;
    int freeModeUnlockLevel = 5;
    int onlineModeUnlockLevel = 7;
    int dailyRaceModeUnlockLevel = 9;
    int customModeUnlockLevel = 11;

    int ofMap(MapType map) const;
    // By the mode toggle's name ("Daily", "Police", "Customizable", "Multiplayer",
    // "Missions"); 0 for any other.
    int ofMode(std::string_view toggleName) const;
  };

  // After a finished map the career moves on, in its unlock order, to the next map
  // once the level is above that map's unlock level. `openList`: the race list
  // opens; `newMapGuide`: the next map is still closed in the catalogue.
  struct Advance {
    MapType map = MapType::Village;
    bool openList = false;
    bool newMapGuide = false;
  };
  static Advance mapAdvance(MapType current, const std::vector<MapRaceList>& maps, float level,
                            const UnlockLevels& levels);

  enum class PointLook { Locked, Current, Won, WonWithBonus };
  // Race `index` of a map whose races up to `lastRaceId` are open.
  static PointLook racePointLook(int index, int lastRaceId, bool bonusWon);

  // The race panel of race `index` on a map (`lastRaceId`, `raceCount`).
  struct RaceState {
    bool unlocked = false;
    bool replay = false;  // won before: no prize again
    bool done = false;    // its bonus won too (or the end of the finished City)
  };
  static RaceState raceState(int index, int lastRaceId, int raceCount, bool bonusWon, bool cityMap);

  // The boss of a race: its first rival; once the City map is finished, the player.
  static const RacerProfile* bossOf(const RaceDefinition& race, const MapRaceList& map,
                                    const std::vector<RacerProfile>& roster);

  // A distance in kilometres in the player's unit, in "{:g}" form: "5 KM", "3.10686 MI".
  static std::string kilometresText(double km, bool kmh);
  static std::string prizeText(int prizeCoin, bool replay);               // "0©" on a replay
  static std::string bonusText(int bonusCoin, bool replay, bool done);    // "+500©", "500©", "0©"

  // Maps whose strip carries room points: the first four.
  static bool hasRoomPoints(MapType map);
  // Room point "100".."103" is room k = name - 100 of the map; none (logged) for a
  // name that is no number, out of range, without a room, or on a map without points.
  static const OnlineRoomType* roomOfPoint(const SyncedSettings& settings, MapType map, const std::string& pointName);
  // The map's open room, its first.
  static const OnlineRoomType* defaultRoom(const SyncedSettings& settings, MapType map);

  // One time-of-day slot: open, and the best score or the price it shows.
  struct Slot {
    bool unlocked = false;
    bool selected = false;
    std::string figure;
  };
  static Slot weatherSlot(const PlayerProfile& profile, MapType map, const WeatherOption& option);
  // The option of a time of day on a map's entry, or none.
  static const WeatherOption* weatherOption(const CareerMapEntry* entry, WeatherType type);

  enum class Purchase { Bought, NotEnoughCoins, NoOption, AlreadyOpen };
  // Buys a map's time of day: its price off the coins (LEVELPURCHASE), the slot
  // open and chosen. Nothing happens, and it is logged, for a time of day the map
  // does not offer or has open already.
  static Purchase buyWeather(PlayerProfile& profile, MapType map, WeatherType type, const CareerMapEntry* entry);
};

}  // namespace game
