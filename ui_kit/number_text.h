// The number texts of the interface: whole amounts with group separators ("N0":
// 12500 -> "12,500"), one decimal ("0.0": 2.25 -> "2.3") and the coin and
// ticket marks of the game's font around them.
#pragma once

#include <string>

namespace game {

struct NumberText {
  static constexpr const char* coinMark = "\xC2\xA9";    // drawn as a coin
  static constexpr const char* ticketMark = "\xC2\xAE";  // drawn as a ticket

  // Rounded half away from zero, then grouped by thousands.
  static std::string grouped(double value);
  static std::string oneDecimal(double value);
  static std::string coins(double value) { return grouped(value) + coinMark; }
  static std::string tickets(double value) { return grouped(value) + ticketMark; }
};

}  // namespace game
