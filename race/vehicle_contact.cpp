/*
 * Finds the touched side of the bike by comparing how deeply two footprints overlap on each axis.
 */
#include "race/vehicle_contact.h"

#include <algorithm>

namespace game {

CollisionSide contactSide(const RoadRect& vehicle, const RoadRect& bike) {
  const float overlapX = std::min(vehicle.right() - bike.left(), bike.right() - vehicle.left());
  const float overlapZ = std::min(vehicle.front() - bike.back(), bike.front() - vehicle.back());
  // Overlaps of 0.3 across and 0.5 along give a left or right contact, and so do equal overlaps.
  if (overlapZ < overlapX)
    return vehicle.centreZ() > bike.centreZ() ? CollisionSide::FRONT : CollisionSide::BACK;
  return vehicle.centreX() > bike.centreX() ? CollisionSide::RIGHT : CollisionSide::LEFT;
}

}  // namespace game
