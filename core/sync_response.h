// The settings server's reply to a sync.
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

struct SyncResponse {
  // The settings object in its cache form, as received; none when the reply has
  // no "settings" object. Kept as JSON so that keys the server left out stay
  // distinguishable from values it sent.
  std::optional<Json> settings;
  int userID = 0;
  float level = 0.0f;  // sent by the server, not used
  std::optional<std::string> pass;

  // Nullopt when the text is not JSON or not a JSON object.
  static std::optional<SyncResponse> parse(const std::string& text);
  // The reply text fit for a log line: the pass replaced by "***" wherever it
  // appears. Text that is not JSON is not shown at all.
  static std::string redactedForLog(const std::string& text);
};

}  // namespace game
