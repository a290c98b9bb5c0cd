// Rich-text spans of UI texts: <color=#RRGGBB>...</color> (or #RRGGBBAA),
// nested. <b>, <i> and <size=..> tags are dropped; <lt> is a '<' that starts
// no tag; any other '<' is text.
// Also the UTF-8 helpers texts count characters with.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichRun {
  std::string text;
  bool hasColor = false;
  Color color;
};

class RichText {
 public:
  static std::vector<RichRun> parse(const std::string& text);
  // The text without tags.
  static std::string strip(const std::string& text);
  // Text that shows as it is written, whatever tags it holds (typed names).
  static std::string escape(const std::string& text);
  static int codepoints(const std::string& utf8);
  // Byte offset of the n-th code point (size() when past the end).
  static size_t offsetOf(const std::string& utf8, int n);
};

}  // namespace engine
