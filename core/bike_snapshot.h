// The loadout of the player's current bike, kept for the online-style race.
#pragma once

#include <string>

namespace game {

class BikeModel;

class BikeSnapshot {
 public:
  BikeSnapshot() = default;
  BikeSnapshot(std::string carModel, int carPR, int colorID, int decalID, int tireID, float maxSpeed, float braking,
               float handling, float acceleration, float nitro);

  // Takes the bike's model, rating, chosen items and upgraded stats as they stand now.
  static BikeSnapshot of(const BikeModel& bike);

  std::string CarModel;
  int CarPR = 0;
  int ColorID = 0;
  int DecalID = 0;
  int TireID = 0;
  float MaxSpeed = 0;
  float Braking = 0;
  float Handling = 0;
  float Acceleration = 0;
  float Nitro = 0;
};

}  // namespace game
