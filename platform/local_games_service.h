// The games service on the desktop: the person at the computer is the local
// user, known by a stable id kept in the data folder; saved games are files in
// <data>/games_service/ and the two boards live in games_service/leaderboards.json,
// seeded with nine rivals (named from assets/racers.json) so that no board is
// ever empty, each user's best kept. Its own views are plain full-screen panels.
// Every file is written whole and renamed into place, readable by the player only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/games_service.h"

namespace platform {

class LocalGamesService : public GamesService {
 public:
  static constexpr const char* kHighScoreBoard = "GlobalHighScorePelmarq";
  static constexpr const char* kHighDistanceBoard = "GlobalHighDistancePelmarq";
  static constexpr const char* kFolder = "games_service";

  // `dataFolder` holds games_service/; empty: the game's data folder.
  explicit LocalGamesService(std::string dataFolder = {});

  void authenticate(Owner owner, std::function<void(bool, const std::string&)> done) override;
  bool authenticated() const override { return signedIn_; }
  std::string localUserId() const override { return signedIn_ ? userId_ : std::string{}; }
  std::string localUserName() const override { return {}; }

  void openSavedGame(const std::string& name, ConflictResolution resolution, Owner owner,
                     std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) override;
  void readSavedGame(const SavedGameMetadata& game, Owner owner,
                     std::function<void(SavedGameRequestStatus, const std::optional<std::string>&)> done) override;
  void commitSavedGame(const SavedGameMetadata& game, const std::string& description, const std::string& bytes,
                       Owner owner, std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) override;
  void deleteSavedGame(const SavedGameMetadata& game) override;

  void reportScore(int64_t score, const std::string& boardId, Owner owner, std::function<void(bool)> done) override;
  void loadScores(const std::string& boardId, Owner owner,
                  std::function<void(const std::vector<LeaderboardScore>&)> done) override;
  void loadUsers(const std::vector<std::string>& ids, Owner owner,
                 std::function<void(const std::vector<UserProfile>&)> done) override;

  void showLeaderboardsUI() override;
  void showAchievementsUI() override;
  bool nativeViewOpen() const override;

  // The folder the files live in.
  std::string folder() const;
  // The board's scores, best first (ties in id order).
  std::vector<LeaderboardScore> topScores(const std::string& boardId, size_t max = 25);

  static constexpr size_t kRivals = 9;

 private:
  bool ensureUser(std::string& error);
  void loadBoards();
  bool saveBoards(std::string& error);
  static bool validName(const std::string& name);
  std::string savedGamePath(const std::string& name) const;

  std::string dataFolder_;
  std::string userId_;
  bool signedIn_ = false;
  bool boardsLoaded_ = false;
  std::map<std::string, std::map<std::string, int64_t>> boards_;  // board id -> user id -> best
  std::map<std::string, std::string> names_;                      // rival id -> name
};

}  // namespace platform
