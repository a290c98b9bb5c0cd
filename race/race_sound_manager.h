// The race scene's audio: the pooled race effects, the player's two engine
// loops (off-throttle and on-load) with nitro, brake and wind, the race music,
// and the master volume through pause, resume and restart.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/sound_bank_entry.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class RaceSoundManager : public engine::Component {
 public:
  static RaceSoundManager* instance();

  float sfxVolume = 0;
  float musicVolume = 0;
  float carEngineVolume = 0;
  float carEngineLoadVolume = 0;
  float carEnginePitch = 0;
  float carWindVolume = 0;  // written by the bike every frame

  engine::AudioSource* audioCarEngine = nullptr;
  engine::AudioSource* audioCarEngineLoad = nullptr;
  engine::AudioSource* audioCarNitroStart = nullptr;
  engine::AudioSource* audioCarNitroLoop = nullptr;
  engine::AudioSource* audioCarNitroEnd = nullptr;
  engine::AudioSource* audioCarBrake = nullptr;
  engine::AudioSource* audioWind = nullptr;
  engine::AudioSource* audioMusic = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> musicSounds;
  std::vector<SoundBankEntry> pool;  // not resized after the first start
  engine::RoutineHandle audioCarBrakeEnumerator;
  SoundPoolLookup audioList;  // id -> index into pool

  // False (logged) when the id has no entry or the entry dropped the play.
  bool playFromPool(SoundEffectId id);
  void setCarEngineSound(const std::string& id, engine::Transform* carTransform);
  void startCarEngineSound();
  void fadeInCarEngineVolume();
  void setCarEngineSoundPitch(float rpm, int shift, bool load);
  void fadeOutCarEngineVolume();
  void stopCarEngineSound();
  void startNitroSound();
  void stopNitroSound();
  void startBrakeSound();
  void endBrakeSound();
  void startMusic();
  void fadeInMusicVolume();
  void fadeOutMusicVolume();
  void stopMusic();
  void resumeMusic();
  void slowDownAudio();
  void endSlowDownAudio();
  void setWindSoundVolume(float v) { carWindVolume = v; }
  void fadeOutAllSounds();
  void fadeInAllSounds();
  void gamePaused();
  void gameResumed();
  void gameRestarted();
  void sfxVolumeChanged(float v);
  void musicVolumeChanged(float v);

  bool firstStartDone() const { return firstStartDone_; }

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void firstStart();
  void applyWindRule();
  void masterFade(float target);
  engine::Routine masterFadeRoutine(float target);
  engine::Routine volumeRamp(engine::AudioSource* source, float from, float to, float duration);
  engine::Routine brakeFade();

  engine::SubscriptionSet subscriptions_;
  engine::RoutineHandle masterFade_;
  engine::RoutineHandle musicRamp_;
  bool firstStartDone_ = false;
  static inline RaceSoundManager* instance_ = nullptr;
};

}  // namespace game
