/*
 * Converts a room to JSON and back under the same keys. Reading gives nothing when the data is not
 * an object; otherwise each field is read with a fallback and a room is returned, so the two
 * directions must be changed together.
 */
#include "core/online_room_type.h"

#include <algorithm>

namespace game {
namespace {

// Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
uint8_t channel(const JsonReader& r, const char* key, int fallback) {
  return static_cast<uint8_t>(std::clamp(r.getInt(key, fallback), 0, 255));
}

}  // namespace

Json OnlineRoomType::toJson() const {
  return Json{{"RoomID", RoomID},
              {"Name", Name},
              {"Level", static_cast<int>(Level)},
              {"VipLevel", VipLevel},
              {"TargetPoint", TargetPoint},
              {"TargetDistance", TargetDistance},
              {"Bet", Bet},
              {"Color", Json{{"r", Color.r}, {"g", Color.g}, {"b", Color.b}, {"a", Color.a}}},
              {"Online", Online}};
}

std::optional<OnlineRoomType> OnlineRoomType::fromJson(const Json& data, const std::string& context) {
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  OnlineRoomType room;
  room.RoomID = r.getInt("RoomID", 0);
  room.Name = r.getString("Name");
  // The number of map names is handed over as the limit for the stored number, with 0 as the
  // fallback.
  room.Level = static_cast<MapType>(r.getEnum("Level", static_cast<int>(EnumNames<MapType>::names.size()), 0));
  room.VipLevel = r.getInt("VipLevel", 0);
  room.TargetPoint = r.getInt("TargetPoint", 0);
  room.TargetDistance = r.getInt("TargetDistance", 0);
  room.Bet = r.getInt("Bet", 0);
  room.Online = r.getInt("Online", 0);
  // Without a colour object the room keeps the default opaque black. Inside one, a missing "a"
  // falls back to 255, so the colour stays opaque.
  if (auto it = data.find("Color"); it != data.end() && it->is_object()) {
    JsonReader c(*it, context + ".Color");
    room.Color = RoomColor{channel(c, "r", 0), channel(c, "g", 0), channel(c, "b", 0), channel(c, "a", 255)};
  }
  return room;
}

}  // namespace game
