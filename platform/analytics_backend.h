// Analytics on the desktop: every event is appended as one JSON line to
// analytics.jsonl in the data folder. Tests may install a sink of their own.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsBackend {
 public:
  using Sink = std::function<void(const nlohmann::ordered_json& event)>;
  // {"event": name, "time": unix seconds, "params": {...}}
  static void record(const std::string& name, const nlohmann::ordered_json& params);
  // Replaces the file writer (nullptr goes back to it).
  static void setSink(Sink sink);
};

}  // namespace platform
