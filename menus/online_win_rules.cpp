#include "menus/online_win_rules.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace game {

float OnlineWinRules::fillAmount(int wins, int r1, int r2, int r3) {
  const double w = wins;
  // How far the wins are from `low` towards `high`; past it at once when the span is empty and reached.
  auto part = [w](int low, int high) {
    const double span = static_cast<double>(high) - low;
    if (span > 0) return (w - low) / span;
    return w >= high ? std::numeric_limits<double>::infinity() : 0.0;
  };
  double fill;
  if (const double first = part(0, r1); first <= 1) fill = first * 0.107;
  else if (const double second = part(r1, r2); second <= 1) fill = 0.273 + second * 0.267;
  else fill = 0.698 + part(r2, r3) * 0.302;
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

std::string OnlineWinRules::countdownText(const engine::DateTime& now, const engine::DateTime& end) {
  const int64_t left = std::max<int64_t>(0, end.toUnix() - now.toUnix());
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

std::string OnlineWinRules::rewardKey(int map, int reward) { return std::to_string(map) + "_" + std::to_string(reward); }

}  // namespace game
