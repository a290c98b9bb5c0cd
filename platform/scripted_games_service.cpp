/*
 * Plays a games service from preset fields: each request that has an answer works out its result
 * at once, then queues a labelled callback through answer(). A result is therefore fixed when the
 * request is made, and changing a status field later does not alter an answer already waiting.
 * Callbacks may be empty; they are checked before the call.
 */
#include "platform/scripted_games_service.h"

namespace platform {

std::vector<std::string> ScriptedGamesService::pendingLabels() const {
  std::vector<std::string> out;
  for (auto& a : pending_) out.push_back(a.what);
  return out;
}

void ScriptedGamesService::deliverAll() {
  // Takes the oldest answer each time, so answers queued along the way are reached too. The limit
  // of 1000 ends a chain in which every answer queues another.
  for (int guard = 0; guard < 1000 && !pending_.empty(); ++guard) runAnswer(0);
}

void ScriptedGamesService::deliverAnswers() {
  // Holding stops only this route; deliver() and deliverAll() run answers directly.
  if (!holdAnswers) GamesService::deliverAnswers();
}

void ScriptedGamesService::authenticate(Owner owner, std::function<void(bool, const std::string&)> done) {
  ++authenticateCalls;
  const bool ok = signInSucceeds;
  // Takes effect before the answer is delivered, so authenticated() can be true while done still
  // waits. A refused attempt does not end an earlier sign-in.
  if (ok) signedIn_ = true;
  answer("authenticate", std::move(owner), [done = std::move(done), ok] {
    if (done) done(ok, ok ? "" : "sign-in refused");
  });
}

void ScriptedGamesService::openSavedGame(const std::string& name, ConflictResolution, Owner owner,
                                         std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) {
  opened.push_back(name);
  SavedGameMetadata meta{name, "", 0, openStatus == SavedGameRequestStatus::Success};
  // Being signed out overrides openStatus; the name is recorded either way.
  auto status = signedIn_ ? openStatus : SavedGameRequestStatus::AuthenticationError;
  answer("open " + name, std::move(owner), [done = std::move(done), status, meta] {
    if (done) done(status, meta);
  });
}

void ScriptedGamesService::readSavedGame(
    const SavedGameMetadata& game, Owner owner,
    std::function<void(SavedGameRequestStatus, const std::optional<std::string>&)> done) {
  auto status = readStatus;
  std::optional<std::string> bytes;
  // Success can still carry no data, when savedBytes itself is none.
  if (status == SavedGameRequestStatus::Success) bytes = savedBytes;
  answer("read " + game.filename, std::move(owner), [done = std::move(done), status, bytes] {
    if (done) done(status, bytes);
  });
}

void ScriptedGamesService::commitSavedGame(
    const SavedGameMetadata& game, const std::string& description, const std::string& bytes, Owner owner,
    std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) {
  auto status = commitStatus;
  SavedGameMetadata meta = game;
  // A failed commit records nothing, keeps the old copy and returns the caller's metadata
  // unchanged. A successful one replaces savedBytes now, so a read requested before its answer
  // arrives already sees the new bytes.
  if (status == SavedGameRequestStatus::Success) {
    commits.push_back(bytes);
    descriptions.push_back(description);
    savedBytes = bytes;
    meta.description = description;
  }
  answer("commit " + game.filename, std::move(owner), [done = std::move(done), status, meta] {
    if (done) done(status, meta);
  });
}

void ScriptedGamesService::deleteSavedGame(const SavedGameMetadata&) {
  ++deletes;
  // Set to empty text rather than none, which reads as a saved game never written.
  savedBytes = std::string{};
}

void ScriptedGamesService::reportScore(int64_t score, const std::string& boardId, Owner owner,
                                       std::function<void(bool)> done) {
  reports.emplace_back(boardId, score);
  const bool ok = reportSucceeds && signedIn_;
  answer("report " + boardId, std::move(owner), [done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void ScriptedGamesService::loadScores(const std::string& boardId, Owner owner,
                                      std::function<void(const std::vector<LeaderboardScore>&)> done) {
  std::vector<LeaderboardScore> scores;
  // An unknown board answers with an empty list.
  if (auto it = boards.find(boardId); it != boards.end()) scores = it->second;
  answer("scores " + boardId, std::move(owner), [done = std::move(done), scores] {
    if (done) done(scores);
  });
}

void ScriptedGamesService::loadUsers(const std::vector<std::string>& ids, Owner owner,
                                     std::function<void(const std::vector<UserProfile>&)> done) {
  userRequests.push_back(ids);
  std::vector<UserProfile> profiles;
  if (usersAnswer) {
    profiles = *usersAnswer;
  } else {
    // Unknown ids are left out, so two ids with one known give a single profile.
    for (auto& id : ids) {
      if (id == userId) profiles.push_back({id, userName});
      else if (auto it = names.find(id); it != names.end()) profiles.push_back({id, it->second});
    }
  }
  answer("users", std::move(owner), [done = std::move(done), profiles] {
    if (done) done(profiles);
  });
}

}  // namespace platform
