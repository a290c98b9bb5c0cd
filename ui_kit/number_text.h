// The interface's name for the game's amount texts (core/amount_format.h):
// whole amounts grouped by thousands, one decimal, and the coin and ticket
// marks of the game's font after them; and the countdowns of the offers and
// bonuses ("{0:00}:{1:00}:{2:00}" of whole hours, minutes and seconds).
#pragma once

#include <cstdint>
#include <string>

#include "core/amount_format.h"

namespace game {

struct NumberText {
  static constexpr const char* coinMark = AmountFormat::coinMark;
  static constexpr const char* ticketMark = AmountFormat::ticketMark;

  static std::string grouped(double value) { return AmountFormat::number(value); }
  static std::string oneDecimal(double value) { return AmountFormat::oneDecimal(value); }
  static std::string coins(double value) { return AmountFormat::coins(value); }
  static std::string tickets(double value) { return AmountFormat::tickets(value); }
  // "hh:mm:ss" with all the hours (49:12:05, 130:00:00); a time that has passed reads 00:00:00.
  static std::string countdown(int64_t seconds);
};

}  // namespace game
