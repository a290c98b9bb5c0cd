// Where the game keeps the store, the saved game, analytics, pictures and recordings:
// --data-dir, else $REDLINE_DATA_DIR, else $XDG_DATA_HOME/redline, else ~/.local/share/redline.
#pragma once

#include <string>

namespace engine {

class DataFolder {
 public:
  static std::string resolve(const std::string& fromFlag);
  static const std::string& path();
  static void set(const std::string& path);
  // path() + "/" + name, creating path() when missing.
  static std::string file(const std::string& name);
  // Creates the folder (and parents) with mode 0700; false on failure.
  static bool ensure(const std::string& path);
  // Creates the folder as ensure() does and checks that files can be made in
  // it; false, with the reason, for an empty path, one that names something
  // other than a folder, or a folder that cannot be created or written.
  static bool usable(const std::string& path, std::string& reason);
};

}  // namespace engine
