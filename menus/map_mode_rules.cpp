/*
 * Answers the map and mode screen's questions from the values passed in and holds no state between
 * calls. Maps are judged by their race list, where lastRaceId is the furthest open race: below
 * zero the map is closed, and equal to raceCount the map is finished. Lookups hand back pointers
 * into the caller's own data, or null when nothing matches. buyWeather is the one function that
 * changes something, the profile it is given.
 */
#include "menus/map_mode_rules.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "core/map_race_list.h"
#include "core/online_room_type.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "core/race_definition.h"
#include "core/racer_profile.h"
#include "core/scene_records.h"
#include "core/synced_settings.h"
#include "engine/core/log.h"
#include "ui_kit/number_text.h"

namespace game {

namespace {

constexpr int kFirstRoomPoint = 100;
constexpr int kRoomPointsPerMap = 4;

// Returns the first list of that map, or null. The pointer goes into the caller's vector, so it
// must not outlive a change to that vector.
const MapRaceList* listOf(const std::vector<MapRaceList>& maps, MapType map) {
  for (const MapRaceList& list : maps)
    if (list.levelType == map) return &list;
  return nullptr;
}

// The sizes are compared first because std::equal gets no end for b and would read past a shorter
// one. Just A to Z are folded, so other letters must match exactly.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return low(x) == low(y);
         });
}

}  // namespace

// A result of 0 means open from the start. The return after the switch gives the same answer for a
// value outside the enumerators.
int MapModeRules::UnlockLevels::ofMap(MapType map) const {
  switch (map) {
    case MapType::Village: return 0;
    case MapType::Desert: return dessertUnlockLevel;
    case MapType::Winter: return winterUnlockLevel;
    case MapType::City: return cityUnlockLevel;
    case MapType::Winter2: return winter2UnlockLevel;
    case MapType::City2: return city2UnlockLevel;
    case MapType::Desert2: return desert2UnlockLevel;
  }
  return 0;
}

int MapModeRules::UnlockLevels::ofMode(std::string_view toggleName) const {
  if (equalIgnoringCase(toggleName, "Daily")) return dailyRaceModeUnlockLevel;
  if (equalIgnoringCase(toggleName, "Police")) return policeModeUnlockLevel;
  if (equalIgnoringCase(toggleName, "Customizable")) return customModeUnlockLevel;
  if (equalIgnoringCase(toggleName, "Multiplayer")) return onlineModeUnlockLevel;
  if (equalIgnoringCase(toggleName, "Missions")) return freeModeUnlockLevel;
  return 0;
}

// An unfinished map, or the last one in the unlock order, keeps the player there with its race
// list open. A finished map whose successor is still shut by level also stays, but with the list
// closed. With Winter at 13, a level of 13.0 stays in Desert and 13.2 moves on.
MapModeRules::Advance MapModeRules::mapAdvance(MapType current, const std::vector<MapRaceList>& maps, float level,
                                               const UnlockLevels& levels) {
  Advance stay{current, true, false};
  const MapRaceList* list = listOf(maps, current);
  if (!list || list->lastRaceId < list->raceCount()) return stay;
  const auto* at = std::find(std::begin(RaceCatalog::unlockOrder), std::end(RaceCatalog::unlockOrder), current);
  if (at == std::end(RaceCatalog::unlockOrder) || std::next(at) == std::end(RaceCatalog::unlockOrder)) return stay;
  const MapType next = *std::next(at);
  // Above the level, not at it: reaching a level opens the map's button, the move needs more.
  if (!(level > static_cast<float>(levels.ofMap(next)))) return {current, false, false};
  const MapRaceList* nextList = listOf(maps, next);
  if (!nextList || nextList->lastRaceId < 0) return {next, false, true};
  return {next, true, false};
}

MapModeRules::PointLook MapModeRules::racePointLook(int index, int lastRaceId, bool bonusWon) {
  if (index > lastRaceId) return PointLook::Locked;
  if (index == lastRaceId) return PointLook::Current;
  return bonusWon ? PointLook::WonWithBonus : PointLook::Won;
}

MapModeRules::RaceState MapModeRules::raceState(int index, int lastRaceId, int raceCount, bool bonusWon,
                                                bool cityMap) {
  RaceState s;
  s.unlocked = lastRaceId >= index;
  s.replay = index < lastRaceId;
  // The City clause closes the final race even without its bonus. With 20 races and lastRaceId 20,
  // index 19 counts as done.
  s.done = bonusWon || (cityMap && lastRaceId == raceCount && index == lastRaceId - 1);
  return s;
}

