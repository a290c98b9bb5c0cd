/*
 * Reads single fields from a JSON object and answers with the caller's fallback when a field is
 * missing, null or unusable. Missing and null pass silently, while a wrong kind or range goes
 * through reportBad to the log. The reader holds a reference to the object, so the JSON must
 * outlive it.
 */
#include "core/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace game {

size_t jsonNestingDepth(std::string_view text) {
  size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside strings do not count, and the character after a backslash cannot end the
    // string: {"a":[1,"]"]} gives 2.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Any closing bracket lowers the depth, matching or not, and never below 0, so malformed
      // text is measured too.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

bool JsonReader::has(const char* key) const {
  // On a value that is not an object find returns end(), so every getter then gives its fallback.
  auto it = object_.find(key);
  return it != object_.end() && !it->is_null();
}

void JsonReader::reportBad(const char* key, const char* expected) const {
  engine::log::warn("Settings: {}.{} is not {}; using the default", context_, key, expected);
}

int JsonReader::getInt(const char* key, int fallback) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return fallback;
  // A number written with a fraction, such as 3.0, is no integer here and is reported.
  if (it->is_number_integer()) {
    // Unsigned values above int64 read as negative through get<int64_t>; treat them as out of range.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      reportBad(key, "a whole number in range");
      return fallback;
    }
    auto v = it->get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  reportBad(key, "a whole number in range");
  return fallback;
}

double JsonReader::getDouble(const char* key, double fallback) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return fallback;
  if (it->is_number()) {
    double v = it->get<double>();
    if (std::isfinite(v)) return v;
  }
  reportBad(key, "a number");
  return fallback;
}

bool JsonReader::getBool(const char* key, bool fallback) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  reportBad(key, "true or false");
  return fallback;
}

std::string JsonReader::getString(const char* key, const std::string& fallback) const {
  // An empty text that is present is returned as it is, not replaced.
  return getOptionalString(key).value_or(fallback);
}

std::optional<std::string> JsonReader::getOptionalString(const char* key) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  reportBad(key, "a text");
  return std::nullopt;
}

int JsonReader::getEnum(const char* key, int count, int fallback) const {
  if (!has(key)) return fallback;
  // -1 lies outside the accepted range, so a value getInt refuses ends in the fallback as well.
  int v = getInt(key, -1);
  if (v >= 0 && v < count) return v;
  reportBad(key, "a known value");
  return fallback;
}

}  // namespace game
