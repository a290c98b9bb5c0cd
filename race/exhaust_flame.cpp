/*
 * Starts and stops the flame's particles, doing nothing without a particle system.
 */
#include "race/exhaust_flame.h"

#include "engine/render/particle_system.h"

namespace game {

void ExhaustFlame::TurnOn() {
  if (fire) fire->play();
}
void ExhaustFlame::TurnOff() {
  if (fire) fire->stop();
}

}  // namespace game
