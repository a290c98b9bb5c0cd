// Where the game's data files live: <repo>/assets in a build tree, or an
// assets folder beside (or above) the executable once installed.
#pragma once

#include <string>

namespace engine {

class AssetPaths {
 public:
  // $REDLINE_ASSETS_DIR when set, else the first assets folder found beside or
  // above the executable, else the source tree's.
  static std::string root();
  // root() + "/" + relative.
  static std::string path(const std::string& relative);
};

}  // namespace engine
