// Number texts of the race results: coin amounts as every screen shows them
// ("1,500©"), "N0" points with group separators and "0.0" distances.
#pragma once

#include <string>

namespace game {

struct ResultFormats {
  static std::string coins(double value);      // 1500 -> "1,500©"
  static std::string points(double value);     // 12345 -> "12,345"
  static std::string oneDecimal(double value); // 2.25 -> "2.3"
  // Every occurrence of `what` replaced by `with`, taken as plain text.
  static std::string replaceAll(std::string text, const std::string& what, const std::string& with);
};

}  // namespace game
