// Small enums shared by the bikes and the race records (CollisionSide lives with
// the traffic's contact geometry).
#pragma once

#include "race/vehicle_contact.h"

namespace game {

enum class BikeRole { PLAYER, OPPONENT };

}  // namespace game
