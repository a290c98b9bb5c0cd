// Mono PCM samples in -1..1 at a sample rate: what sources play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A rate of zero or less is logged and replaced by 44.1 kHz; samples are clamped to -1..1.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = 44100);

  const std::string& name() const { return name_; }
  int sampleRate() const { return rate_; }
  int channels() const { return 1; }
  size_t sampleCount() const { return samples_.size(); }
  float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
  const std::vector<float>& samples() const { return samples_; }
  std::vector<int16_t> toPcm16() const;
  // Unique per clip for the life of the process (device buffers are keyed by it).
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int rate_;
  uint64_t id_;
};

}  // namespace engine
