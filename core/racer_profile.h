// A roster entry: the player or one of the rival racers.
#pragma once

#include <string>

#include "core/game_types.h"
#include "engine/core/math.h"

namespace game {

// Pictures are resource names.
struct RacerAvatar {
  std::string name;
  std::string avatar;
  std::string photo;
  std::string flag;
  engine::Color color = engine::Color::white();
};

struct RacerProfile {
  int id = 0;
  RacerLabel label = RacerLabel::Player;
  std::string stars;
  RacerAvatar avatar;
  std::string vehicleName;  // template under "Traffic/" in career races; also the vehicle's object name
  std::string motoName;     // the same for customised races
  int vehiclePR = 0;
  std::string vehiclePhoto;
  std::string motoPhoto;
};

}  // namespace game
