// Builds the game's sounds at start-up, since it ships no recordings: tones
// with envelopes, chords, noise bursts, pitch sweeps and engine tones that loop
// without a click. Mono float PCM at 44.1 kHz.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain a level 0..1. The release ends the clip.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
  // Level at t seconds into a clip of the given length.
  float at(float t, float length) const;
};

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  static std::shared_ptr<AudioClip> tone(const std::string& name, float frequency, float seconds,
                                         Waveform wave = Waveform::Sine, Envelope env = {}, float volume = 0.8f);
  // The notes summed and scaled so the peak stays at volume.
  static std::shared_ptr<AudioClip> chord(const std::string& name, const std::vector<float>& frequencies, float seconds,
                                          Waveform wave = Waveform::Sine, Envelope env = {}, float volume = 0.8f);
  // White noise through a one-pole low-pass; brightness 1 leaves it white, towards 0 it dulls.
  static std::shared_ptr<AudioClip> noise(const std::string& name, float seconds, Envelope env = {}, float volume = 0.8f,
                                          float brightness = 1.0f, uint32_t seed = 1);
  // Frequency glides exponentially from `from` to `to`.
  static std::shared_ptr<AudioClip> sweep(const std::string& name, float from, float to, float seconds,
                                          Waveform wave = Waveform::Sine, Envelope env = {}, float volume = 0.8f);
  // A looping engine note near `frequency`: harmonics, a firing throb and rumble,
  // with a length of whole periods so the end runs into the start seamlessly.
  static std::shared_ptr<AudioClip> engineLoop(const std::string& name, float frequency, float seconds = 1.0f,
                                               float volume = 0.7f, uint32_t seed = 7);

  static float oscillator(Waveform wave, double phase);  // phase in cycles
};

}  // namespace engine
