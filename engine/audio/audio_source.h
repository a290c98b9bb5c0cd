// Plays a clip on its object with a volume, pitch and loop flag, plus
// one-shots over it. Works the same on the silent backend.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  // Kept within 0.05..4 (what devices take); a value outside is logged once.
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool playOnAwake = false;

  void play();      // from the start; logged when there is no clip
  void stop();
  void pause();
  void unPause();
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  float time() const;  // seconds into the clip

  // The backend voice (tests read the silent backend's record of it).
  VoiceId voiceId();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioBackend* voice();
  void release();
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false, mute_ = false;
  bool warnedPitch_ = false;
  VoiceId voice_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace engine
