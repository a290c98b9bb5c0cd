// Number texts of the race results: "N0C" coin amounts (the letters N and C
// around the whole number, no separators), "N0" points with group separators and
// "0.0" distances.
#pragma once

#include <string>

namespace game {

struct ResultFormats {
  static std::string coins(double value);      // 1500 -> "N1500C"
  static std::string points(double value);     // 12345 -> "12,345"
  static std::string oneDecimal(double value); // 2.25 -> "2.3"
  // Every occurrence of `what` replaced by `with`, taken as plain text.
  static std::string replaceAll(std::string text, const std::string& what, const std::string& with);
};

}  // namespace game
