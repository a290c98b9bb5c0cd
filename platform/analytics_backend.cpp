/*
 * Turns each event into one JSON object and gives it either to the installed sink or to the end of
 * the log file, never to both. The sink is process-wide state.
 */
#include "platform/analytics_backend.h"

#include <fstream>

#include "engine/app/data_folder.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace platform {

namespace {
AnalyticsBackend::Sink g_sink;
// Registers a reset that drops the sink, so one installed earlier does not outlive a process-state
// reset.
const bool g_registered = engine::ProcessState::add("AnalyticsBackend", [] { g_sink = nullptr; });
}  // namespace

void AnalyticsBackend::setSink(Sink sink) { g_sink = std::move(sink); }

// Opening for append creates the file if needed but adds no text to it.
AnalyticsBackend::DependencyStatus AnalyticsBackend::checkDependencies() {
  if (g_sink) return DependencyStatus::Available;
  std::ofstream out(engine::DataFolder::file("analytics.jsonl"), std::ios::app);
  return out ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

const char* AnalyticsBackend::statusName(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void AnalyticsBackend::record(const std::string& name, const nlohmann::ordered_json& params) {
  (void)g_registered;
  nlohmann::ordered_json line;
  line["event"] = name;
  line["time"] = engine::Clock::nowUnix();
  // Null params are written as {}, so readers find an object there.
  line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
  if (g_sink) {
    g_sink(line);
    return;
  }
  std::ofstream out(engine::DataFolder::file("analytics.jsonl"), std::ios::app);
  if (!out) {
    engine::log::warn("analytics: cannot append to analytics.jsonl");
    return;
  }
  // dump() without an indent escapes line breaks inside strings, which keeps one event on one
  // line.
  out << line.dump() << '\n';
}

}  // namespace platform