const RacerProfile* MapModeRules::bossOf(const RaceDefinition& race, const MapRaceList& map,
                                         const std::vector<RacerProfile>& roster) {
  const bool cityDone = map.levelType == MapType::City && map.lastRaceId == map.raceCount();
  // A finished City needs no rivals, so an empty list ends the search just for the other cases.
  // This check must stay ahead of racers.front(), which needs at least one entry.
  if (!cityDone && race.racers.empty()) return nullptr;
  const RacerLabel label = cityDone ? RacerLabel::Player : race.racers.front();
  for (const RacerProfile& racer : roster)
    if (racer.label == label) return &racer;
  return nullptr;
}

std::string MapModeRules::kilometresText(double km, bool kmh) {
  if (kmh) return fmt::format("{:g} KM", km);
  return fmt::format("{:g} MI", km * 1000 / 1609.344);
}

std::string MapModeRules::prizeText(int prizeCoin, bool replay) { return NumberText::coins(replay ? 0 : prizeCoin); }

std::string MapModeRules::bonusText(int bonusCoin, bool replay, bool done) {
  if (done) return NumberText::coins(0);
  return (replay ? "" : "+") + NumberText::coins(bonusCoin);
}

bool MapModeRules::hasRoomPoints(MapType map) {
  return map != MapType::Winter2 && map != MapType::City2 && map != MapType::Desert2;
}

const OnlineRoomType* MapModeRules::roomOfPoint(const SyncedSettings& settings, MapType map,
                                                const std::string& pointName) {
  if (!hasRoomPoints(map)) return nullptr;
  int number = 0;
  const char* end = pointName.data() + pointName.size();
  auto [stop, ec] = std::from_chars(pointName.data(), end, number);
  const int k = number - kFirstRoomPoint;
  // The whole name has to be a number. "102" gives k = 2 and "104" gives 4, which is out of range.
  // "10x" stops before the end, and an empty name sets ec.
  if (ec != std::errc() || stop != end || k < 0 || k >= kRoomPointsPerMap) {
    engine::log::warn("room point '{}' on {} names no room", pointName, enumName(map));
    return nullptr;
  }
  const OnlineRoomType* room = settings.roomOfMap(map, k);
  if (!room) engine::log::warn("room point '{}': {} has no room {}", pointName, enumName(map), k);
  return room;
}

const OnlineRoomType* MapModeRules::defaultRoom(const SyncedSettings& settings, MapType map) {
  return settings.roomOfMap(map, 0);
}

MapModeRules::Slot MapModeRules::weatherSlot(const PlayerProfile& profile, MapType map, const WeatherOption& option) {
  Slot s;
  s.unlocked = profile.isWeatherUnlockedForLevel(map, option.type);
  s.selected = profile.getSelectedWeatherForLevel(map) == option.type;
  // An open slot shows the best score for the profile's selected lane type, so the figure depends
  // on the lane as well as on the map and time of day.
  s.figure = NumberText::grouped(s.unlocked ? profile.getHighScore(map, option.type, profile.selectedLaneType())
                                            : option.price);
  return s;
}

const WeatherOption* MapModeRules::weatherOption(const CareerMapEntry* entry, WeatherType type) {
  if (!entry) return nullptr;
  for (const WeatherOption& option : entry->weathers)
    if (option.type == type) return &option;
  return nullptr;
}

MapModeRules::Purchase MapModeRules::buyWeather(PlayerProfile& profile, MapType map, WeatherType type,
                                                const CareerMapEntry* entry) {
  const WeatherOption* option = weatherOption(entry, type);
  if (!option) {
    engine::log::warn("{} offers no {} to buy", enumName(map), enumName(type));
    return Purchase::NoOption;
  }
  if (profile.isWeatherUnlockedForLevel(map, type)) {
    engine::log::warn("{} {} is open already; nothing bought", enumName(map), enumName(type));
    return Purchase::AlreadyOpen;
  }
  // Coins equal to the price are enough. The checks for a missing or already open option come
  // earlier, so no coins leave the profile unless the slot is opened right after.
  if (profile.coins() < option->price) return Purchase::NotEnoughCoins;
  profile.removeCoins(option->price, CoinTransactionReason::LEVELPURCHASE);
  profile.unlockWeatherForLevel(map, type);
  profile.setSelectedWeatherForLevel(map, type);
  return Purchase::Bought;
}

}  // namespace game
