// The number texts of the interface: whole amounts with group separators ("N0":
// 12500 -> "12,500"), one decimal ("0.0": 2.25 -> "2.3"), the coin and ticket
// marks of the game's font around them, and the countdowns of the offers and
// bonuses ("{0:00}:{1:00}:{2:00}" of whole hours, minutes and seconds).
#pragma once

#include <cstdint>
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
  // "hh:mm:ss" with all the hours (49:12:05, 130:00:00); a time that has passed reads 00:00:00.
  static std::string countdown(int64_t seconds);
};

}  // namespace game
