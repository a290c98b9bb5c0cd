/*
 * Replaces a file in one step and reads files whole. write() fills and syncs a temporary file,
 * renames it over the target, then syncs the folder. The order matters: renaming before the sync
 * could leave the new name on incomplete data after a crash.
 */
#include "engine/app/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// A write may take only part of the text, so the loop continues from done; a call interrupted by a
// signal is retried.
bool writeAll(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool AtomicFile::write(const std::string& path, const std::string& contents, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::exists(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      error = "cannot create " + folder.string() + ": " + ec.message();
      return false;
    }
    // Only a folder made here gets the private mode; an existing one keeps its own.
    fs::permissions(folder, fs::perms::owner_all, ec);
  }
  const std::string temp = path + ".tmp";
  // O_TRUNC empties a temporary file left by an interrupted run.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = reason(("cannot create " + temp).c_str());
    return false;
  }
  bool ok = writeAll(fd, contents);
  // errno is read at once, because the close and unlink below may change it.
  if (!ok) error = reason("cannot write");
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = reason("cannot sync");
  }
  ::close(fd);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = reason("cannot rename into place");
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder's entry is on disk.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened does not fail the write, as the new file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> AtomicFile::read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Tells a read error from a normal end of file.
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace engine
