#include "services/analytics_sink.h"

#include "platform/analytics_backend.h"

namespace game {

void AnalyticsSink::LogEvent(const std::string& name) {
  platform::AnalyticsBackend::record(name, nlohmann::ordered_json::object());
}

void AnalyticsSink::LogLevelRecorded(const std::string& name, int level) {
  nlohmann::ordered_json params;
  params["character"] = name;
  params["level"] = level;
  platform::AnalyticsBackend::record(name, params);
}

}  // namespace game
