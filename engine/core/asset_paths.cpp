/*
 * Finds the assets folder by trying the environment, then the folders around the executable, then
 * a fallback fixed when building. The search of the disk runs once and its result is kept, while
 * the environment variable is read on each call.
 */
#include "engine/core/asset_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string findBesideExecutable() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // build/tests/x, build/x and an installed bin/x all reach assets within three levels.
  fs::path dir = exe.parent_path();
  for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
    // Looks for assets/i18n rather than just assets, so an unrelated folder of that name is passed
    // over.
    if (fs::is_directory(dir / "assets" / "i18n", ec)) return (dir / "assets").string();
    if (dir == dir.root_path()) break;
  }
  return {};
}
}  // namespace

std::string AssetPaths::root() {
  if (const char* env = std::getenv("REDLINE_ASSETS_DIR"); env && *env) return env;
  static const std::string beside = findBesideExecutable();
  if (!beside.empty()) return beside;
#ifdef REDLINE_SOURCE_DIR
  return std::string(REDLINE_SOURCE_DIR) + "/assets";
#else
  return "assets";
#endif
}

std::string AssetPaths::path(const std::string& relative) { return root() + "/" + relative; }

}  // namespace engine
