/*
 * Chooses, remembers and prepares the folder for the game's files. path() resolves it on first use
 * and keeps the answer until set() changes it, while file() makes sure it exists before building a
 * name. usable() is the stricter test, since it really creates a file.
 */
#include "engine/app/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {
// Made on first use: a caller's static initialiser may set the folder before
// this file's statics are constructed.
std::string& folderPath() {
  static std::string path;
  return path;
}
std::string env(const char* name) {
  // getenv returns null for an unset variable, which std::string cannot be built from.
  const char* v = std::getenv(name);
  return v ? v : "";
}
}  // namespace

std::string DataFolder::resolve(const std::string& fromFlag) {
  // The first source that is not empty wins: with no flag or REDLINE_DATA_DIR, an XDG_DATA_HOME of
  // /data gives /data/redline.
  if (!fromFlag.empty()) return fromFlag;
  if (auto v = env("REDLINE_DATA_DIR"); !v.empty()) return v;
  if (auto v = env("XDG_DATA_HOME"); !v.empty()) return v + "/redline";
  if (auto v = env("HOME"); !v.empty()) return v + "/.local/share/redline";
  return "./redline-data";
}

// The reference is to the stored path itself, so a later set() shows through it.
const std::string& DataFolder::path() {
  std::string& p = folderPath();
  if (p.empty()) p = resolve("");
  return p;
}

void DataFolder::set(const std::string& p) { folderPath() = p; }

std::string DataFolder::file(const std::string& name) {
  // A failure is only logged by ensure(); the name is returned all the same, and the caller finds
  // out when opening the file.
  ensure(path());
  return path() + "/" + name;
}

bool DataFolder::usable(const std::string& p, std::string& reason) {
  namespace fs = std::filesystem;
  if (p.empty()) {
    reason = "no folder is named";
    return false;
  }
  std::error_code ec;
  if (fs::exists(p, ec) && !fs::is_directory(p, ec)) {
    reason = "it is not a folder";
    return false;
  }
  if (!fs::is_directory(p, ec)) {
    fs::create_directories(p, ec);
    if (ec) {
      reason = "it cannot be created: " + ec.message();
      return false;
    }
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  // Only making a file tells for sure (read-only mounts, ACLs, another owner).
  std::string probe = p + "/.redline-write-check-XXXXXX";
  // mkstemp overwrites the X characters with a unique name, so the probe cannot hit an existing
  // file and needs a writable buffer.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    reason = std::string("it cannot be written: ") + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool DataFolder::ensure(const std::string& p) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An existing folder keeps its permissions.
  if (fs::is_directory(p, ec)) return true;
  fs::create_directories(p, ec);
  if (ec) {
    log::error("Cannot create the data folder {}: {}", p, ec.message());
    return false;
  }
  fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

}  // namespace engine
