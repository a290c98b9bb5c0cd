/*
 * Builds the result texts by passing values to the shared AmountFormat, and substitutes text in
 * plain strings.
 */
#include "race_ui/result_formats.h"

#include "core/amount_format.h"

namespace game {

std::string ResultFormats::coins(double value) { return AmountFormat::coins(value); }

std::string ResultFormats::points(double value) { return AmountFormat::number(value); }

std::string ResultFormats::oneDecimal(double value) { return AmountFormat::oneDecimal(value); }

std::string ResultFormats::replaceAll(std::string text, const std::string& what, const std::string& with) {
  // An empty `what` would match everywhere, so the text comes back unchanged.
  if (what.empty()) return text;
  // Searching resumes after the inserted text, so a `with` containing `what` ends too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace game
