/*
 * Turns amounts into display text, rounding to whole numbers or tenths and reading non-finite
 * input as zero.
 */
#include "core/amount_format.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::string AmountFormat::number(double value) {
  const long long v = std::isfinite(value) ? std::llround(value) : 0;
  // Negating in unsigned arithmetic also works for the smallest long long, which has no positive
  // signed counterpart.
  const unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

std::string AmountFormat::oneDecimal(double value) {
  if (!std::isfinite(value)) return "0.0";
  const double tenths = std::round(value * 10) / 10;
  // Replaces negative zero, so -0.04 gives "0.0" and not "-0.0".
  return fmt::format("{:.1f}", tenths == 0 ? 0.0 : tenths);
}

std::string AmountFormat::coins(double value) { return number(value) + coinMark; }

std::string AmountFormat::tickets(double value) { return number(value) + ticketMark; }

}  // namespace game
