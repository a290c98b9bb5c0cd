// A bike's upgraded stats and garage choices, taken once when the bike first
// asks for them; later upgrades do not change a bike already on the road.
#pragma once

#include <string>

namespace game {

class BikeModel;

struct BikeDataSnapshot {
  bool hasExtraLife = true;
  float upgradedMaxSpeed = 0;
  float upgradedBraking = 0;
  float upgradedHandling = 0;
  float upgradedAcceleration = 0;
  int maxEngineGear = 1;
  std::string engineSoundID;
  // Garage items are referred to by index into the catalogue's arrays.
  int availableColors = 0, availableDecals = 0, availableTires = 0;
  int lastSelectedColor = 0, lastSelectedDecal = 0, lastSelectedTire = 0;

  static BikeDataSnapshot from(const BikeModel& bike);
};

}  // namespace game
