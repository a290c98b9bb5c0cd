// The room list as a server record for one user.
#pragma once

#include <string>
#include <vector>

#include "core/online_room_type.h"

namespace game {

struct RoomTypesRecord {
  int UserID = 0;
  std::string Country;
  std::vector<OnlineRoomType> GameTypes;

  Json toJson() const;
  static std::optional<RoomTypesRecord> fromJson(const Json& data, const std::string& context);
};

}  // namespace game
