// Files only the player may read, written whole: the bytes go to a fresh
// temporary file beside the target (mode 0600), are synced and then renamed
// over it, so a crash leaves the old file or the new one, never half of one.
#pragma once

#include <optional>
#include <string>

namespace platform {

class PrivateFile {
 public:
  // False (and why in `error`) when the file could not be written; the old one then stays.
  static bool write(const std::string& path, const std::string& bytes, std::string& error);
  // The whole file; none when it does not exist; none with `error` set when it cannot be read.
  static std::optional<std::string> read(const std::string& path, std::string& error);
  // Moves a file that cannot be used aside as "<path>.broken-<unix seconds>"; the new name, or empty.
  static std::string moveAside(const std::string& path);
  // Creates the folder (and its parents) with mode 0700.
  static bool ensureFolder(const std::string& path, std::string& error);
};

}  // namespace platform
