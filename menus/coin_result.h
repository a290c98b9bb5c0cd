// The answer of a coin grant: whether it went through and the coins it gave.
#pragma once

#include <cstdint>

namespace game {

struct CoinResult {
  bool success = false;
  int32_t coins = 0;
};

}  // namespace game
