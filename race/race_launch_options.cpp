#include "race/race_launch_options.h"

#include <charconv>
#include <type_traits>

#include "core/game_root.h"
#include "engine/app/launch_options.h"
#include "engine/core/log.h"
#include "race/opponent_finder.h"
#include "race/opponent_run.h"

namespace game {

namespace {

// An online race started from the command line: the room named by --room (else
// the map's first), and a match against a run of the pool for it.
void prepareOnlineRace() {
  // A race the opponent search has already matched keeps its match.
  if (OpponentFinder::GameData) return;
  auto* root = GameRoot::instance();
  if (!root) return;
  const auto rooms = OpponentFinder::rooms();
  const OnlineRoomType* room = nullptr;
  if (auto text = engine::LaunchOptions::get("room")) {
    int id = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), id);
    room = ec == std::errc() && end == text->data() + text->size() ? findRoom(rooms, id) : nullptr;
    if (!room) engine::log::warn("--room {}: no such room, the map's first is raced", *text);
  }
  if (!room) room = root->syncedData.roomOfMap(GameRoot::currentLevelType, 0);
  if (!room) {
    engine::log::warn("no online room for map {}: the race is ridden alone", enumName(GameRoot::currentLevelType));
    return;
  }
  if (room->Level != GameRoot::currentLevelType) {
    engine::log::info("room {} is raced on its own map, {}", room->RoomID, enumName(room->Level));
    GameRoot::currentLevelType = room->Level;
  }
  OpponentFinder::SelectedRoomType = *room;
  if (!OpponentFinder::StartMatchFor(*room))
    engine::log::warn("no opponent run for room {}: the race is ridden alone", room->RoomID);
}

}  // namespace

void applyRaceLaunchOptions() {
  auto apply = [](const char* name, auto& field) {
    using E = std::decay_t<decltype(field)>;
    auto text = engine::LaunchOptions::get(name);
    if (!text) return;
    if (auto v = parseEnum<E>(*text, true)) field = *v;
    else engine::log::warn("--{} {}: unknown value, kept {}", name, *text, enumName(field));
  };
  apply("mode", GameRoot::currentGameType);
  apply("map", GameRoot::currentLevelType);
  apply("weather", GameRoot::currentWeatherType);
  apply("lane", GameRoot::currentLaneType);
  if (GameRoot::currentGameType == GameMode::Multiplayer) prepareOnlineRace();
}

}  // namespace game
