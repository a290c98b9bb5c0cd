/*
 * Mixes the race's audio: pooled effects, two engine loops that swap with the throttle, nitro,
 * brake, wind, music and the listener's master volume. The engine and wind calls only store
 * levels; update() scales them by the effects setting and writes them to the sources, so a volume
 * set on those sources elsewhere lasts only until the next update. Start-up builds the pool first
 * and then applies both settings, which can also start the music. Profile and session events drive
 * volumes and fades between enable and disable.
 */
#include "race/race_sound_manager.h"

#include <algorithm>

#include "core/player_profile.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "race/race_session.h"

namespace game {

using engine::AudioListener;
using engine::AudioSource;
using engine::Time;
namespace mathf = engine::mathf;

namespace {
const bool registered = engine::ProcessState::add("RaceSoundManager", [] {
  // The instance dies with its scene; a fresh process finds it again.
});

void play(AudioSource* s) {
  if (s && s->clip()) s->play();
}
}  // namespace

RaceSoundManager* RaceSoundManager::instance() {
  (void)registered;
  if (auto* s = instance_; s && !s->isDestroyed()) return s;
  instance_ = engine::GameObject::findObjectOfType<RaceSoundManager>(true);
  return instance_;
}

void RaceSoundManager::onEnable() {
  subscriptions_ += PlayerProfile::sfxVolumeChanged.subscribe([this](float v) { sfxVolumeChanged(v); });
  subscriptions_ += PlayerProfile::musicVolumeChanged.subscribe([this](float v) { musicVolumeChanged(v); });
  subscriptions_ += RaceSession::gamePaused.subscribe([this] { gamePaused(); });
  subscriptions_ += RaceSession::gameResumed.subscribe([this] { gameResumed(); });
  subscriptions_ += RaceSession::gameRestarted.subscribe([this] { gameRestarted(); });
}

void RaceSoundManager::onDisable() { subscriptions_.clear(); }

void RaceSoundManager::onDestroy() {
  // Clears the pointer only if it is still this object, so an old manager destroyed late cannot
  // wipe out its successor.
  if (instance_ == this) instance_ = nullptr;
}

void RaceSoundManager::start() { firstStart(); }

void RaceSoundManager::firstStart() {
  // The lookup holds indexes into the pool, so the pool must be built once and keep its size.
  if (firstStartDone_) return;
  firstStartDone_ = true;
  instance_ = this;
  audioList = buildSoundPool(pool, engine::GameObject::create("AudioPool", gameObject()));
  auto* profile = PlayerProfile::instance();
  // Comes after the pool is built, because the new volume is pushed into each entry. Without a
  // profile both settings count as full volume.
  sfxVolumeChanged(profile ? profile->sfxVolume() : 1.0f);
  musicVolumeChanged(profile ? profile->musicVolume() : 1.0f);
}

bool RaceSoundManager::playFromPool(SoundEffectId id) {
  SoundBankEntry* entry = findPooledSound(pool, audioList, id, "race sound");
  return entry && entry->play();
}

void RaceSoundManager::setCarEngineSound(const std::string& id, engine::Transform* carTransform) {
  auto off = engine::Resources::get<engine::AudioClip>("Sounds/Car/" + id + "_off");
  auto on = engine::Resources::get<engine::AudioClip>("Sounds/Car/" + id + "_on");
  if (!off || !on) engine::log::warn("engine sound {} has no clip pair under Sounds/Car/", id);
  if (audioCarEngine) audioCarEngine->setClip(off);
  if (audioCarEngineLoad) audioCarEngineLoad->setClip(on);
  // Without a bike only the clips change and the sources stay where they are.
  if (!carTransform) return;
  auto* bike = carTransform->gameObject();
  for (AudioSource* s : {audioCarEngine, audioCarEngineLoad, audioCarNitroStart, audioCarNitroLoop, audioCarNitroEnd}) {
    if (!s) continue;
    s->gameObject()->setParent(bike, false);
    s->gameObject()->transform().setLocalPosition({0, 0, 0});
  }
  if (audioWind) {
    audioWind->gameObject()->setParent(bike, false);
    audioWind->gameObject()->transform().setLocalPosition({0, 1.33f, 0});
  }
}

void RaceSoundManager::startCarEngineSound() {
  // Both loops start silent and run together; later pitch calls raise one and lower the other
  // without restarting either.
  carEngineVolume = carEngineLoadVolume = 0;
  for (AudioSource* s : {audioCarEngine, audioCarEngineLoad}) {
    if (!s) continue;
    s->setVolume(0);
    play(s);
  }
  carWindVolume = 0;
  applyWindRule();
}

void RaceSoundManager::fadeInCarEngineVolume() { setCarEngineSoundPitch(0.1f, 0, false); }

void RaceSoundManager::setCarEngineSoundPitch(float rpm, int /*shift*/, bool load) {
  // Closes part of the gap per call: a 0.02 s frame gives 0.2, a fifth of the way. The clamp stops
  // a frame longer than 0.1 s from overshooting.
  const float k = mathf::clamp(Time::deltaTime() * 10.0f, 0.0f, 1.0f);
  // Loudness runs from 0.5 at rpm 0 to 1 at rpm 1. The load flag decides which loop gets it; the
  // other heads for 0.
  const float target = rpm * 0.5f + 0.5f;
  carEngineVolume += ((load ? 0.0f : target) - carEngineVolume) * k;
  carEngineLoadVolume += ((load ? target : 0.0f) - carEngineLoadVolume) * k;
  carEnginePitch = Time::timeScale() * (carEnginePitch + (rpm * 0.5f + 0.7f - carEnginePitch) * k);
  for (AudioSource* s : {audioCarEngine, audioCarEngineLoad})
    if (s) s->setPitch(carEnginePitch);
}

void RaceSoundManager::fadeOutCarEngineVolume() {
  // The loops keep running silently once update() writes these zeros, so the engine can come back
  // without a restart.
  carEngineVolume = carEngineLoadVolume = 0;
  if (audioWind && audioWind->isPlaying()) carWindVolume = 0;
}

void RaceSoundManager::stopCarEngineSound() {
  for (AudioSource* s : {audioCarEngine, audioCarEngineLoad, audioWind})
    if (s) s->stop();
}

void RaceSoundManager::startNitroSound() {
  for (AudioSource* s : {audioCarNitroStart, audioCarNitroLoop}) {
    if (!s) continue;
    // Set here because update() does not touch the nitro sources.
    s->setVolume(sfxVolume);
    play(s);
  }
}

void RaceSoundManager::stopNitroSound() {
  for (AudioSource* s : {audioCarNitroStart, audioCarNitroLoop})
    if (s) s->stop();
  if (audioCarNitroEnd) {
    audioCarNitroEnd->setVolume(sfxVolume);
    play(audioCarNitroEnd);
  }
}

void RaceSoundManager::startBrakeSound() {
  // A fade left over from the last braking would keep lowering this sound and then stop it.
  audioCarBrakeEnumerator.stop();
  if (!audioCarBrake) return;
  audioCarBrake->setPitch(engine::Random::range(0.9f, 1.1f));
  audioCarBrake->setVolume(sfxVolume);
  play(audioCarBrake);
}

void RaceSoundManager::endBrakeSound() {
  audioCarBrakeEnumerator.stop();
  if (audioCarBrake) audioCarBrakeEnumerator = startRoutine(brakeFade());
}

engine::Routine RaceSoundManager::brakeFade() {
  const double begin = Time::time();
  // Starts from the level startBrakeSound() uses, then falls in a straight line: 0.15 s in, the
  // brake is at half volume.
  const float from = sfxVolume;
  while (Time::time() - begin < 0.3) {
    float t = mathf::clamp01(static_cast<float>((Time::time() - begin) / 0.3));
    if (audioCarBrake) audioCarBrake->setVolume(from * (1 - t));
    co_await engine::EndOfFrame{};
  }
  if (audioCarBrake) {
    audioCarBrake->setVolume(0);
    audioCarBrake->stop();
  }
}

void RaceSoundManager::startMusic() {
  if (musicSounds.empty() || !(musicVolume > 0) || !audioMusic) return;
  // Relies on the range leaving out its upper bound, since an index equal to the size would read
  // past the list.
  int i = engine::Random::range(0, static_cast<int>(musicSounds.size()));
  audioMusic->setClip(musicSounds[static_cast<size_t>(i)]);
  play(audioMusic);
}

void RaceSoundManager::fadeInMusicVolume() {
  if (!audioMusic) return;
  // The ramp only moves the volume, so a track has to be playing first. With the music setting at
  // 0 none starts and the ramp runs from 0 to 0.
  if (!audioMusic->isPlaying()) startMusic();
  musicRamp_.stop();
  musicRamp_ = startRoutine(volumeRamp(audioMusic, 0, musicVolume, 0.4f));
}

void RaceSoundManager::fadeOutMusicVolume() {
  if (!audioMusic) return;
  musicRamp_.stop();
  // Starts from the current volume, so cutting short a fade-in makes no jump. The track goes on
  // playing at 0.
  musicRamp_ = startRoutine(volumeRamp(audioMusic, audioMusic->volume(), 0, 0.4f));
}

// Linear ramp: from 0.8 to 0 over 0.4 s, the volume is 0.6 after 0.1 s. A zero duration skips the
// loop and lands on the target at once.
engine::Routine RaceSoundManager::volumeRamp(AudioSource* source, float from, float to, float duration) {
  const double begin = Time::time();
  while (Time::time() - begin < duration) {
    float t = duration > 0 ? mathf::clamp01(static_cast<float>((Time::time() - begin) / duration)) : 1.0f;
    source->setVolume(from + (to - from) * t);
    co_await engine::EndOfFrame{};
  }
  // The last step inside the loop falls short of the end, so the exact target is written here.
  source->setVolume(to);
}

void RaceSoundManager::stopMusic() {
  // Pauses rather than stops, so resumeMusic() continues from the same place.
  if (audioMusic) audioMusic->pause();
}
void RaceSoundManager::resumeMusic() {
  if (audioMusic) audioMusic->unPause();
}
void RaceSoundManager::slowDownAudio() {
  // Reads the time scale once, so it must be called again whenever the scale changes. The floor
  // keeps the pitch above zero when time stands still.
  if (audioMusic) audioMusic->setPitch(std::max(Time::timeScale(), 0.05f));
}
void RaceSoundManager::endSlowDownAudio() {
  if (audioMusic) audioMusic->setPitch(1);
}

// The listener scales every source, whose own volumes already carry the
// effects and music settings; fading it back to the effects volume would apply
// that setting twice and silence the music at effects 0. So "back in" is 1.
void RaceSoundManager::fadeOutAllSounds() { masterFade(0); }
void RaceSoundManager::fadeInAllSounds() { masterFade(1); }
void RaceSoundManager::gamePaused() { masterFade(0); }
void RaceSoundManager::gameResumed() { masterFade(1); }
void RaceSoundManager::gameRestarted() {
  // A pause fade still running would go on pulling the new run towards silence.
  masterFade_.stop();
  AudioListener::setVolume(1);
}

void RaceSoundManager::masterFade(float target) {
  masterFade_.stop();  // two fades stepping one listener would fight
  // An inactive object cannot run the fade, so the target is set directly.
  if (!gameObject()->activeInHierarchy()) {
    AudioListener::setVolume(target);
    return;
  }
  masterFade_ = startRoutine(masterFadeRoutine(target));
}

engine::Routine RaceSoundManager::masterFadeRoutine(float target) {
  // Starts from the volume actually reached, so a resume halfway through a pause fade turns round
  // without a jump.
  float v = AudioListener::volume();
  if (v < target) {
    while (v < target) {
      AudioListener::setVolume(v);
      // Two units per second of unscaled time: a full fade takes half a second and still advances
      // at time scale 0.
      v += 2 * Time::unscaledDeltaTime();
      co_await engine::NextFrame{};
    }
  } else if (v > target) {
    while (v > target) {
      AudioListener::setVolume(v);
      v -= 2 * Time::unscaledDeltaTime();
      co_await engine::NextFrame{};
    }
  }
  AudioListener::setVolume(target);
}

void RaceSoundManager::sfxVolumeChanged(float v) {
  sfxVolume = v;
  // Pool entries hold their own volume and need the new value pushed to them; the engine and wind
  // sources pick it up in update().
  for (auto& entry : pool) entry.setVolume(v);
}

void RaceSoundManager::musicVolumeChanged(float v) {
  // Stored before anything else because startMusic() and the wind rule both read it.
  musicVolume = v;
  if (audioMusic) {
    audioMusic->setVolume(v);
    if (v <= 0) audioMusic->stop();
    else if (!audioMusic->isPlaying()) startMusic();
  }
  applyWindRule();
}

void RaceSoundManager::applyWindRule() {
  if (!audioWind) return;
  // Wind plays only while the music setting is exactly 0; any other value stops it.
  if (musicVolume == 0.0f) {
    if (!audioWind->isPlaying()) play(audioWind);
  } else {
    audioWind->stop();
  }
}

void RaceSoundManager::update() {
  // Engine loops are capped at half the effects setting: setting 0.8 with level 1 gives 0.4.
  if (audioCarEngine) audioCarEngine->setVolume(sfxVolume * carEngineVolume * 0.5f);
  if (audioCarEngineLoad) audioCarEngineLoad->setVolume(sfxVolume * carEngineLoadVolume * 0.5f);
  if (audioWind) audioWind->setVolume(sfxVolume * carWindVolume);
}

}  // namespace game
