// The settings server's reply to a sync.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

struct SyncResponse {
  // Settings records nest four deep; a reply nested past this is refused
  // before anything recurses on it.
  static constexpr size_t kMaxDepth = 32;
  // The most of a reply a log line shows.
  static constexpr size_t kMaxLoggedBytes = 4096;

  // The settings object in its cache form, as received; none when the reply has
  // no "settings" object. Kept as JSON so that keys the server left out stay
  // distinguishable from values it sent.
  std::optional<Json> settings;
  int userID = 0;
  float level = 0.0f;  // sent by the server, not used
  std::optional<std::string> pass;

  static bool tooDeep(const std::string& text);
  // Nullopt when the text is not JSON, not a JSON object, or too deep.
  static std::optional<SyncResponse> parse(const std::string& text);
  // The reply text fit for a log line, cut to kMaxLoggedBytes: every member
  // named "pass", at any depth, and every occurrence of a pass's value (the one
  // stored for the player, or one the reply carries) replaced by "***". Text
  // that is not JSON, or too deep, is not shown at all.
  static std::string redactedForLog(const std::string& text, const std::string& storedPass);
};

}  // namespace game
