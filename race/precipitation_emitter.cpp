/*
 * Holds a snow emitter above the road ahead of the bike, moving it after the frame's updates and
 * speeding the flakes toward the rider as the bike goes faster. The emission rate and the camera's
 * snow overlay follow the quality level, at start and on each change while enabled.
 */
#include "race/precipitation_emitter.h"

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "race/bike_controller.h"
#include "race/race_camera.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/rain_effect.h"

namespace game {

void PrecipitationEmitter::prepare() {
  transform().setLocalRotation(engine::Quaternion::identity());
  myTransform = &transform();
  myParticleSystem = getComponent<engine::ParticleSystem>();
  carController = RaceSession::carController;
}

void PrecipitationEmitter::start() {
  prepare();
  SetQuality(raceQualityLevel());
}

void PrecipitationEmitter::SetQuality(int level) {
  // A quality change may arrive before start() has looked up the particle system.
  if (!myParticleSystem) prepare();
  const auto rates = PrecipitationRates::forQuality(level);
  if (myParticleSystem) myParticleSystem->emissionRate = rates.snow;
  if (auto* cam = RaceCamera::instance()) cam->showSnowDrops(rates.overlay);
}

void PrecipitationEmitter::lateUpdate() {
  if (!carController) carController = RaceSession::carController;
  if (!carController || !myTransform) return;
  const float z = carController->transform().position().z;
  // At a speed of 100 the emitter sits 10 + 12 = 22 ahead, and the flakes start at -40.
  myTransform->setPosition({0, 10, z + 10 + 0.12f * carController->currentSpeed});
  if (myParticleSystem) myParticleSystem->startSpeed = carController->currentSpeed * -0.4f;
}

void PrecipitationEmitter::onEnable() {
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int level) { SetQuality(level); });
}

void PrecipitationEmitter::onDisable() { subscriptions_.clear(); }

}  // namespace game
