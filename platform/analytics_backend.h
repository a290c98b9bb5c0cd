// Analytics on the desktop: every event is appended as one JSON line to
// analytics.jsonl in the data folder. Tests may install a sink of their own.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsBackend {
 public:
  // The backend's standard level-up event and its two parameters.
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kParameterLevel = "level";

  enum class DependencyStatus { Available, UnavailableOther };
  // Whether events can be kept: the data folder takes the log file.
  static DependencyStatus checkDependencies();
  static const char* statusName(DependencyStatus status);

  using Sink = std::function<void(const nlohmann::ordered_json& event)>;
  // {"event": name, "time": unix seconds, "params": {...}}
  static void record(const std::string& name, const nlohmann::ordered_json& params);
  // Replaces the file writer (nullptr goes back to it).
  static void setSink(Sink sink);
};

}  // namespace platform
