/*
 * Measures generated sounds by their samples instead of comparing them with stored audio. Pitch is
 * found by counting zero crossings in a window, loudness by the largest sample, and the presence
 * of one frequency by a DFT bin. The tests apply these measures to tones, chords, sweeps, noise
 * and engine loops, and finish with bad lengths and bad samples.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

using namespace engine;

namespace {
// Upward zero crossings in [from, to) seconds, per second.
float pitchOf(const AudioClip& c, float from, float to) {
  // The count is whole, so a window of 0.1 s resolves 10 Hz and one of 0.6 s about 1.7 Hz.
  // Tolerances in the tests have to be wider than that.
  const auto& s = c.samples();
  auto a = static_cast<size_t>(from * c.sampleRate()), b = std::min(s.size(), static_cast<size_t>(to * c.sampleRate()));
  int crossings = 0;
  // Starting at a + 1 gives the first sample compared a predecessor, and b is capped at the clip's
  // end.
  for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return static_cast<float>(crossings) / (to - from);
}
// Strength of one frequency over the whole clip (a single DFT bin).
float strengthAt(const AudioClip& c, float hz) {
  double re = 0, im = 0;
  for (size_t i = 0; i < c.samples().size(); ++i) {
    double a = 2 * M_PI * hz * static_cast<double>(i) / c.sampleRate();
    re += c.samples()[i] * std::cos(a);
    im += c.samples()[i] * std::sin(a);
  }
  // Dividing by the sample count makes the result independent of length; a steady sine of
  // amplitude 0.5 gives about 0.25 at its own frequency.
  return static_cast<float>(std::sqrt(re * re + im * im) / c.samples().size());
}
float peak(const AudioClip& c) {
  float m = 0;
  for (float s : c.samples()) m = std::max(m, std::fabs(s));
  return m;
}
}  // namespace

TEST(SynthTest, ToneHasItsPitchLengthAndEnvelope) {
  // Attack and release take 0.1 s each with full level between, so the pitch window from 0.2 to
  // 0.8 lies in the steady part.
  Envelope env{0.1f, 0.0f, 1.0f, 0.1f};
  auto clip = Synth::tone("a4", 440, 1.0f, Waveform::Sine, env, 0.5f);
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_EQ(clip->sampleCount(), 44100u);
  EXPECT_NEAR(pitchOf(*clip, 0.2f, 0.8f), 440.0f, 3.0f);
  EXPECT_NEAR(peak(*clip), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(env.at(0.05f, 1.0f), 0.5f) << "half way up the attack";
  EXPECT_FLOAT_EQ(env.at(0.95f, 1.0f), 0.5f) << "half way down the release";
  EXPECT_NEAR(clip->samples().back(), 0.0f, 1e-3f) << "ends without a click";
}

TEST(SynthTest, ChordStaysWithinItsVolumeAndSweepGlides) {
  auto chord = Synth::chord("major", {261.63f, 329.63f, 392.0f}, 0.5f, Waveform::Triangle, {}, 0.8f);
  // Three notes sound together, yet the volume bounds their sum and not each note; the small
  // margin is for rounding.
  EXPECT_LE(peak(*chord), 0.8f + 1e-4f);
  EXPECT_GT(peak(*chord), 0.5f);
  auto sweep = Synth::sweep("rise", 200, 800, 1.0f, Waveform::Sine, {0, 0, 1, 0});
  float low = pitchOf(*sweep, 0.0f, 0.1f), high = pitchOf(*sweep, 0.9f, 1.0f);
  // The glide is exponential: frequency is 200 * 4^t. The middle of the first window, t = 0.05,
  // gives about 214 Hz, and that of the last, t = 0.95, about 746 Hz.
  EXPECT_NEAR(low, 200 * std::pow(4.0f, 0.05f), 15.0f);
  EXPECT_NEAR(high, 200 * std::pow(4.0f, 0.95f), 30.0f);
}

TEST(SynthTest, NoiseIsRepeatableAndDullerWhenDarkened) {
  // The last argument is the seed; equal seeds must give identical samples.
  auto a = Synth::noise("hiss", 0.2f, {}, 0.6f, 1.0f, 42), b = Synth::noise("hiss", 0.2f, {}, 0.6f, 1.0f, 42);
  EXPECT_EQ(a->samples(), b->samples());
  EXPECT_LE(peak(*a), 0.6f + 1e-4f);
  auto dark = Synth::noise("rumble", 0.2f, {}, 0.6f, 0.05f, 42);
  // Noise has no pitch, but duller noise crosses zero less often, so the same count serves as a
  // measure of brightness.
  EXPECT_LT(pitchOf(*dark, 0.05f, 0.15f), pitchOf(*a, 0.05f, 0.15f) / 3);
}

TEST(SynthTest, EngineLoopRunsFromItsEndIntoItsStartWithoutAJump) {
  for (float hz : {37.0f, 55.5f, 91.0f}) {
    auto clip = Synth::engineLoop("engine", hz, 0.73f);
    const auto& s = clip->samples();
    ASSERT_GT(s.size(), 100u);
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // When the clip loops, the last sample is followed by the first. That step may be no larger
    // than the largest one inside the clip, or it would be heard as a click.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << hz << " Hz";
    // Whole periods may move the pitch by up to a cycle per loop.
    float fundamental = 0, spread = 1.5f / clip->length();
    for (float f = hz - spread; f <= hz + spread; f += 0.1f) fundamental = std::max(fundamental, strengthAt(*clip, f));
    // One and a half times the pitch lies between its harmonics, where little strength is
    // expected.
    EXPECT_GT(fundamental, 4 * strengthAt(*clip, hz * 1.5f)) << "sounds near the asked pitch";
  }
}

TEST(SynthTest, BadLengthsGiveEmptyClipsWithALogLine) {
  log::Capture capture;
  EXPECT_EQ(Synth::tone("none", 440, 0.0f)->sampleCount(), 0u);
  EXPECT_EQ(Synth::engineLoop("nan", 50, std::nanf(""))->sampleCount(), 0u);
  EXPECT_EQ(capture.count("made empty"), 2);
  // Samples are clamped to -1 to 1, NaN becomes 0, and a sample rate of 0 is replaced by 44100.
  AudioClip odd("odd", {2.0f, -3.0f, std::nanf("")}, 0);
  EXPECT_EQ(odd.sampleRate(), 44100);
  EXPECT_EQ(odd.samples(), (std::vector<float>{1.0f, -1.0f, 0.0f}));
}
