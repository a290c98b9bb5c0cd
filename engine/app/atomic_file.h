// Whole-file writes that a crash cannot leave half done: the text goes to a
// temporary file beside the target, is synced to disk and renamed into place,
// so a reader finds either the old file or the new one.
#pragma once

#include <optional>
#include <string>

namespace engine {

class AtomicFile {
 public:
  // Creates missing parent folders (mode 0700). False with the reason on failure;
  // the old file is then left as it was.
  static bool write(const std::string& path, const std::string& contents, std::string& error);
  // The whole file, or none when it does not exist or cannot be read.
  static std::optional<std::string> read(const std::string& path);
};

}  // namespace engine
