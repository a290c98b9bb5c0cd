/*
 * Synthesises the interface sounds and music loops in memory and puts them in the resources under
 * fixed paths. build mixes the clips of one sound id and music mixes a chord loop; buildAll
 * collects both as path and clip pairs. prepareInterfaceSounds runs buildAll on a worker and keeps
 * its future in g_building until interfaceSoundsPending or registerInterfaceSounds takes the clips
 * and registers them on the calling thread. g_building has no lock, so the functions that use it
 * must be called from one thread. defaultInterfacePool registers first, then looks the clips up by
 * path.
 */
#include "core/interface_sounds.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/sound_synthesis.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace game {

using namespace synthesis;

namespace {

// A mixing buffer: notes, noise and glides laid at times, then scaled to a peak.
// Music buffers wrap what runs past their end round to the start, so they loop without a gap.
class Mix {
 public:
  // The floor of 0.001 s guards against a zero or negative length, which would give a bad buffer
  // size and leave put nothing to wrap around.
  explicit Mix(double seconds, bool wrap = false)
      : s_(static_cast<size_t>(std::max(0.001, seconds) * kRate), 0.0f), wrap_(wrap) {}

  void note(double at, float freq, float seconds, Waveform wave, Envelope env, float gain) {
    // With equal ends the ratio inside glide is 1, so its power stays 1 and the pitch holds still.
    glide(at, freq, freq, seconds, wave, env, gain);
  }
  // Frequency moves exponentially from `from` to `to`.
  void glide(double at, float from, float to, float seconds, Waveform wave, Envelope env, float gain) {
    // Both ends must be above zero, because the pitch follows the ratio to / from: 480 to 1050 Hz
    // passes about 710 Hz halfway, not 765. Exactly n samples are laid, so nothing sounds after
    // `seconds`, whatever the envelope.
    const size_t n = static_cast<size_t>(seconds * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const double f = from * std::pow(static_cast<double>(to) / from, static_cast<double>(i) / std::max<size_t>(1, n));
      // Summing each sample's share of a cycle keeps the wave continuous while f changes. Taking
      // the phase as f times t would bend a glide further than its end pitch.
      phase += f / kRate;
      put(at, i, static_cast<float>(Synth::oscillator(wave, phase)) * env.at(t, seconds) * gain);
    }
  }
  // White noise through a one-pole low-pass (brightness 1 leaves it white).
  void noise(double at, float seconds, Envelope env, float gain, float brightness, uint32_t seed) {
    const size_t n = static_cast<size_t>(seconds * kRate);
    float low = 0;
    for (size_t i = 0; i < n; ++i) {
      // low moves towards each new random value by the share `brightness`, so small values smooth
      // the noise into a dull rumble. The lower limit of 0.01 keeps it moving; at 0 it would stay
      // silent.
      low += (whiteNoise(seed) - low) * std::clamp(brightness, 0.01f, 1.0f);
      put(at, i, low * env.at(static_cast<float>(i) / kRate, seconds) * gain);
    }
  }
  // Scales every sample by fn(seconds) (tremolo, swells).
  template <typename F>
  void shape(F fn) {
    // Works on the whole buffer as it stands, so call it after everything it should affect has
    // been laid and before clip.
    for (size_t i = 0; i < s_.size(); ++i) s_[i] *= fn(static_cast<double>(i) / kRate);
  }
  // Hands the buffer over, so this must be the last call on a Mix. As the result is scaled to
  // `peak`, the gains used before only set the balance between layers.
  std::shared_ptr<AudioClip> clip(const std::string& name, float peak) { return clipAtPeak(name, std::move(s_), peak); }

