// What the engine needs of a sound output: voices (one per source) that play a
// clip with a volume, pitch and loop flag, fire-and-forget one-shots, and a master volume.
#pragma once

#include <memory>

namespace engine {

class AudioClip;

using VoiceId = int;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual bool silent() const = 0;

  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  virtual void setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  virtual void setLoop(VoiceId voice, bool loop) = 0;
  virtual void play(VoiceId voice) = 0;    // from the start
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;  // after pause
  virtual void stop(VoiceId voice) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual float playbackTime(VoiceId voice) const = 0;  // seconds into the clip

  virtual void playOneShot(std::shared_ptr<AudioClip> clip, float volume, float pitch) = 0;
  virtual void setMasterVolume(float volume) = 0;
  // Holds every voice where it is (the game lost focus) or lets them go on.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace engine
