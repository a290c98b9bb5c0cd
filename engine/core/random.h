// The game's random numbers: one seedable generator. Integer ranges exclude the
// upper bound, float ranges include both ends.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void seed(uint64_t seed);
  static int range(int minInclusive, int maxExclusive);       // returns min when max <= min
  static float range(float minInclusive, float maxInclusive);
  static float value();                                        // 0..1 inclusive
  static bool chance(float probability);                       // value() < probability
  static uint64_t next64();
};

}  // namespace engine
