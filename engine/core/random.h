// The game's random numbers: one seedable generator. Integer ranges exclude the
// upper bound, float ranges include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void seed(uint64_t seed);
  static int range(int minInclusive, int maxExclusive);       // returns min when max <= min
  static float range(float minInclusive, float maxInclusive);
  static float value();                                        // 0..1 inclusive
  static bool chance(float probability);                       // value() < probability
  static uint64_t next64();
  // The float both ends of [a, b] can reach, from 24 bits of one draw; the
  // mapping is the game's own, so one draw gives one float on every machine.
  static float floatFrom(uint64_t bits, float a, float b);
};

// A generator of its own, for draws that must be the same on every machine for
// a given seed and must not touch the game's shared one (the online traffic).
// The 64-bit Mersenne twister's output is fixed by the language standard; the
// standard's distributions are not, so floats go through floatFrom.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : generator_(seed) {}
  float range(float minInclusive, float maxInclusive) {
    return Random::floatFrom(generator_(), minInclusive, maxInclusive);
  }
  uint64_t next64() { return generator_(); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
