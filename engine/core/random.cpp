/*
 * Serves every draw from one shared Mersenne twister, seeded from the random device on first use
 * until seed() replaces its state.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/process_state.h"

namespace engine {
namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}
}  // namespace

void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int minInclusive, int maxExclusive) {
  // An empty range returns without consuming a draw, so the seeded sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(generator()));
}

float Random::floatFrom(uint64_t bits, float a, float b) {
  if (b < a) std::swap(a, b);
  // 24 bits of randomness mapped onto [0, 1] with both ends reachable.
  float t = static_cast<float>(bits & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
  return a + (b - a) * t;
}

float Random::range(float a, float b) { return floatFrom(generator()(), a, b); }

float Random::value() { return range(0.0f, 1.0f); }
// The comparison is strict, so a probability of 0 never succeeds even when value() is 0.
bool Random::chance(float probability) { return value() < probability; }
uint64_t Random::next64() { return generator()(); }

}  // namespace engine
