/*
 * Holds named settings in one map shared by the whole process. The map is made on first use, so
 * static initialisers elsewhere can reach it in any order.
 */
#include "engine/app/launch_options.h"

#include "engine/core/process_state.h"

namespace engine {
namespace {
std::map<std::string, std::string>& options() {
  static std::map<std::string, std::string> o;
  return o;
}
const bool registered = ProcessState::add("LaunchOptions", [] { options().clear(); });
}  // namespace

void LaunchOptions::set(const std::string& n, const std::string& v) { options()[n] = v; }
// Returns a copy, so a later erase() or clear() cannot invalidate it.
std::optional<std::string> LaunchOptions::get(const std::string& n) {
  auto it = options().find(n);
  if (it == options().end()) return std::nullopt;
  return it->second;
}
// The fallback serves only a missing name; an option set to an empty value returns that value.
std::string LaunchOptions::getOr(const std::string& n, const std::string& f) { return get(n).value_or(f); }
bool LaunchOptions::has(const std::string& n) { return options().count(n) > 0; }
void LaunchOptions::erase(const std::string& n) { options().erase(n); }
void LaunchOptions::clear() { options().clear(); }

}  // namespace engine
