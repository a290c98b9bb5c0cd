// Sound through OpenAL Soft: one AL source per voice, a small pool of sources
// for one-shots, one buffer per clip uploaded on first play.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
 public:
  // Null when no device or context can be had; the reason goes to the log at info level.
  static std::unique_ptr<OpenAlAudioBackend> open();
  ~OpenAlAudioBackend() override;

  const char* name() const override { return "openal"; }
  bool silent() const override { return false; }
  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setLoop(VoiceId voice, bool loop) override;
  void play(VoiceId voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  float playbackTime(VoiceId voice) const override;
  void playOneShot(std::shared_ptr<AudioClip> clip, float volume, float pitch) override;
  void setMasterVolume(float volume) override;
  void setPaused(bool paused) override;

 private:
  OpenAlAudioBackend() = default;
  unsigned bufferFor(const AudioClip& clip);
  unsigned sourceOf(VoiceId voice) const;
  void* device_ = nullptr;
  void* context_ = nullptr;
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<AudioClip> clip;
  };
  std::map<VoiceId, Voice> voices_;
  // Clips are made once at start-up, so their buffers stay until the device closes.
  std::map<uint64_t, unsigned> buffers_;
  std::vector<unsigned> oneShotSources_;
  std::vector<unsigned> pausedByListener_;
  VoiceId next_ = 1;
};

}  // namespace engine
