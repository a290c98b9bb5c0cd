#include "ui_kit/number_text.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::string NumberText::grouped(double value) {
  if (!std::isfinite(value)) return "0";
  long long v = std::llround(value);
  std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

// Halves round away from zero, as "0.0" does (8.25 -> "8.3").
std::string NumberText::oneDecimal(double value) {
  if (!std::isfinite(value)) return "0.0";
  const double tenths = std::round(value * 10) / 10;
  return fmt::format("{:.1f}", tenths == 0 ? 0.0 : tenths);
}

std::string NumberText::countdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace game
