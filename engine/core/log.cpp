/*
 * Sends each line first to the live Capture objects and then to one shared spdlog logger on
 * stderr. The global switch is tested before both, while the minimum level belongs to the logger
 * alone, so captures also receive lines the logger filters out.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine::log {
namespace {
std::atomic<bool> g_enabled{true};
std::mutex g_capturesMutex;
std::vector<Capture*> g_captures;

// Created on first use and kept in a static, since spdlog refuses to register a second logger
// under the same name. Debug lines are not printed until setLevel lowers the minimum.
spdlog::logger& logger() {
  static std::shared_ptr<spdlog::logger> instance = [] {
    auto l = spdlog::stderr_color_mt("redline");
    l->set_pattern("[%H:%M:%S.%e] [%l] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *instance;
}

spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    case Level::Off: return spdlog::level::off;
  }
  return spdlog::level::info;
}
}  // namespace

void write(Level level, const std::string& text) {
  if (!g_enabled.load()) return;
  {
    // Holding the list lock during the loop makes ~Capture wait, so no capture disappears while a
    // line is added to it. The order is list lock first, then the capture's own.
    std::lock_guard lock(g_capturesMutex);
    for (Capture* c : g_captures) {
      std::lock_guard inner(c->mutex_);
      c->lines_.push_back(text);
    }
  }
  logger().log(toSpd(level), text);
}

void setEnabled(bool enabled) { g_enabled = enabled; }
bool enabled() { return g_enabled.load(); }
void setLevel(Level minimum) { logger().set_level(toSpd(minimum)); }

// Matching is case-sensitive, and out keeps its old value when the text is unknown.
bool parseLevel(const std::string& text, Level& out) {
  if (text == "debug") out = Level::Debug;
  else if (text == "info") out = Level::Info;
  else if (text == "warning" || text == "warn") out = Level::Warning;
  else if (text == "error") out = Level::Error;
  else if (text == "off") out = Level::Off;
  else return false;
  return true;
}

Capture::Capture() {
  std::lock_guard lock(g_capturesMutex);
  g_captures.push_back(this);
}

Capture::~Capture() {
  std::lock_guard lock(g_capturesMutex);
  g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

std::vector<std::string> Capture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Capture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int Capture::count(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void Capture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine::log
