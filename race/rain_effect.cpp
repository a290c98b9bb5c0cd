/*
 * Moves the rain emitter along with the bike and sets how dense, fast and loud the rain is.
 * Quality and volume are applied once at start and again on each profile change, while update()
 * handles position and drop speed every frame.
 */
#include "race/rain_effect.h"

#include "core/player_profile.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "race/bike_controller.h"
#include "race/race_camera.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"

namespace game {

PrecipitationRates PrecipitationRates::forQuality(int level) {
  switch (level) {
    case 1: return {1500, 300, 1500, true};
    case 2: return {2000, 500, 1000, true};
    case 3: return {3000, 1000, 3000, true};
    // Level 0 and any level outside 1 to 3 land here, the lightest set and the only one without
    // the drop overlay.
    default: return {500, 200, 500, false};
  }
}

void RainEffect::prepare() {
  transform().setLocalRotation(engine::Quaternion::identity());
  myTransform = &transform();
  myParticleSystem = getComponent<engine::ParticleSystem>();
  carController = RaceSession::carController;
}

void RainEffect::start() {
  prepare();
  SetQuality(raceQualityLevel());
  volumeChanged(raceSfxVolume());
}

void RainEffect::SetQuality(int level) {
  // A quality event can arrive before start(), when the particle system has not been looked up
  // yet.
  if (!myParticleSystem) prepare();
  const auto rates = PrecipitationRates::forQuality(level);
  if (myParticleSystem) myParticleSystem->emissionRate = rates.rain;
  if (spitParticleSystem) spitParticleSystem->emissionRate = rates.splash;
  if (auto* cam = RaceCamera::instance()) cam->showWaterDrops(rates.overlay);
}

void RainEffect::volumeChanged(float v) {
  auto* audio = getComponent<engine::AudioSource>();
  if (!audio) return;
  audio->setVolume(v);
  // Starts only when silent, so moving the volume setting does not restart the sound.
  if (v > 0 && !audio->isPlaying()) audio->play();
  else if (v <= 0 && audio->isPlaying()) audio->stop();
}

void RainEffect::update() {
  // The bike may not have been registered yet when prepare() ran.
  if (!carController) carController = RaceSession::carController;
  if (!carController || !myTransform) return;
  const float z = carController->transform().position().z;
  // The lead grows with speed so the bike does not outrun its rain: at speed 100 the emitter sits
  // 22 units ahead.
  myTransform->setPosition({0, 10, z + 10 + 0.12f * carController->currentSpeed});
  if (myParticleSystem) myParticleSystem->startSpeed = carController->currentSpeed * -0.5f;
}

void RainEffect::onEnable() {
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int level) { SetQuality(level); });
  subscriptions_ += PlayerProfile::sfxVolumeChanged.subscribe([this](float v) { volumeChanged(v); });
}

void RainEffect::onDisable() { subscriptions_.clear(); }

}  // namespace game
