// Plays nothing but keeps every voice's state as a device would: playing ends
// when a clip's length has passed (real time, times the pitch) unless it loops.
// It also records each call per voice, so tests can check what the game played.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    State state = State::Stopped;
    double position = 0;   // seconds into the clip when last started or held
    double startedAt = 0;  // real time of the last start or resume
    std::vector<std::string> calls;  // "play", "stop", "pause", "resume", "volume 0.5", "pitch 1.2", "clip name", "loop on"
  };
  struct OneShot {
    std::string clip;
    float volume, pitch;
  };

  const char* name() const override { return "silent"; }
  bool silent() const override { return true; }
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
  void setMasterVolume(float volume) override { master_ = volume; }
  void setPaused(bool paused) override;

  // The record of a voice; null once destroyed or never made.
  const Voice* voice(VoiceId id) const;
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  float masterVolume() const { return master_; }
  bool paused() const { return paused_; }

 private:
  double now() const;
  double positionOf(const Voice& v) const;
  Voice* find(VoiceId id);
  std::map<VoiceId, Voice> voices_;
  std::vector<OneShot> oneShots_;
  VoiceId next_ = 1;
  float master_ = 1;
  bool paused_ = false;
  double pausedAt_ = 0;
};

}  // namespace engine