 private:
  void put(double at, size_t i, float v) {
    // `at` must not be negative, since it is turned into an unsigned index.
    size_t k = static_cast<size_t>(at * kRate) + i;
    if (k >= s_.size()) {
      if (!wrap_) return;
      // In the 10 s menu loop the last lead note starts at 9.69 s and lasts 0.56 s, so its final
      // 0.25 s is added to the start of the buffer.
      k %= s_.size();
    }
    s_[k] += v;
  }
  std::vector<float> s_;
  bool wrap_;
};

// Short, percussive envelopes.
constexpr Envelope kTick{0.001f, 0.01f, 0.25f, 0.015f};
constexpr Envelope kPluck{0.003f, 0.06f, 0.45f, 0.08f};
constexpr Envelope kBell{0.002f, 0.12f, 0.35f, 0.35f};
constexpr Envelope kHeld{0.01f, 0.08f, 0.8f, 0.25f};

// Note 69 is 440 Hz and 12 steps double the frequency: 72 gives about 523 Hz, 57 gives 220 Hz.
float midi(int n) { return 440.0f * std::pow(2.0f, static_cast<float>(n - 69) / 12.0f); }

// Changes plain ASCII letters only, so the resource names built from it do not vary with the
// locale.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Variants per id; the rest have one clip.
int variantsOf(SoundEffectId id) {
  // These counts also decide the paths: raising an id from one clip to two replaces its plain name
  // with names ending in "_1" and "_2". No id may have zero, because registered takes the first
  // path of one.
  switch (id) {
    case SoundEffectId::COIN_COUNTING: return 3;
    case SoundEffectId::UI_MINIGAMETICK:
    case SoundEffectId::NEAR_PASS:
    case SoundEffectId::HIT: return 2;
    default: return 1;
  }
}

// The suffix counts from 1 while `variant` counts from 0, so variant 0 of a three-clip id ends in
// "_1".
std::string clipName(SoundEffectId id, int variant) {
  std::string n = lower(enumName(id));
  return variantsOf(id) > 1 ? n + "_" + std::to_string(variant + 1) : n;
}

// Two notes 12 ms apart; `pitch` multiplies both, so the interval between them stays the same in
// every variant.
void coinTing(Mix& m, double at, float pitch, float gain) {
  m.note(at, 1976 * pitch, 0.09f, Waveform::Square, kTick, gain * 0.5f);
  m.note(at + 0.012, 2637 * pitch, 0.12f, Waveform::Sine, kBell, gain);
}

void horn(Mix& m, float f, float seconds, Waveform wave) {
  const Envelope env{0.01f, 0.04f, 0.9f, 0.05f};
  m.note(0, f, seconds, wave, env, 0.5f);
  m.note(0, f * 1.26f, seconds, wave, env, 0.5f);  // a major third: the two-tone car horn
}

// Rising notes, each overlapping the next, the last one held.
void arpeggio(Mix& m, double at, const std::vector<int>& notes, double gap, float last, Waveform wave, float gain) {
  // A note lasts 1.6 gaps, so with a gap of 0.09 s it sounds for 0.144 s and covers the start of
  // the next. The buffer must hold at + gap * (count - 1) + last: the medium win needs 0.27 + 0.4
  // = 0.67 s of its 0.8 s.
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool end = i + 1 == notes.size();
    m.note(at + gap * static_cast<double>(i), midi(notes[i]), end ? last : static_cast<float>(gap * 1.6),
           wave, end ? kHeld : kPluck, gain);
  }
}

void whoosh(Mix& m, float seconds, float from, float to, uint32_t seed) {
  // Swells in and out like something rushing past.
  const Envelope swell{seconds * 0.45f, 0.0f, 1.0f, seconds * 0.5f};
  // The noise and the glide share one envelope whose times scale with `seconds`, so the short near
  // pass and the longer pass-by swell in the same shape.
  m.noise(0, seconds, swell, 0.8f, 0.18f, seed);
  m.glide(0, from, to, seconds, Waveform::Triangle, swell, 0.25f);
}

