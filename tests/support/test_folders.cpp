#include "tests/support/test_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/data_folder.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

std::string tempRoot() {
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  return ec ? "/tmp" : dir.string();
}

// Made before any test runs; only the process that made it removes it (death
// tests fork children that exit through here too).
struct ScratchFolder {
  std::string path;
  pid_t owner = ::getpid();
  ScratchFolder() {
    std::string tmpl = tempRoot() + "/redline-test-data-" + std::to_string(owner) + "-XXXXXX";
    if (::mkdtemp(tmpl.data())) path = tmpl;
    else path = tempRoot() + "/redline-test-data-" + std::to_string(owner);
    ::setenv("REDLINE_DATA_DIR", path.c_str(), 1);
    engine::DataFolder::set(path);
  }
  ~ScratchFolder() {
    if (::getpid() != owner) return;
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

// Points the game at the scratch folder before main() runs any test.
const bool g_madeAtStart = !scratch().path.empty();

}  // namespace

const std::string& scratchDataFolder() {
  (void)g_madeAtStart;
  return scratch().path;
}

std::string picturePath(const std::string& folder, const std::string& name) {
  fs::path dir = fs::path(tempRoot()) / (folder + "-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(dir, ec);
  return (dir / name).string();
}

}  // namespace testing_support
