/*
 * Cleans samples once at construction, so playback and toPcm16() can rely on finite values in
 * -1..1 and a positive rate.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
// Clips are made on worker threads too (the interface sounds at boot).
std::atomic<uint64_t> g_nextId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), rate_(sampleRate), id_(g_nextId++) {
  if (rate_ <= 0) {
    log::warn("Audio clip '{}' has a sample rate of {}; using 44100", name_, rate_);
    rate_ = 44100;
  }
  // Clamping alone would let NaN through, so non-finite samples become silence.
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::vector<int16_t> AudioClip::toPcm16() const {
  std::vector<int16_t> out(samples_.size());
  // Scaling by 32767 keeps both ends within 16 bits: -1 gives -32767 and 0.5 gives 16384.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(std::lround(samples_[i] * 32767.0f));
  return out;
}

}  // namespace engine
