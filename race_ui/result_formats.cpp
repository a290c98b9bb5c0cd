#include "race_ui/result_formats.h"

#include <cmath>

#include "ui_kit/number_text.h"

namespace game {

std::string ResultFormats::coins(double value) { return "N" + std::to_string(std::llround(value)) + "C"; }

std::string ResultFormats::points(double value) { return NumberText::grouped(value); }

std::string ResultFormats::oneDecimal(double value) { return NumberText::oneDecimal(value); }

std::string ResultFormats::replaceAll(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace game
