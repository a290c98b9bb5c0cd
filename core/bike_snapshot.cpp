/*
 * Copies a bike's rating, item numbers and upgraded stats into plain values, so later upgrades or
 * repaints leave a snapshot unchanged.
 */
#include "core/bike_snapshot.h"

#include <utility>

#include "core/bike_model.h"

namespace game {

BikeSnapshot::BikeSnapshot(std::string carModel, int carPR, int colorID, int decalID, int tireID, float maxSpeed,
                           float braking, float handling, float acceleration, float nitro)
    : CarModel(std::move(carModel)), CarPR(carPR), ColorID(colorID), DecalID(decalID), TireID(tireID),
      MaxSpeed(maxSpeed), Braking(braking), Handling(handling), Acceleration(acceleration), Nitro(nitro) {}

BikeSnapshot BikeSnapshot::of(const BikeModel& bike) {
  // Item numbers come from the items found, so a stored choice outside its list is recorded as the
  // first item's index.
  return BikeSnapshot(bike.model, bike.currentPR(), bike.lastSelectedColor().index, bike.lastSelectedDecal().index,
                      bike.lastSelectedTire().index, bike.upgradedMaxSpeed(), bike.upgradedBraking(),
                      bike.upgradedHandling(), bike.upgradedAcceleration(), bike.upgradedNitro());
}

}  // namespace game