std::shared_ptr<AudioClip> build(SoundEffectId id, int v, const std::string& name) {
  using S = SoundEffectId;
  // Each variant is 6% of the base pitch higher than the one before: variant 2 of the coin gets
  // 1.12. Cases with a single clip get 1 and ignore it.
  const float pitch = 1.0f + 0.06f * static_cast<float>(v);
  switch (id) {
    case S::SMALL_HORN: { Mix m(0.32); horn(m, 440, 0.32f, Waveform::Square); return m.clip(name, 0.6f); }
    case S::MEDIUM_HORN: { Mix m(0.45); horn(m, 330, 0.45f, Waveform::Square); return m.clip(name, 0.65f); }
    case S::BIG_HORN: {
      Mix m(0.8);
      horn(m, 165, 0.8f, Waveform::Saw);
      m.note(0, 82.5f, 0.8f, Waveform::Sine, {0.02f, 0.05f, 0.9f, 0.08f}, 0.4f);
      return m.clip(name, 0.7f);
    }
    case S::HIT: {
      Mix m(0.25);
      m.glide(0, 170 * pitch, 55, 0.2f, Waveform::Sine, {0.001f, 0.05f, 0.5f, 0.12f}, 1.0f);
      // The seed differs by variant, so the two hits differ in their noise as well as in pitch.
      m.noise(0, 0.09f, {0.001f, 0.02f, 0.4f, 0.05f}, 0.6f, 0.35f, 11 + static_cast<uint32_t>(v));
      return m.clip(name, 0.8f);
    }
    case S::CRASH: {
      Mix m(1.3);
      m.noise(0, 1.2f, {0.002f, 0.25f, 0.35f, 0.7f}, 1.0f, 0.65f, 21);
      m.glide(0, 220, 45, 0.5f, Waveform::Square, {0.002f, 0.1f, 0.5f, 0.3f}, 0.5f);
      // Metal: inharmonic partials struck twice, then glass tinkling down.
      for (double at : {0.0, 0.17})
        for (float f : {523.0f, 1187.0f, 1873.0f, 2459.0f}) m.note(at, f, 0.45f, Waveform::Sine, kBell, 0.18f);
      uint32_t seed = 99;
      for (int i = 0; i < 9; ++i) {
        // Unsigned overflow wraps by definition, and the fixed start makes every build give the
        // same nine pitches, each from 3000 to 5499 Hz.
        seed = seed * 1664525u + 1013904223u;
        const float f = 3000.0f + static_cast<float>(seed % 2500);
        m.note(0.22 + 0.07 * i, f, 0.08f, Waveform::Sine, kTick, 0.15f);
      }
      return m.clip(name, 0.9f);
    }
    case S::COIN_COUNTING: { Mix m(0.16); coinTing(m, 0, pitch, 1); return m.clip(name, 0.5f); }
    case S::COIN_COUNTING_LONG: {
      Mix m(1.3);
      // The pitch cycles through 1, 1.04 and 1.08. The last ting starts at 1.05 s and ends by 1.19
      // s, inside the 1.3 s buffer.
      for (int i = 0; i < 16; ++i) coinTing(m, 0.07 * i, 1.0f + 0.04f * static_cast<float>(i % 3), 1);
      return m.clip(name, 0.5f);
    }
    case S::UI_POPUP: {
      Mix m(0.22);
      m.glide(0, 480, 1050, 0.12f, Waveform::Sine, {0.005f, 0.03f, 0.8f, 0.04f}, 1);
      // Starts 20 ms before the glide ends and on the glide's final pitch, so the two join without
      // a gap.
      m.note(0.1, 1050, 0.1f, Waveform::Triangle, kPluck, 0.6f);
      return m.clip(name, 0.6f);
    }
    case S::UI_PURCHASE: {
      // "Ka-ching": the drawer's rattle, then the bell.
      Mix m(0.8);
      m.noise(0, 0.04f, kTick, 0.7f, 0.9f, 7);
      m.noise(0.03, 0.03f, kTick, 0.5f, 0.7f, 8);
      for (float f : {1319.0f, 1976.0f, 2637.0f}) m.note(0.07, f, 0.7f, Waveform::Sine, kBell, 0.4f);
      return m.clip(name, 0.7f);
    }
    case S::UI_SPRAY: {
      Mix m(0.75);
      m.noise(0, 0.75f, {0.03f, 0.05f, 0.9f, 0.15f}, 1, 1.0f, 31);
      // Nine swings a second between 0.7 and 1.0 of the level.
      m.shape([](double t) { return static_cast<float>(0.85 + 0.15 * std::sin(t * 2 * 3.14159 * 9)); });
      return m.clip(name, 0.45f);
    }
    case S::UI_WRENCH: {
      // A ratchet: quick even clicks.
      Mix m(0.45);
      for (int i = 0; i < 7; ++i) {
        m.noise(0.055 * i, 0.014f, kTick, 0.8f, 0.8f, 40 + static_cast<uint32_t>(i));
        m.note(0.055 * i, 3200, 0.012f, Waveform::Square, kTick, 0.3f);
      }
      return m.clip(name, 0.6f);
    }
    case S::UI_STICKER: {
      Mix m(0.16);
      m.glide(0, 2500, 400, 0.1f, Waveform::Triangle, {0.002f, 0.03f, 0.6f, 0.05f}, 1);
      m.noise(0.08, 0.05f, kTick, 0.7f, 0.5f, 51);
      return m.clip(name, 0.55f);
    }
    case S::UI_SMALL_WIN: { Mix m(0.6); arpeggio(m, 0, {72, 76, 79}, 0.09, 0.3f, Waveform::Triangle, 0.6f); return m.clip(name, 0.6f); }
    case S::UI_MEDIUM_WIN: { Mix m(0.8); arpeggio(m, 0, {72, 76, 79, 84}, 0.09, 0.4f, Waveform::Triangle, 0.6f); return m.clip(name, 0.65f); }
    case S::UI_BIG_WIN:
    case S::UI_CAR_WIN:
    case S::UI_TIRE_WIN: {
      Mix m(1.5);
      // Fanfare: a pickup triplet, then the full chord held.
      arpeggio(m, 0, {67, 72, 76}, 0.1, 0.2f, Waveform::Saw, 0.3f);
      // The chord enters at 0.3 s, while the last note of the pickup still sounds until 0.4 s. The
      // next line doubles it an octave higher.
      for (int n : {72, 76, 79, 84}) m.note(0.3, midi(n), 1.1f, Waveform::Saw, kHeld, 0.22f);
      for (int n : {72, 76, 79, 84}) m.note(0.3, midi(n) * 2, 1.1f, Waveform::Triangle, kHeld, 0.12f);
      // The three wins share the fanfare; the car win adds a rising growl under it and the tyre
      // win a high falling squeal.
      if (id == S::UI_CAR_WIN) m.glide(0, 70, 260, 1.0f, Waveform::Saw, {0.05f, 0.1f, 0.8f, 0.3f}, 0.35f);
      if (id == S::UI_TIRE_WIN) m.glide(0.3, 2900, 2500, 0.6f, Waveform::Triangle, {0.02f, 0.05f, 0.8f, 0.2f}, 0.25f);
      return m.clip(name, 0.75f);
    }
    case S::UI_TICKET_SMALL:
    case S::UI_TICKET_BIG: {
      Mix m(0.7);
      m.noise(0, 0.025f, kTick, 0.6f, 0.6f, 61);  // the paper
      const bool big = id == S::UI_TICKET_BIG;
      arpeggio(m, 0.03, big ? std::vector<int>{88, 91, 95, 100} : std::vector<int>{88, 91}, 0.07, 0.25f,
               Waveform::Square, 0.3f);
      return m.clip(name, 0.5f);
    }
    case S::UI_MINIGAMETICK: {
      Mix m(0.06);
      // Dividing makes the second variant lower, about 1321 Hz against 1400.
      m.note(0, 1400 / pitch, 0.05f, Waveform::Sine, {0.001f, 0.015f, 0.15f, 0.03f}, 1);
      m.noise(0, 0.006f, kTick, 0.4f, 0.9f, 71 + static_cast<uint32_t>(v));
      return m.clip(name, 0.6f);
    }
    case S::UI_HIGHSCORE: {
      Mix m(0.9);
      arpeggio(m, 0, {72, 76, 79, 84, 88}, 0.07, 0.45f, Waveform::Square, 0.3f);
      // Plays notes 96, 99 and 102 twice over, on top of the held last note of the arpeggio.
      for (int i = 0; i < 6; ++i) m.note(0.35 + 0.06 * i, midi(96 + (i % 3) * 3), 0.06f, Waveform::Sine, kTick, 0.2f);
      return m.clip(name, 0.6f);
    }
    case S::UI_CLOCK: {
      // The two ticks sit half a second apart in a one-second clip, so playing it end to end keeps
      // an even beat.
      Mix m(1.0);
      m.note(0, 1000, 0.025f, Waveform::Sine, kTick, 1);
      m.noise(0, 0.006f, kTick, 0.3f, 0.9f, 81);
      m.note(0.5, 760, 0.025f, Waveform::Sine, kTick, 1);
      m.noise(0.5, 0.006f, kTick, 0.3f, 0.9f, 82);
      return m.clip(name, 0.55f);
    }
    case S::UI_CLICK: {
      Mix m(0.03);
      m.note(0, 2400, 0.025f, Waveform::Sine, kTick, 1);
      m.noise(0, 0.008f, kTick, 0.5f, 1.0f, 91);
      return m.clip(name, 0.55f);
    }
    case S::UI_BACK: {
      Mix m(0.1);
      m.glide(0, 900, 450, 0.09f, Waveform::Triangle, {0.002f, 0.03f, 0.5f, 0.04f}, 1);
      m.noise(0, 0.006f, kTick, 0.4f, 1.0f, 92);
      return m.clip(name, 0.5f);
    }
    case S::AUDIENCE_WIN: {
      // A crowd: many dull voices swelling together, with scattered claps.
      Mix m(2.4);
      // Brightness rises from 0.06 to 0.20 over the eight layers and each has its own seed; equal
      // seeds would give related noise that adds up to one voice rather than a crowd.
      for (uint32_t k = 0; k < 8; ++k) m.noise(0, 2.4f, {0.3f, 0.2f, 0.85f, 0.9f}, 0.35f, 0.06f + 0.02f * k, 100 + k);
      for (int k = 0; k < 5; ++k) m.glide(0.1 * k, 320 + 45.0f * k, 420 + 50.0f * k, 1.8f, Waveform::Saw, {0.3f, 0.2f, 0.6f, 0.8f}, 0.03f);
      uint32_t seed = 7;
      for (int i = 0; i < 70; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Claps start between 0.1 and 2.099 s, early enough for their 18 ms to fit into the 2.4 s
        // buffer.
        const double at = 0.1 + (seed % 2000) / 1000.0;
        m.noise(at, 0.018f, kTick, 0.5f, 0.85f, seed);
      }
      // Runs last, so the voices and claps rise and fall together between 0.6 and 1.0 of the
      // level.
      m.shape([](double t) { return static_cast<float>(0.8 + 0.2 * std::sin(t * 2 * 3.14159 * 1.3)); });
      return m.clip(name, 0.7f);
    }
    case S::AUDIENCE_LOSE: {
      // "Aww": voices falling together.
      Mix m(1.5);
      // Start and end pitches spread by slightly different steps, from 360 to 230 Hz for the first
      // voice and from about 383 to 243 Hz for the last, so the voices never fall in unison.
      for (int k = 0; k < 6; ++k)
        m.glide(0, 360 * (1 + 0.013f * k), 230 * (1 + 0.011f * k), 1.4f, Waveform::Saw, {0.15f, 0.2f, 0.7f, 0.6f}, 0.12f);
      m.noise(0, 1.4f, {0.15f, 0.2f, 0.6f, 0.6f}, 0.3f, 0.05f, 131);
      return m.clip(name, 0.55f);
    }
    case S::UI_PASSBY: { Mix m(0.9); whoosh(m, 0.9f, 520, 170, 141); return m.clip(name, 0.7f); }
    case S::NEAR_PASS: { Mix m(0.45); whoosh(m, 0.45f, 700 * pitch, 240, 151 + static_cast<uint32_t>(v)); return m.clip(name, 0.6f); }
  }
  // An id without a case above ends here with a short clip that has nothing laid in it.
  Mix m(0.05);
  return m.clip(name, 0);
}

