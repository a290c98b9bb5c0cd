// The cloud-save side of the local data: the version the merge compares.
#pragma once

namespace game {

class GamePlayData {
 public:
  // Raises the profile's "version" by one, so the next merge treats the local data as newer.
  static void AddLocalDataVersion();
};

}  // namespace game
