// Coin and ticket amounts as every screen shows them: the whole number with
// group separators, followed by the coin mark "©" or the ticket mark "®"
// ("1,500©", "0©", "5®"), which the text renderer draws as a coin or a ticket.
#pragma once

#include <string>

namespace game {

struct AmountFormat {
  static constexpr const char* coinMark = "\xC2\xA9";
  static constexpr const char* ticketMark = "\xC2\xAE";

  static std::string number(double value);      // 12345.4 -> "12,345"
  static std::string oneDecimal(double value);  // 8.25 -> "8.3": halves away from zero, as "0.0" does
  static std::string coins(double value);    // 225 -> "225©"
  static std::string tickets(double value);  // 5 -> "5®"
};

}  // namespace game
