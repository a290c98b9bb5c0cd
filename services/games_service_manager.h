// The games service for the game: signs the player in when its object starts,
// then loads the saved game "Autosaved" and merges it into the profile; saves
// the profile's snapshot whenever a screen asks, deletes the saved game on a
// full reset, reports the two board scores and opens the service's own board.
// Every request answers on the main loop; this manager hands the service its
// turn once a frame. Signed out, everything but sign-in does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "platform/games_service.h"

namespace game {

class GamesServiceManager : public engine::Component {
 public:
  // The manager stored when it woke (cleared when it is destroyed), else none.
  static GamesServiceManager* Instance();

  // The boards' ids on the games service (also their names on the social interface).
  std::string highScoreBoardId = "GlobalHighScorePelmarq";
  std::string highDistanceBoardId = "GlobalHighDistancePelmarq";

  std::string mAutoSaveName;
  bool mAuthenticating = false;
  bool mIsServiceSupported = false;

  bool Authenticated() const;
  // Signs in and then runs `callback`; with checkServiceSupported nothing happens
  // where the service is unsupported or unreachable.
  void Authenticate(std::function<void()> callback, bool checkServiceSupported);
  void SaveToCloud();
  void LoadFromCloud();
  void DeleteAll();
  void DeleteGameData(const std::string& name);
  void ReportTotalHighScore(int HighScore);
  void ReportTotalHighDistance(int HighDistance);
  void ShowNativeLeaderboardUI();
  // The desktop's user has no name of its own: an empty name keeps the profile's.
  void SetSelfName(const std::string& name);
  // "" -> "Player", 1 or 2 characters get three blanks, more than 24 are cut to 24.
  void UpdateDisplayName(const std::string& name, bool isMust);
  static std::string normalisedDisplayName(const std::string& name);

  // Completion handlers.
  void LoadSavedGameOpened(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& game);
  void SavedGameLoaded(platform::SavedGameRequestStatus status, const std::optional<std::string>& data);
  void ProcessCloudData(const std::optional<std::string>& bytes);
  void SavedGameOpened(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& game);
  void SavedGameWritten(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& game);
  void DeleteSavedGame(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& game);
  void OnReportScoreFinished(bool success);
  void OnReportDistanceFinished(bool success);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // The load is over, whichever way: the sign-in's name update raises the version now,
  // after the merge, so a device one change behind the cloud still takes the cloud's copy.
  void finishLoad();
  platform::GamesService* service() const;
};

}  // namespace game
