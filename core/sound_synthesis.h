// What the game's synthesised clips share (it ships no recordings): the engine
// names they are built with, the sample rate, the white-noise step and the last
// step of every clip, scaling its samples to a peak. Sound builders take it
// whole with `using namespace synthesis;`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/core/resources.h"

namespace game::synthesis {

using engine::AudioClip;
using engine::Envelope;
using engine::Resources;
using engine::Synth;
using engine::Waveform;

inline constexpr int kRate = Synth::kSampleRate;

// One xorshift step of `seed`, as white noise in [-1, 1): a seed gives the same hiss every run.
float whiteNoise(uint32_t& seed);
// The samples as a clip whose loudest sample stands at `peak`; silence stays silent.
std::shared_ptr<AudioClip> clipAtPeak(const std::string& name, std::vector<float> samples, float peak);

}  // namespace game::synthesis
