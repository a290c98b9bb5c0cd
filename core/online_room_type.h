// One online room of the synced room list; SyncedSettings::roomsOfMap finds a map's rooms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_types.h"
#include "core/json_reader.h"

namespace game {

struct RoomColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const RoomColor&) const = default;
};

struct OnlineRoomType {
  int RoomID = 0;
  std::string Name;
  MapType Level = MapType::City;  // a number in JSON
  int VipLevel = 0;
  int TargetPoint = 0;
  int TargetDistance = 0;  // kilometres (miles with the mph unit)
  int Bet = 0;             // coins at stake, the prize
  RoomColor Color;         // {"r","g","b","a"}, 0-255 each
  int Online = 0;          // players shown as online

  Json toJson() const;
  static std::optional<OnlineRoomType> fromJson(const Json& data, const std::string& context);
  bool operator==(const OnlineRoomType&) const = default;
};

}  // namespace game