// A chord progression over bars: bass on the beats, an arpeggio on the eighths
// and soft hats, in whole bars so the loop closes on itself.
std::shared_ptr<AudioClip> music(const std::string& name, float bpm, const std::vector<std::vector<int>>& chords,
                                 Waveform lead, float leadGain, bool bouncy) {
  // Seconds per beat: 96 bpm gives 0.625 s, so four chords of four beats make a 10 s loop. `bpm`
  // must be above zero and every chord needs at least one note, as c[0] and the modulo below rely
  // on it.
  const double beat = 60.0 / bpm;
  Mix m(beat * 4 * static_cast<double>(chords.size()), true);
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const auto& c = chords[bar];
    const double t0 = beat * 4 * static_cast<double>(bar);
    for (int b = 0; b < 4; ++b) {
      const double tb = t0 + beat * b;
      // The bass is the chord's first note two octaves down: 69 becomes 45, or 110 Hz.
      m.note(tb, midi(c[0] - 24), static_cast<float>(beat * 0.9), Waveform::Sine, {0.005f, 0.1f, 0.7f, 0.1f}, 0.5f);
      // The hat falls between the beats. Its seed counts on through the bars, so no two hats start
      // from the same one.
      m.noise(tb + beat / 2, 0.03f, kTick, 0.08f, 0.9f, static_cast<uint32_t>(1000 + bar * 4 + b));
      // b counts from 0, so these hits land on the second and fourth beats.
      if (bouncy && b % 2 == 1) m.noise(tb, 0.09f, {0.001f, 0.03f, 0.3f, 0.05f}, 0.2f, 0.5f, 7 + static_cast<uint32_t>(b));
    }
    for (int e = 0; e < 8; ++e) {
      // The chord's notes repeat in turn and the second half of the bar is an octave up: {69, 72,
      // 76} plays 69, 72, 76, 69, 84, 88, 81, 84.
      const int n = c[static_cast<size_t>(e) % c.size()] + (e >= 4 ? 12 : 0);
      m.note(t0 + beat / 2 * e, midi(n), static_cast<float>(beat * (bouncy ? 0.35 : 0.9)), lead, kPluck, leadGain);
    }
    for (int n : c) m.note(t0, midi(n), static_cast<float>(beat * 4), Waveform::Triangle, {0.2f, 0.3f, 0.6f, 0.5f}, 0.07f);
  }
  return m.clip(name, 0.6f);
}

