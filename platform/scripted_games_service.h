// A games service for tests: every answer is set beforehand (signed out,
// failed opens, reads and writes, a cloud copy or none, boards and profiles),
// every request is recorded, and answers may be held back and delivered in any
// order the test picks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/games_service.h"

namespace platform {

class ScriptedGamesService : public GamesService {
 public:
  // ---- What the requests answer ----
  bool supported = true;
  bool reachable = true;
  bool signInSucceeds = true;
  std::string userId = "local_user";
  std::string userName;
  SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;
  SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;
  SavedGameRequestStatus commitStatus = SavedGameRequestStatus::Success;
  // The cloud copy: empty text for a saved game never written, none for a read with no data.
  std::optional<std::string> savedBytes = std::string{};
  bool reportSucceeds = true;
  std::map<std::string, std::vector<LeaderboardScore>> boards;
  std::map<std::string, std::string> names;                 // profiles by user id
  std::optional<std::vector<UserProfile>> usersAnswer;      // when set, every profile answer is exactly this
  // Held answers wait for deliver(); deliverAnswers() then delivers nothing.
  bool holdAnswers = false;

  // ---- What was asked ----
  int authenticateCalls = 0;
  std::vector<std::string> opened;        // names, in order
  std::vector<std::string> commits;       // bytes of each successful commit
  std::vector<std::string> descriptions;  // their descriptions
  int deletes = 0;
  std::vector<std::pair<std::string, int64_t>> reports;  // board id, score
  std::vector<std::vector<std::string>> userRequests;
  int leaderboardViews = 0, achievementViews = 0;

  void signOut() { signedIn_ = false; }
  // The labels of the answers waiting, oldest first ("open Autosaved", "scores <board>", "users"...).
  std::vector<std::string> pendingLabels() const;
  void deliver(size_t index) { runAnswer(index); }
  // Delivers until nothing waits, answers that follow from answers included.
  void deliverAll();
  void deliverAnswers() override;

  bool isSupported() const override { return supported; }
  bool internetReachable() const override { return reachable; }
  void authenticate(Owner owner, std::function<void(bool, const std::string&)> done) override;
  bool authenticated() const override { return signedIn_; }
  std::string localUserId() const override { return signedIn_ ? userId : std::string{}; }
  std::string localUserName() const override { return userName; }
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
  void showLeaderboardsUI() override { ++leaderboardViews; }
  void showAchievementsUI() override { ++achievementViews; }
  bool nativeViewOpen() const override { return false; }

 private:
  bool signedIn_ = false;
};

}  // namespace platform
