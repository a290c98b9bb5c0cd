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

std::string NumberText::oneDecimal(double value) { return fmt::format("{:.1f}", value); }

}  // namespace game
