// Command-line settings the game reads by name ("sync-server", "ads", "mode", ...).
// The executable fills them before the first scene loads.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class LaunchOptions {
 public:
  static void set(const std::string& name, const std::string& value);
  static std::optional<std::string> get(const std::string& name);
  static std::string getOr(const std::string& name, const std::string& fallback);
  static bool has(const std::string& name);
  static void erase(const std::string& name);
  static void clear();
};

}  // namespace engine
