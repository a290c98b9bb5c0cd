/*
 * Computes sample buffers and wraps each in an AudioClip. The builders share one path:
 * sampleCount() turns seconds into a length, a loop fills the buffer from oscillator() or seeded
 * noise, and make() hands it over. Where waves are summed or noise is filtered, normalise() brings
 * the peak to a known level. Results depend only on the arguments, so the same seed gives the same
 * sound.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

size_t sampleCount(float seconds, const std::string& name) {
  // Written as a negated comparison so that NaN is refused as well. A length of 0.5 s gives 22050
  // samples.
  if (!(seconds > 0.0f) || seconds > 600.0f) {
    log::warn("Sound '{}' asked for {} seconds; made empty", name, seconds);
    return 0;
  }
  return static_cast<size_t>(std::lround(seconds * Synth::kSampleRate));
}

// A xorshift step: it maps 0 to 0 for ever, which is why the callers replace a zero seed.
uint32_t nextRandom(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}
float whiteSample(uint32_t& s) { return static_cast<float>(nextRandom(s)) / 2147483648.0f - 1.0f; }

void normalise(std::vector<float>& v, float peak) {
  float m = 0;
  for (float s : v) m = std::max(m, std::fabs(s));
  // A buffer that is practically silent is left alone, since dividing by its peak would blow up or
  // amplify rounding noise.
  if (m > 1e-9f)
    for (float& s : v) s *= peak / m;
}

std::shared_ptr<AudioClip> make(const std::string& name, std::vector<float> samples) {
  return std::make_shared<AudioClip>(name, std::move(samples), Synth::kSampleRate);
}
}  // namespace

float Envelope::at(float t, float length) const {
  if (t < 0 || t > length) return 0.0f;
  float level;
  // With the default envelope and a 1 s clip, t = 0.0025 gives 0.5 in the attack, t = 0.03 gives
  // 0.9 in the decay, and t = 0.975 gives 0.8 * 0.5 = 0.4 in the release. A stage of zero length
  // is skipped, which also avoids dividing by zero.
  if (attack > 0 && t < attack) level = t / attack;
  else if (decay > 0 && t < attack + decay) level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
  else level = sustain;
  float untilEnd = length - t;
  // Multiplies the level rather than replacing it, so a clip too short to reach its sustain still
  // fades to 0 without a jump.
  if (release > 0 && untilEnd < release) level *= untilEnd / release;
  return level;
}

float Synth::oscillator(Waveform wave, double phase) {
  // Keeps the fractional cycle, also for negative phases: 1.25 becomes 0.25, where the sine is 1,
  // the triangle 0 and the saw -0.5.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw: return static_cast<float>(2 * p - 1);
  }
  return 0.0f;
}

std::shared_ptr<AudioClip> Synth::tone(const std::string& name, float frequency, float seconds, Waveform wave,
                                       Envelope env, float volume) {
  return chord(name, {frequency}, seconds, wave, env, volume);
}

std::shared_ptr<AudioClip> Synth::chord(const std::string& name, const std::vector<float>& frequencies, float seconds,
                                        Waveform wave, Envelope env, float volume) {
  size_t n = sampleCount(seconds, name);
  std::vector<float> out(n, 0.0f);
  for (float f : frequencies)
    for (size_t i = 0; i < n; ++i) out[i] += oscillator(wave, f * static_cast<double>(i) / kSampleRate);
  // Done before the envelope, so a low sustain stays quiet instead of being scaled back up.
  normalise(out, 1.0f);
  for (size_t i = 0; i < n; ++i) out[i] *= volume * env.at(static_cast<float>(i) / kSampleRate, seconds);
  return make(name, std::move(out));
}

std::shared_ptr<AudioClip> Synth::noise(const std::string& name, float seconds, Envelope env, float volume,
                                        float brightness, uint32_t seed) {
  size_t n = sampleCount(seconds, name);
  std::vector<float> out(n);
  uint32_t s = seed ? seed : 1;
  // At 1 the filter output equals the input; the lower bound keeps it from freezing at 0, which
  // would give silence.
  float k = std::clamp(brightness, 0.001f, 1.0f), y = 0;
  for (size_t i = 0; i < n; ++i) out[i] = y += k * (whiteSample(s) - y);
  normalise(out, 1.0f);
  for (size_t i = 0; i < n; ++i) out[i] *= volume * env.at(static_cast<float>(i) / kSampleRate, seconds);
  return make(name, std::move(out));
}

std::shared_ptr<AudioClip> Synth::sweep(const std::string& name, float from, float to, float seconds, Waveform wave,
                                        Envelope env, float volume) {
  size_t n = sampleCount(seconds, name);
  std::vector<float> out(n);
  // Both ends are held at 1 Hz or more, so the ratio below is finite and positive.
  from = std::max(from, 1.0f);
  to = std::max(to, 1.0f);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    out[i] = volume * env.at(static_cast<float>(t), seconds) * oscillator(wave, phase);
    // The phase is summed step by step because the frequency changes with each sample; multiplying
    // the current frequency by t would bend the glide. From 200 to 800 Hz, the halfway point is
    // 200 * 4^0.5 = 400 Hz.
    phase += from * std::pow(static_cast<double>(to) / from, t / seconds) / kSampleRate;
  }
  return make(name, std::move(out));
}

std::shared_ptr<AudioClip> Synth::engineLoop(const std::string& name, float frequency, float seconds, float volume,
                                             uint32_t seed) {
  size_t n = sampleCount(seconds, name);
  if (n == 0 || !(frequency > 0.0f)) return make(name, {});
  // Whole periods: an even number of cycles, so the half-rate throb closes too.
  double cycles = std::max(2.0, 2.0 * std::round(frequency * static_cast<double>(n) / kSampleRate / 2.0));
  // The pitch is moved to fit the length: 55 Hz over 1 s rounds to 56 cycles, so f is 56 Hz and
  // the throb makes 28 whole periods.
  double f = cycles * kSampleRate / static_cast<double>(n);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    double p = f * static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += std::sin(kTwoPi * h * p) / h;
    double throb = 0.75 + 0.25 * std::sin(kTwoPi * p * 0.5);
    out[i] = static_cast<float>(v * throb);
  }
  // Rumble: low-passed noise filtered around the loop twice, so its state at the
  // end meets its state at the start.
  std::vector<float> noise(n);
  uint32_t s = seed ? seed : 7;
  for (float& x : noise) x = whiteSample(s);
  float y = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i) {
      y += 0.05f * (noise[i] - y);
      // The first pass only settles the filter; the second starts from the state left by the last
      // sample, which is what the loop point needs.
      if (pass == 1) out[i] += 0.8f * y;
    }
  // No envelope is applied here, since a fade at either end would be heard on each repeat.
  normalise(out, volume);
  return make(name, std::move(out));
}

}  // namespace engine
