/*
 * Creates folders and replaces, reads or sets aside files in them for the player alone. write()
 * renames its temporary file over the target only once the bytes are written, synced and closed.
 */
#include "platform/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace platform {

namespace fs = std::filesystem;

bool PrivateFile::ensureFolder(const std::string& path, std::string& error) {
  std::error_code ec;
  // A folder that already exists is accepted with the mode it has.
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

bool PrivateFile::write(const std::string& path, const std::string& bytes, std::string& error) {
  std::random_device rd;
  const std::string temp = fmt::format("{}.tmp-{:08x}", path, rd());
  // O_EXCL refuses a name already taken, and the mode is given at creation, so the file is never
  // briefly readable by others.
  int fd = ::open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = fmt::format("cannot create {}: {}", temp, std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried; a short one continues from done, so 4096 of 10000 bytes
    // leaves 5904 to go.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Synced before the rename, so the target's name never points at bytes still unwritten.
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  if (!ok) error = fmt::format("cannot write {}: {}", temp, std::strerror(errno));
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = fmt::format("cannot close {}: {}", temp, std::strerror(errno));
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = fmt::format("cannot move {} into place: {}", path, std::strerror(errno));
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::optional<std::string> PrivateFile::read(const std::string& path, std::string& error) {
  std::error_code ec;
  // A missing file leaves error untouched, so pass it in empty to tell missing from unreadable.
  if (!fs::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!fs::is_regular_file(path, ec) || !in) {
    error = fmt::format("cannot open {}", path);
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file sets failbit on out, not on in, and still returns an empty string.
  if (in.bad()) {
    error = fmt::format("cannot read {}", path);
    return std::nullopt;
  }
  return out.str();
}

std::string PrivateFile::moveAside(const std::string& path) {
  const std::string target = fmt::format("{}.broken-{}", path, engine::Clock::nowUnix());
  return ::rename(path.c_str(), target.c_str()) == 0 ? target : std::string{};
}

}  // namespace platform
