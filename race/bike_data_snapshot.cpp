#include "race/bike_data_snapshot.h"

#include "race/race_core_bridge.h"

namespace game {

BikeDataSnapshot BikeDataSnapshot::from(const BikeStats& s) {
  BikeDataSnapshot d;
  d.hasExtraLife = s.hasExtraLife;
  d.upgradedMaxSpeed = s.upgradedMaxSpeed;
  d.upgradedBraking = s.upgradedBraking;
  d.upgradedHandling = s.upgradedHandling;
  d.upgradedAcceleration = s.upgradedAcceleration;
  d.maxEngineGear = s.maxEngineGear < 1 ? 1 : s.maxEngineGear;  // the gear table needs at least one gear
  d.engineSoundID = s.engineSoundID;
  return d;
}

}  // namespace game
