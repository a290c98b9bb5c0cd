// Defensive reads of received or cached JSON: a missing key gives the default,
// a value of the wrong kind is logged and gives the default too, so one bad
// field never throws out the rest of a record.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace game {

using Json = nlohmann::ordered_json;

// How deeply the arrays and objects of a JSON text nest (0 for a plain value),
// read from the text without building anything, so it serves to refuse a text
// whose depth would make the recursive parts of the JSON library (copying,
// writing) run out of stack.
size_t jsonNestingDepth(std::string_view text);

class JsonReader {
 public:
  // `context` names the record in log lines ("exitApps[2]").
  JsonReader(const Json& object, std::string context) : object_(object), context_(std::move(context)) {}

  bool has(const char* key) const;  // present and not null
  int getInt(const char* key, int fallback) const;
  double getDouble(const char* key, double fallback) const;
  float getFloat(const char* key, float fallback) const { return static_cast<float>(getDouble(key, fallback)); }
  bool getBool(const char* key, bool fallback) const;
  std::string getString(const char* key, const std::string& fallback = {}) const;
  // A text that may be none: nullopt when missing, null or not a text.
  std::optional<std::string> getOptionalString(const char* key) const;
  // An enum stored as a number: the fallback unless 0 <= value < count.
  int getEnum(const char* key, int count, int fallback) const;

 private:
  void reportBad(const char* key, const char* expected) const;
  const Json& object_;
  std::string context_;
};

}  // namespace game
