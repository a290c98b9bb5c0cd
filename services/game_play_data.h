// The cloud copy of the player's progress: a one-line snapshot of the profile
// with a version number. The device whose version is higher wins a merge: a
// newer cloud copy replaces the local values, a newer local copy is uploaded,
// equal versions change nothing.
#pragma once

#include <string>

namespace game {

class GamePlayData {
 public:
  // The snapshot's keys, in the order the writer puts them.
  static constexpr const char* savedDataVersion = "SavedDataVersion";
  static constexpr const char* playerName = "PlayerName";
  static constexpr const char* avatar = "Avatar";
  static constexpr const char* country = "Country";
  static constexpr const char* playerVipPoint = "PlayerVipPoint";
  static constexpr const char* missionId = "MissionId";
  static constexpr const char* level = "Level";
  static constexpr const char* tickets = "Tickets";
  static constexpr const char* coins = "Coins";
  static constexpr const char* selectedLevel = "SelectedLevel";
  static constexpr const char* selectedLaneType = "SelectedLaneType";
  static constexpr const char* selectedGameType = "SelectedGameType";
  static constexpr const char* highScore = "HighScore";
  static constexpr const char* highscoreForMaxDistance = "HighscoreForMaxDistance";
  static constexpr const char* carPurchased = "CarPurchased";
  static constexpr const char* mapLevelPassed = "MapLevelPassed";
  static constexpr const char* policeMaxDistance = "PoliceMaxDistance";
  static constexpr const char* policeMaxEliminated = "PoliceMaxEliminated";
  static constexpr const char* freeRideDistance = "FreeRideDistance";

  // Raises the profile's "version" by one, so the next merge treats the local data as newer.
  static void AddLocalDataVersion();
  // Raises the local version by one and returns the snapshot carrying it.
  static std::string GetUploadString();
  // Merges a downloaded snapshot: an empty one, or an older one, uploads the
  // local data; a newer one replaces the local values. A snapshot that is not
  // whole and well-formed changes nothing and uploads nothing.
  static void DealCloudData(const std::string& resultData);

  // A best distance (km) as the boards and the snapshot carry it: its whole
  // part times 1000, clamped to the int range; 0 for infinity or NaN.
  static int distanceForBoard(float bestDistance);
};

}  // namespace game