void add(const std::string& path, std::shared_ptr<AudioClip> c) { Resources::add<AudioClip>(path, std::move(c)); }

}  // namespace

// The position in the list is the variant number, which buildAll relies on to pair each path with
// its clip.
std::vector<std::string> interfaceSoundPaths(SoundEffectId id) {
  std::vector<std::string> out;
  for (int v = 0; v < variantsOf(id); ++v) out.push_back("Sounds/Interface/" + clipName(id, v));
  return out;
}

namespace {

using BuiltClips = std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>>;

// Every clip, built without touching the resources: safe on a worker thread.
BuiltClips buildAll() {
  BuiltClips out;
  // Turns every index below the count into an id, so the enumerators must run from 0 without gaps.
  for (int i = 0; i < enumCount<SoundEffectId>(); ++i) {
    const auto id = static_cast<SoundEffectId>(i);
    const auto paths = interfaceSoundPaths(id);
    for (int v = 0; v < static_cast<int>(paths.size()); ++v)
      out.emplace_back(paths[static_cast<size_t>(v)], build(id, v, clipName(id, v)));
  }
  // Menu: Am F C G, calm; case reel: C G Am F, quick and bouncy.
  out.emplace_back(kMenuMusicPath, music("menu", 96, {{69, 72, 76}, {65, 69, 72}, {72, 76, 79}, {67, 71, 74}},
                                         Waveform::Triangle, 0.3f, false));
  out.emplace_back(kMiniGameMusicPath, music("minigame", 150, {{72, 76, 79}, {67, 71, 74}, {69, 72, 76}, {65, 69, 72}},
                                             Waveform::Square, 0.16f, true));
  // Intro: Dm Bb C Am, driving.
  out.emplace_back(kIntroMusicPath, music("intro", 132, {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 60, 64}},
                                          Waveform::Saw, 0.12f, true));
  return out;
}

