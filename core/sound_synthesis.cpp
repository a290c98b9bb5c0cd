/*
 * Generates repeatable noise and turns finished samples into clips of a chosen peak.
 */
#include "core/sound_synthesis.h"

#include <algorithm>
#include <cmath>

namespace game::synthesis {

// Start from a non-zero seed: xorshift maps 0 to itself, which would give a constant -1.
float whiteNoise(uint32_t& seed) {
  seed ^= seed << 13;
  seed ^= seed >> 17;
  seed ^= seed << 5;
  return static_cast<float>(seed) / 2147483648.0f - 1.0f;
}

std::shared_ptr<AudioClip> clipAtPeak(const std::string& name, std::vector<float> samples, float peak) {
  float top = 0;
  for (float v : samples) top = std::max(top, std::fabs(v));
  // Near-silent samples are left unscaled, which also avoids dividing by zero.
  if (top > 1e-6f)
    for (float& v : samples) v *= peak / top;
  return std::make_shared<AudioClip>(name, std::move(samples), kRate);
}

}  // namespace game::synthesis
