/*
 * Synthesises the race's audio clips at run time, stores them in Resources under "Sounds/" paths,
 * and wires them into the effects pool and the sound manager. Registration has to precede lookup,
 * because the pool and the sources fetch clips by path; createRaceSoundManager therefore registers
 * before it builds anything. Registering again leaves existing clips in place, so more than one
 * set-up path can ask for the same sounds.
 */
#include "race/looks/race_sounds.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "core/sound_synthesis.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "race/brake_sound_binding.h"
#include "race/race_sound_manager.h"

namespace game {

using namespace synthesis;

namespace {
constexpr double kTwoPi = 6.283185307179586;

std::shared_ptr<AudioClip> clip(const std::string& path) { return Resources::get<AudioClip>(path); }

// The first clip under a path wins. The clip argument is built before this check runs, so
// registering again still costs the synthesis and then drops the result.
void add(const std::string& path, std::shared_ptr<AudioClip> c) {
  if (!Resources::get<AudioClip>(path)) Resources::add<AudioClip>(path, std::move(c));
}

// Sums clips sample by sample (shorter ones end early) and keeps the peak at volume.
std::shared_ptr<AudioClip> mix(const std::string& name, const std::vector<std::shared_ptr<AudioClip>>& parts,
                               float volume) {
  // The result is labelled with kRate and the parts' own rates are not looked at, so each part has
  // to be sampled at kRate or it would play at the wrong pitch.
  size_t n = 0;
  for (auto& p : parts) n = std::max(n, p->sampleCount());
  std::vector<float> out(n, 0.0f);
  for (auto& p : parts)
    for (size_t i = 0; i < p->sampleCount(); ++i) out[i] += p->samples()[i];
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // Scales up as well as down: with volume 0.9, a peak of 1.8 halves the sum and one of 0.45
  // doubles it. Near silence is left alone, which avoids dividing by zero.
  if (peak > 1e-6f)
    for (float& s : out) s *= volume / peak;
  return std::make_shared<AudioClip>(name, std::move(out), kRate);
}

// A bar-based loop: bass, pad chord, kick and hats, whole bars so it loops cleanly.
std::shared_ptr<AudioClip> musicTrack(const std::string& name, float bpm, const std::vector<float>& roots,
                                      float brightness) {
  const double beat = 60.0 / bpm;
  // Cutting the beat to whole samples once, and counting beats and bars in that unit, keeps bar
  // below roots.size() up to the last sample. Four roots at 128 bpm give 16 beats, about 7.5 s.
  const size_t beatSamples = static_cast<size_t>(beat * kRate);
  const size_t n = beatSamples * 4 * roots.size();
  std::vector<float> out(n, 0.0f);
  // A fixed, non-zero seed: the noise is the same on each run, and the xorshift steps below would
  // stay at zero if they started there.
  uint32_t seed = 12345;
  for (size_t i = 0; i < n; ++i) {
    size_t bar = i / (beatSamples * 4);
    size_t inBeat = i % beatSamples;
    size_t beatIndex = i / beatSamples;
    double t = static_cast<double>(i) / kRate;
    double tb = static_cast<double>(inBeat) / kRate;
    // The bass plays the root itself and the pad 2, 3 and 5 times it; for 55 Hz that is 110, 165
    // and 275 Hz.
    float root = roots[bar];
    // Eighth-note bass pulse.
    double eighth = std::fmod(tb, beat / 2) / (beat / 2);
    double bass = Synth::oscillator(Waveform::Saw, root * t) * (1.0 - eighth) * 0.35;
    // Pad: root, fifth and tenth, soft.
    double pad = (Synth::oscillator(Waveform::Triangle, root * 2 * t) + Synth::oscillator(Waveform::Triangle, root * 3 * t) +
                  Synth::oscillator(Waveform::Triangle, root * 5 * t)) * 0.08 * brightness;
    // Kick on every beat: a falling sine.
    double kick = std::exp(-tb * 18) * std::sin(kTwoPi * (50 * tb + 90 * (1 - std::exp(-tb * 30)) / 30));
    // Hats on the off-beats; snare noise on beats 2 and 4.
    seed ^= seed << 13; seed ^= seed >> 17; seed ^= seed << 5;
    // Maps the 32-bit value to the range -1 to 1. Hat and snare share this one draw per sample.
    double white = static_cast<double>(seed) / 2147483648.0 - 1.0;
    // Time since the last off-beat. Half way through a beat it is 0 and the hat is loudest; on the
    // beat it is beat / 2, 0.234 s at 128 bpm, where the decay has reached about exp(-14).
    double off = std::fmod(tb + beat / 2, beat);
    double hat = white * std::exp(-off * 60) * 0.15 * brightness;
    double snare = (beatIndex % 2 == 1) ? white * std::exp(-tb * 20) * 0.3 : 0.0;
    out[i] = static_cast<float>(bass + pad + kick * 0.7 + hat + snare);
  }
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  for (float& s : out) s *= 0.7f / std::max(peak, 1e-6f);
  return std::make_shared<AudioClip>(name, std::move(out), kRate);
}

// A horn: two detuned square notes, the bigger vehicles lower.
std::shared_ptr<AudioClip> horn(const std::string& name, float f, float seconds) {
  Envelope env{0.01f, 0.05f, 0.9f, 0.06f};
  // The ratio 1.26 is close to a major third, so the 440 Hz horn also sounds a note of about 554
  // Hz.
  return mix(name, {Synth::tone(name + "_a", f, seconds, Waveform::Square, env),
                    Synth::tone(name + "_b", f * 1.26f, seconds, Waveform::Square, env)},
             0.6f);
}

// For a base of 70 Hz the _off loop is made at 70, while the _on loop mixes 87.5 and 175, an
// octave apart.
void registerEngine(const std::string& id, float base) {
  // Off-throttle: a duller, lower burble; on load: brighter and a little higher.
  add("Sounds/Car/" + id + "_off", Synth::engineLoop(id + "_off", base, 1.0f, 0.6f, 11));
  add("Sounds/Car/" + id + "_on",
      mix(id + "_on", {Synth::engineLoop(id + "_on_low", base * 1.25f, 1.0f, 0.7f, 17),
                       Synth::engineLoop(id + "_on_high", base * 2.5f, 1.0f, 0.25f, 23)},
          0.75f));
}
}  // namespace

void registerWeatherSounds() {
  // thunder_2 is the last clip this function adds, so finding it means the rain and the first clap
  // are in place too.
  if (clip("Sounds/Weather/thunder_2")) return;  // made once per process
  // Rain: a soft, steady hiss that loops; thunder: a crack and a long low rumble.
  add("Sounds/Weather/rain", Synth::noise("rain", 2.0f, {0, 0, 1, 0}, 0.35f, 0.55f, 31));
  for (int i = 1; i <= 2; ++i) {
    const std::string name = "thunder_" + std::to_string(i);
    add("Sounds/Weather/" + name,
        mix(name, {Synth::noise(name + "_crack", 0.35f, {0.002f, 0.08f, 0.3f, 0.2f}, 1.0f, 0.6f, 40u + i),
                   Synth::noise(name + "_rumble", 2.2f + 0.6f * i, {0.05f, 0.4f, 0.6f, 1.4f}, 0.9f, 0.06f, 50u + i)},
            0.9f));
  }
}

void registerRaceSounds(const std::vector<std::string>& engineSoundIds) {
  registerWeatherSounds();
  // The ids the catalogue uses, each a different cylinder note; others hash to one.
  const std::vector<std::pair<std::string, float>> shipped = {
      {"engine_1", 70}, {"engine_2", 85}, {"engine_3", 100}, {"engine_4", 120}, {"engine_5", 55}};
  for (auto& [id, f] : shipped) registerEngine(id, f);
  // Ids from the list above keep their listed note, since add does not overwrite, and repeated ids
  // change nothing. Others land between 60 and 119 Hz. std::hash may give other values with
  // another standard library, so the note for such an id can differ between platforms.
  for (const auto& id : engineSoundIds) {
    float f = 60.0f + static_cast<float>(std::hash<std::string>{}(id) % 60);
    registerEngine(id, f);
  }

  add("Sounds/Car/nitro_start", mix("nitro_start", {Synth::sweep("nitro_whoosh", 200, 1200, 0.5f, Waveform::Saw,
                                                                  {0.01f, 0.1f, 0.6f, 0.2f}, 0.4f),
                                                     Synth::noise("nitro_burst", 0.5f, {0.005f, 0.1f, 0.7f, 0.2f}, 0.8f,
                                                                  0.7f, 3)},
                                    0.8f));
  // Loops use the flat envelope {0, 0, 1, 0}; a fade at either end would be heard as a dip on each
  // pass.
  add("Sounds/Car/nitro_loop", Synth::noise("nitro_loop", 1.0f, {0, 0, 1, 0}, 0.5f, 0.45f, 5));
  add("Sounds/Car/nitro_end", Synth::sweep("nitro_end", 900, 150, 0.4f, Waveform::Saw, {0.005f, 0.05f, 0.6f, 0.25f}, 0.5f));
  // The squeal loops while the brake is held: steady levels and whole cycles (0.8 s of 2.2 kHz).
  add("Sounds/Car/brake", mix("brake", {Synth::tone("brake_a", 2200, 0.8f, Waveform::Triangle, {0, 0, 1, 0}),
                                        Synth::noise("brake_b", 0.8f, {0, 0, 1, 0}, 0.4f, 0.9f, 9)},
                                0.6f));
  add("Sounds/Car/wind", Synth::noise("wind", 2.0f, {0, 0, 1, 0}, 0.6f, 0.08f, 13));

  add("Sounds/Music/race_1", musicTrack("race_1", 128, {55.0f, 55.0f, 43.65f, 49.0f}, 1.0f));
  add("Sounds/Music/race_2", musicTrack("race_2", 140, {41.2f, 49.0f, 36.7f, 41.2f}, 0.8f));

  add("Sounds/Race/crash", mix("crash", {Synth::noise("crash_n", 0.9f, {0.002f, 0.2f, 0.4f, 0.5f}, 1.0f, 0.6f, 21),
                                         Synth::sweep("crash_s", 180, 40, 0.6f, Waveform::Square, {0.002f, 0.1f, 0.5f, 0.3f})},
                                 0.9f));
  add("Sounds/Race/hit", Synth::noise("hit", 0.25f, {0.002f, 0.05f, 0.3f, 0.15f}, 0.8f, 0.5f, 25));
  add("Sounds/Race/horn_small", horn("horn_small", 440, 0.35f));
  add("Sounds/Race/horn_medium", horn("horn_medium", 330, 0.45f));
  add("Sounds/Race/horn_big", horn("horn_big", 180, 0.7f));
  add("Sounds/Race/near_pass_1", Synth::sweep("near_pass_1", 900, 250, 0.45f, Waveform::Triangle, {0.05f, 0.1f, 0.6f, 0.25f}, 0.5f));
  add("Sounds/Race/near_pass_2", Synth::sweep("near_pass_2", 1100, 300, 0.4f, Waveform::Triangle, {0.05f, 0.1f, 0.6f, 0.2f}, 0.5f));
  add("Sounds/Race/coin", Synth::chord("coin", {1568, 2093}, 0.12f, Waveform::Square, {0.002f, 0.03f, 0.5f, 0.06f}, 0.4f));
  add("Sounds/Race/highscore", Synth::sweep("highscore", 440, 1760, 0.6f, Waveform::Square, {0.01f, 0.1f, 0.7f, 0.2f}, 0.4f));
}

std::vector<SoundBankEntry> defaultRacePool() {
  auto entry = [](const char* name, SoundEffectId id, std::vector<std::string> paths, float minInterval) {
    SoundBankEntry e;
    e.name = name;
    e.type = id;
    // A path with no registered clip is skipped, so an entry can end up with fewer clips, or none,
    // but holds no null pointers.
    for (auto& p : paths)
      if (auto c = clip(p)) e.clips.push_back(c);
    e.minInterval = minInterval;
    return e;
  };
  using S = SoundEffectId;
  return {
      entry("small horn", S::SMALL_HORN, {"Sounds/Race/horn_small"}, 0.5f),
      entry("medium horn", S::MEDIUM_HORN, {"Sounds/Race/horn_medium"}, 0.5f),
      entry("big horn", S::BIG_HORN, {"Sounds/Race/horn_big"}, 0.7f),
      entry("hit", S::HIT, {"Sounds/Race/hit"}, 0.15f),
      entry("crash", S::CRASH, {"Sounds/Race/crash"}, 0.3f),
      entry("near pass", S::NEAR_PASS, {"Sounds/Race/near_pass_1", "Sounds/Race/near_pass_2"}, 0.1f),
      entry("coin counting", S::COIN_COUNTING, {"Sounds/Race/coin"}, 0.05f),
      entry("high score", S::UI_HIGHSCORE, {"Sounds/Race/highscore"}, 0.0f),
  };
}

RaceSoundManager* createRaceSoundManager(engine::GameObject* parent) {
  // Called without ids, so it covers just the listed engines; a catalogue's own ids have to be
  // registered separately, as setUpRacePresentation does.
  registerRaceSounds();
  // Built inactive so that the sources, music, pool and disabled state are set before the manager
  // can wake. Activating it ahead of setEnabled(false) would bring it up enabled.
  auto* go = engine::GameObject::create("RaceSound", parent, false);
  auto* m = go->addComponent<RaceSoundManager>();
  auto source = [go](const char* name, const std::string& path, bool loop) {
    auto* s = engine::GameObject::create(name, go)->addComponent<engine::AudioSource>();
    if (!path.empty()) s->setClip(clip(path));
    s->setLoop(loop);
    return s;
  };
  m->audioCarEngine = source("engine", "", true);
  m->audioCarEngineLoad = source("engineLoad", "", true);
  m->audioCarNitroStart = source("nitroStart", "Sounds/Car/nitro_start", false);
  m->audioCarNitroLoop = source("nitroLoop", "Sounds/Car/nitro_loop", true);
  m->audioCarNitroEnd = source("nitroEnd", "Sounds/Car/nitro_end", false);
  m->audioCarBrake = source("brake", "Sounds/Car/brake", true);
  m->audioWind = source("wind", "Sounds/Car/wind", true);
  m->audioMusic = source("music", "", true);
  m->musicSounds = {clip("Sounds/Music/race_1"), clip("Sounds/Music/race_2")};
  m->pool = defaultRacePool();
  go->addComponent<BrakeSoundBinding>();
  m->setEnabled(false);  // the race session enables it once the bike is ready
  go->setActive(true);
  return m;
}

}  // namespace game
