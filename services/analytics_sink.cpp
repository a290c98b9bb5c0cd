/*
 * Turns the game's two kinds of event into a name plus a JSON object and passes them straight to
 * the backend.
 */
#include "services/analytics_sink.h"

#include <cstdint>

#include "engine/core/log.h"
#include "platform/analytics_backend.h"

namespace game {

using platform::AnalyticsBackend;

void AnalyticsSink::start() {
  auto status = AnalyticsBackend::checkDependencies();
  // A failed check is only logged; the two static log calls do not look at its result.
  if (status != AnalyticsBackend::DependencyStatus::Available)
    engine::log::error("Could not resolve all analytics dependencies: {}", AnalyticsBackend::statusName(status));
}

void AnalyticsSink::LogEvent(const std::string& levelName) {
  AnalyticsBackend::record(levelName, nlohmann::ordered_json::object());
}

void AnalyticsSink::LogLevelRecorded(const std::string& map, int level) {
  nlohmann::ordered_json params;
  params[AnalyticsBackend::kParameterCharacter] = map;
  params[AnalyticsBackend::kParameterLevel] = static_cast<int64_t>(level);
  AnalyticsBackend::record(AnalyticsBackend::kEventLevelUp, params);
}

}  // namespace game
