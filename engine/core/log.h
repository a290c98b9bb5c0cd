// The game's log: spdlog underneath, one global on/off switch, and a capture
// sink that tests read lines from.
#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Off };

void write(Level level, const std::string& text);

template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) { write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) { write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) { write(Level::Warning, fmt::format(f, std::forward<Args>(args)...)); }
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) { write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }

// The scene-level switch: when off, nothing is written at any level.
void setEnabled(bool enabled);
bool enabled();
void setLevel(Level minimum);
// Parses "debug", "info", "warning"/"warn", "error", "off"; false on anything else.
bool parseLevel(const std::string& text, Level& out);

// Collects every line written while it lives (whatever the level filter), for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::vector<std::string> lines() const;
  bool contains(const std::string& fragment) const;
  int count(const std::string& fragment) const;
  void clear();

 private:
  friend void write(Level, const std::string&);
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine::log
