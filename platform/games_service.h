// The platform's games service: sign-in of the local user, one or more saved
// games, leaderboards (report a score, load a board's top scores and the
// profiles of their users) and the service's own views. The same service is
// the platform's social interface, so its board ids are also the names scores
// are posted under.
//
// Every request answers later, on the main loop: answers queue up and run
// when deliverAnswers() is called (the games-service manager does so once per
// frame). An answer whose owner is gone by then is dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
const char* statusName(SavedGameRequestStatus status);

// Which copy an open takes when the service holds more than one.
enum class ConflictResolution { UseMostRecentlySaved, UseLongestPlaytime };

struct SavedGameMetadata {
  std::string filename;
  std::string description;
  int64_t lastModifiedUnix = 0;  // 0: never written
  bool isOpen = false;
  // "Autosaved (Saved Game at ..., modified 1700000000)" for the log.
  std::string toString() const;
};

struct LeaderboardScore {
  std::string userId;
  int64_t value = 0;
  int rank = 0;  // 1 for the best
};

struct UserProfile {
  std::string id;
  std::string userName;  // may be empty: the desktop's local user has no name of its own
};

class GamesService {
 public:
  // An answer's owner: the lifetime token of the object that asked. An empty
  // one (Owner{}) never expires.
  using Owner = std::weak_ptr<const void>;

  virtual ~GamesService() = default;

  // The installed service; null where the platform has none.
  static GamesService* current();
  // Replaces the service (nullptr removes it). Pending answers of the old one are dropped with it.
  static void install(std::unique_ptr<GamesService> service);

  virtual bool isSupported() const { return true; }
  virtual bool internetReachable() const { return true; }

  // ---- Local user ----
  virtual void authenticate(Owner owner, std::function<void(bool ok, const std::string& error)> done) = 0;
  virtual bool authenticated() const = 0;
  virtual std::string localUserId() const = 0;
  virtual std::string localUserName() const = 0;

  // ---- Saved games ----
  virtual void openSavedGame(const std::string& name, ConflictResolution resolution, Owner owner,
                             std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) = 0;
  // The bytes of an opened game: empty for one never written, none when the service has no data to give.
  virtual void readSavedGame(const SavedGameMetadata& game, Owner owner,
                             std::function<void(SavedGameRequestStatus, const std::optional<std::string>&)> done) = 0;
  virtual void commitSavedGame(const SavedGameMetadata& game, const std::string& description, const std::string& bytes,
                               Owner owner,
                               std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) = 0;
  virtual void deleteSavedGame(const SavedGameMetadata& game) = 0;

  // ---- Leaderboards ----
  virtual void reportScore(int64_t score, const std::string& boardId, Owner owner, std::function<void(bool ok)> done) = 0;
  // The board's default query: its top scores, best first.
  virtual void loadScores(const std::string& boardId, Owner owner,
                          std::function<void(const std::vector<LeaderboardScore>&)> done) = 0;
  // Profiles of the ids it knows, in the order asked.
  virtual void loadUsers(const std::vector<std::string>& ids, Owner owner,
                         std::function<void(const std::vector<UserProfile>&)> done) = 0;

  // ---- The service's own views ----
  virtual void showLeaderboardsUI() = 0;
  virtual void showAchievementsUI() = 0;
  virtual bool nativeViewOpen() const = 0;

  // Runs the answers queued before this call; main loop only.
  virtual void deliverAnswers();
  size_t pendingAnswerCount() const { return pending_.size(); }

 protected:
  struct PendingAnswer {
    std::string what;  // "scores GlobalHighScorePelmarq", for tests and the log
    Owner owner;
    bool owned = false;
    std::function<void()> run;
  };
  void answer(std::string what, Owner owner, std::function<void()> run);
  // Runs one queued answer (and drops it) unless its owner is gone.
  void runAnswer(size_t index);
  std::deque<PendingAnswer> pending_;
};

}  // namespace platform
