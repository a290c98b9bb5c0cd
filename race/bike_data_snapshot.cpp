/*
 * Copies a catalogue bike's upgraded figures and garage choices into a plain struct, so that race
 * code reads fixed values instead of working the upgrades out again.
 */
#include "race/bike_data_snapshot.h"

#include "core/bike_model.h"

namespace game {

BikeDataSnapshot BikeDataSnapshot::from(const BikeModel& b) {
  BikeDataSnapshot d;
  d.hasExtraLife = b.hasExtraLife;
  d.upgradedMaxSpeed = b.upgradedMaxSpeed();
  d.upgradedBraking = b.upgradedBraking();
  d.upgradedHandling = b.upgradedHandling();
  d.upgradedAcceleration = b.upgradedAcceleration();
  d.maxEngineGear = b.maxEngineGear < 1 ? 1 : b.maxEngineGear;  // the gear table needs at least one gear
  d.engineSoundID = b.engineSoundID;
  d.availableColors = static_cast<int>(b.availableColors.size());
  d.availableDecals = static_cast<int>(b.availableDecals.size());
  d.availableTires = static_cast<int>(b.availableTires.size());
  // The last choice is asked for only when the list has items; otherwise the index keeps its
  // default of 0.
  if (d.availableColors > 0) d.lastSelectedColor = b.lastSelectedColor().index;
  if (d.availableDecals > 0) d.lastSelectedDecal = b.lastSelectedDecal().index;
  if (d.availableTires > 0) d.lastSelectedTire = b.lastSelectedTire().index;
  return d;
}

}  // namespace game
