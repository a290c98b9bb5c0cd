// Who the opponent of an online match is: identity, level, wins and bike loadout.
#pragma once

#include <string>

#include "core/bike_snapshot.h"

namespace game {

struct OpponentProfile {
  int UserID = 0;
  std::string Name;
  std::string Country;  // country code, shown by its flag
  int Level = 1;
  int Wins = 0;
  std::string PictureURL;
  std::string PictureTexture;  // picture resource, empty when none
  BikeSnapshot CarData;
};

}  // namespace game
