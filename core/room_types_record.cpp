/*
 * Converts the user's room list to and from JSON, leaving each room to OnlineRoomType.
 */
#include "core/room_types_record.h"

#include "engine/core/log.h"

namespace game {

Json RoomTypesRecord::toJson() const {
  Json rooms = Json::array();
  for (const auto& room : GameTypes) rooms.push_back(room.toJson());
  return Json{{"UserID", UserID}, {"Country", Country}, {"GameTypes", std::move(rooms)}};
}

// Only a value that is not an object fails as a whole. A missing or non-array GameTypes gives an
// empty list.
std::optional<RoomTypesRecord> RoomTypesRecord::fromJson(const Json& data, const std::string& context) {
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  RoomTypesRecord record;
  record.UserID = r.getInt("UserID", 0);
  record.Country = r.getString("Country");
  if (auto it = data.find("GameTypes"); it != data.end() && it->is_array()) {
    for (size_t i = 0; i < it->size(); ++i) {
      std::string where = context + ".GameTypes[" + std::to_string(i) + "]";
      // A bad room is skipped and later ones still load, so positions after it shift down by one.
      if (auto room = OnlineRoomType::fromJson((*it)[i], where)) record.GameTypes.push_back(std::move(*room));
      else engine::log::warn("Settings: {} is not a record; skipped", where);
    }
  }
  return record;
}

}  // namespace game