// The worker's clips while it builds them; at most one a process.
std::future<BuiltClips> g_building;
// Waits for the worker before letting go of its future, so no build is still running once this
// callback returns.
const bool g_registered = engine::ProcessState::add("InterfaceSounds", [] {
  if (g_building.valid()) g_building.wait();
  g_building = {};
});

// Tests one clip only, so it speaks for the whole set just as long as registerAll adds all clips
// in one go.
bool registered() { return Resources::get<AudioClip>(interfaceSoundPaths(SoundEffectId::UI_CLICK).front()) != nullptr; }

void registerAll(BuiltClips clips) {
  for (auto& [path, clip] : clips) add(path, std::move(clip));
  engine::log::info("Interface sounds registered");
}

}  // namespace

void prepareInterfaceSounds() {
  (void)g_registered;
  // A valid future means that a worker is building or that its clips still wait to be collected.
  // Assigning over it would block until that worker had finished.
  if (g_building.valid() || registered()) return;
  // The async policy matters: a deferred task would never report ready to interfaceSoundsPending,
  // which would then answer true for good.
  g_building = std::async(std::launch::async, buildAll);
}

bool interfaceSoundsPending() {
  // False also when no build was ever started, so this answer alone does not mean that the clips
  // are registered.
  if (!g_building.valid()) return false;
  // A zero wait only polls. Until a call finds the worker ready, or registerInterfaceSounds is
  // called, the finished clips stay in the future and cannot be found by path.
  if (g_building.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  if (registered()) g_building = {};  // registered by hand meanwhile
  else registerAll(g_building.get());
  return false;
}

void registerInterfaceSounds() {
  // The click stands for the whole set: present means every clip was built.
  if (registered()) return;
  // get blocks until the worker is done and leaves the future invalid, so the clips are collected
  // once. An exception thrown while building surfaces here.
  if (g_building.valid()) {
    registerAll(g_building.get());
    return;
  }
  // With no worker started, the whole build runs on the calling thread.
  registerAll(buildAll());
}

std::vector<SoundBankEntry> defaultInterfacePool() {
  // Must come before the lookups below; without it they could find no clips and leave the entries
  // empty.
  registerInterfaceSounds();
  std::vector<SoundBankEntry> pool;
  for (int i = 0; i < enumCount<SoundEffectId>(); ++i) {
    const auto id = static_cast<SoundEffectId>(i);
    SoundBankEntry e;
    // The entry carries the id's plain name, without the variant suffix that its clip paths may
    // have.
    e.name = lower(enumName(id));
    e.type = id;
    e.realTime = true;
    for (const auto& p : interfaceSoundPaths(id))
      if (auto c = Resources::get<AudioClip>(p)) e.clips.push_back(std::move(c));
    // Counters and reel ticks fire every frame while they run: keep them to a rhythm.
    switch (id) {
      // At 60 frames a second a counter asks about every 17 ms; a least interval of 0.06 s leaves
      // at most some 16 sounds a second.
      case SoundEffectId::COIN_COUNTING: e.minInterval = 0.06f; break;
      case SoundEffectId::UI_MINIGAMETICK: e.minInterval = 0.04f; break;
      case SoundEffectId::NEAR_PASS: e.minInterval = 0.1f; break;
      case SoundEffectId::SMALL_HORN:
      case SoundEffectId::MEDIUM_HORN:
      case SoundEffectId::BIG_HORN: e.minInterval = 0.3f; break;
      default: break;
    }
    pool.push_back(std::move(e));
  }
  return pool;
}

}  // namespace game
