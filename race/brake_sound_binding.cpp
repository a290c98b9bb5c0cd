/*
 * Turns the state of the brake and the bike into single start and end calls on the race sound.
 * update() compares the wanted state with squealing_ each frame and acts only when they differ,
 * while onDisable() ends a squeal still in progress.
 */
#include "race/brake_sound_binding.h"

#include "race/bike_controller.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/race_input.h"

namespace game {

void BrakeSoundBinding::update() {
  auto* sound = RaceSoundManager::instance();
  if (!sound || !sound->firstStartDone()) return;
  const BikeController* bike = RaceSession::carController;
  // The speed limit is inclusive: with minSpeed 40, a bike at 40 squeals and one at 39.9 does not.
  const bool braking = RaceInput::isBrakePressed && RaceSession::gameStatus() == GameStatus::INGAME && bike &&
                       bike->carType == BikeRole::PLAYER && bike->carStatus != BikeStatus::CRASHED &&
                       bike->currentSpeed >= minSpeed;
  if (braking && !squealing_) {
    sound->startBrakeSound();
    squealing_ = true;
  } else if (!braking && squealing_) {
    stop();
  }
}

void BrakeSoundBinding::onDisable() {
  // No update() runs on a disabled component, so nothing else would end the squeal.
  if (squealing_) stop();
}

void BrakeSoundBinding::stop() {
  squealing_ = false;
  if (auto* sound = RaceSoundManager::instance(); sound && sound->firstStartDone()) sound->endBrakeSound();
}

}  // namespace game
