/*
 * Implements the games service with files in one folder: a user id, a .sav and a .meta.json for
 * each saved game, and one file for the leaderboards. Requests do their work at once and queue
 * just the result through answer(), so state and files have already changed when a callback runs.
 * authenticate() has to succeed first; until then the saved-game and score requests answer with an
 * error, false or an empty list. The boards are read on first use, filled with rivals where
 * absent, kept in memory and written back whole.
 */
#include "platform/local_games_service.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/data_folder.h"
#include "engine/core/asset_paths.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/games_service_view.h"
#include "platform/private_file.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// The rivals' bests, so that a new player finds a rank on both boards: rival i
// (1-based) holds kSeedHighScores[i - 1]; the distance board ranks them in another order.
constexpr std::array<int64_t, LocalGamesService::kRivals> kSeedHighScores{152400, 118750, 96300, 71820, 55140,
                                                                           39600,  24880,  13250, 6400};
// Listed by place, best first, and paired with kDistanceOrder, not with the rival number.
constexpr std::array<int64_t, LocalGamesService::kRivals> kSeedDistances{61000, 47000, 35000, 26000, 19000,
                                                                         14000, 9000,  5000,  2000};
// The rival at each place: rival 3 leads with 61000, rival 1 follows with 47000. It must hold each
// number from 1 to kRivals once, because loadBoards() searches it for every rival and uses the
// position found as an index.
constexpr std::array<int, LocalGamesService::kRivals> kDistanceOrder{3, 1, 5, 2, 7, 4, 9, 6, 8};

std::string rivalId(int i) { return fmt::format("rival_{}", i); }

// Ids are short words of letters, digits, '_' and '-': safe in a file and a log line.
bool validId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  // Plain ASCII ranges do not depend on the locale. With '.' and '/' refused, a name such as
  // "../x" cannot lead out of the folder when it becomes part of a path.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Names of the first nine rivals of the racer roster (the player's own card is skipped).
std::vector<std::string> rivalNames() {
  std::vector<std::string> names;
  std::string error;
  const std::string path = engine::AssetPaths::path("racers.json");
  if (auto text = PrivateFile::read(path, error)) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("racers") && j["racers"].is_array())
      for (auto& r : j["racers"]) {
        if (!r.is_object() || !r.contains("name") || !r["name"].is_string()) continue;
        if (r.value("label", std::string{}) == "Player") continue;
        std::string name = r["name"].get<std::string>();
        if (!name.empty()) names.push_back(name);
        if (names.size() == LocalGamesService::kRivals) break;
      }
  }
  if (names.size() < LocalGamesService::kRivals)
    engine::log::warn("games service: {} holds {} rival names; the rest are numbered", path, names.size());
  // Numbering follows the position in the list: if the file gives seven names, the last two become
  // "Rival 8" and "Rival 9". The caller can therefore index all kRivals entries.
  for (size_t i = names.size(); i < LocalGamesService::kRivals; ++i) names.push_back(fmt::format("Rival {}", i + 1));
  return names;
}

std::string grouped(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 152400 has six
    // digits, so it falls before index 3, giving "152,400". Index 0 is left out so that no number
    // starts with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

std::string term(const std::string& key, const std::string& fallback) { return GamesServiceView::term(key, fallback); }

}  // namespace

LocalGamesService::LocalGamesService(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::string LocalGamesService::folder() const {
  // Worked out on each call, so without a folder of its own the service follows the engine's
  // current data folder.
  return (dataFolder_.empty() ? engine::DataFolder::path() : dataFolder_) + "/" + kFolder;
}

bool LocalGamesService::validName(const std::string& name) { return validId(name); }

std::string LocalGamesService::savedGamePath(const std::string& name) const { return folder() + "/" + name + ".sav"; }

// ---------------------------------------------------------------- local user

bool LocalGamesService::ensureUser(std::string& error) {
  // Once an id is known nothing is read again, so repeated sign-ins keep the same user.
  if (!userId_.empty()) return true;
  if (!PrivateFile::ensureFolder(folder(), error)) return false;
  const std::string path = folder() + "/local_user.json";
  std::string readError;
  // Three outcomes: text was read; no text but an error, which stops the sign-in; or neither,
  // which is taken as no user yet and leads to a new id.
  if (auto text = PrivateFile::read(path, readError)) {
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("id") && j["id"].is_string() &&
        validId(j["id"].get<std::string>())) {
      userId_ = j["id"].get<std::string>();
      return true;
    }
    // The move itself happens in the arguments of this log call, so removing the message would
    // also remove the move, and the write below would go to the old file's path.
    engine::log::error("games service: {} holds no user id; moved aside as '{}', a new local user is made", path,
                       PrivateFile::moveAside(path));
  } else if (!readError.empty()) {
    // No new id is made here: it would cut the user off from the scores stored under the old one.
    error = readError;
    return false;
  }
  std::random_device rd;
  // Two random values of eight hex digits each make an id of 22 characters, which passes validId()
  // when it is read back.
  std::string id = fmt::format("local_{:08x}{:08x}", rd(), rd());
  if (!PrivateFile::write(path, Json{{"id", id}}.dump() + "\n", error)) return false;
  // Set only after the write has succeeded, so the service does not sign in a user whose id the
  // next run could not find.
  userId_ = id;
  engine::log::info("games service: new local user {}", userId_);
  return true;
}

void LocalGamesService::authenticate(Owner owner, std::function<void(bool, const std::string&)> done) {
  std::string error;
  bool ok = ensureUser(error);
  if (ok) signedIn_ = true;
  else engine::log::error("games service: cannot keep the local user: {}", error);
  // The result is captured by value, because the callback runs after this function has returned.
  answer("authenticate", std::move(owner), [done = std::move(done), ok, error] {
    if (done) done(ok, ok ? std::string{} : error);
  });
}

// ---------------------------------------------------------------- saved games

void LocalGamesService::openSavedGame(const std::string& name, ConflictResolution, Owner owner,
                                      std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) {
  SavedGameMetadata meta;
  meta.filename = name;
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  std::string error;
  // The first check that fails sets the status. The name is checked before any path is built from
  // it.
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!validName(name)) status = SavedGameRequestStatus::BadInputError;
  else if (!PrivateFile::ensureFolder(folder(), error)) status = SavedGameRequestStatus::InternalError;
  if (status == SavedGameRequestStatus::Success) {
    // One device holds one copy: there is never a conflict to resolve.
    std::string metaError;
    // Metadata is optional: if it is absent or cannot be parsed, the open still succeeds, with an
    // empty description and a modified time of 0.
    if (auto text = PrivateFile::read(folder() + "/" + name + ".meta.json", metaError)) {
      Json j = Json::parse(*text, nullptr, false);
      if (!j.is_discarded() && j.is_object()) {
        if (j.contains("description") && j["description"].is_string()) meta.description = j["description"];
        if (j.contains("modified") && j["modified"].is_number_integer()) meta.lastModifiedUnix = j["modified"];
      }
    }
    // readSavedGame() and commitSavedGame() refuse metadata without this flag, so a game has to be
    // opened first.
    meta.isOpen = true;
  }
  answer("open " + name, std::move(owner), [done = std::move(done), status, meta] {
    if (done) done(status, meta);
  });
}

void LocalGamesService::readSavedGame(const SavedGameMetadata& game, Owner owner,
                                      std::function<void(SavedGameRequestStatus, const std::optional<std::string>&)> done) {
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  std::optional<std::string> bytes;
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!game.isOpen || !validName(game.filename)) status = SavedGameRequestStatus::BadInputError;
  else {
    std::string error;
    bytes = PrivateFile::read(savedGamePath(game.filename), error);
    // Tested before the missing-bytes case, so that a failed read is reported as an error and not
    // taken for an empty saved game.
    if (!error.empty()) {
      engine::log::error("games service: {}", error);
      status = SavedGameRequestStatus::InternalError;
    } else if (!bytes) {
      bytes = std::string{};  // opened but never written: a saved game with no content yet
    }
  }
  answer("read " + game.filename, std::move(owner), [done = std::move(done), status, bytes] {
    if (done) done(status, bytes);
  });
}

void LocalGamesService::commitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                        const std::string& bytes, Owner owner,
                                        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> done) {
  // Starts as a copy of the caller's metadata, which a failed commit hands back unchanged.
  SavedGameMetadata meta = game;
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  std::string error;
  if (!signedIn_) status = SavedGameRequestStatus::AuthenticationError;
  else if (!game.isOpen || !validName(game.filename)) status = SavedGameRequestStatus::BadInputError;
  else if (!PrivateFile::ensureFolder(folder(), error) || !PrivateFile::write(savedGamePath(game.filename), bytes, error))
    status = SavedGameRequestStatus::InternalError;
  if (status == SavedGameRequestStatus::Success) {
    meta.description = description;
    meta.lastModifiedUnix = engine::Clock::nowUnix();
    std::string metaError;
    Json j{{"description", description}, {"modified", meta.lastModifiedUnix}};
    // Written after the saved bytes. A failure here is just a warning and the status stays
    // Success, because the game's content is already stored.
    if (!PrivateFile::write(folder() + "/" + game.filename + ".meta.json", j.dump() + "\n", metaError))
      engine::log::warn("games service: the saved game's description was not kept: {}", metaError);
  } else if (!error.empty()) {
    engine::log::error("games service: {}", error);
  }
  answer("commit " + game.filename, std::move(owner), [done = std::move(done), status, meta] {
    if (done) done(status, meta);
  });
}

// Works at once and queues no answer. The game need not be open, but the user must be signed in
// and the name valid.
void LocalGamesService::deleteSavedGame(const SavedGameMetadata& game) {
  if (!signedIn_ || !validName(game.filename)) return;
  std::error_code ec;
  // The error_code form does not throw, so a missing .sav file does not keep the metadata below
  // from being removed. Metadata left behind would give its old description to the next game
  // opened under this name.
  std::filesystem::remove(savedGamePath(game.filename), ec);
  std::filesystem::remove(folder() + "/" + game.filename + ".meta.json", ec);
  engine::log::info("games service: saved game {} deleted", game.filename);
}

// ---------------------------------------------------------------- leaderboards

void LocalGamesService::loadBoards() {
  // Reads the file once per service object; from then on the maps in memory are what counts, and
  // later changes to the file are not noticed.
  if (boardsLoaded_) return;
  boardsLoaded_ = true;
  const std::string path = folder() + "/leaderboards.json";
  std::string error;
  bool changed = false;
  if (auto text = PrivateFile::read(path, error)) {
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      // As with the user file, the move is made inside the log call's arguments.
      engine::log::error("games service: {} is not readable; moved aside as '{}' and the boards start again", path,
                         PrivateFile::moveAside(path));
    } else {
      if (j.contains("users") && j["users"].is_object())
        for (auto& [id, name] : j["users"].items())
          if (validId(id) && name.is_string()) names_[id] = name.get<std::string>();
      if (j.contains("boards") && j["boards"].is_object())
        for (auto& [board, scores] : j["boards"].items()) {
          if (!validId(board) || !scores.is_object()) continue;
          // Creates the board even if no score in it is valid. An empty board in the file
          // therefore counts as present and gets no rivals below.
          auto& best = boards_[board];
          for (auto& [id, value] : scores.items())
            if (validId(id) && value.is_number_integer()) best[id] = value.get<int64_t>();
        }
    }
  } else if (!error.empty()) {
    engine::log::error("games service: {}", error);
  }
  std::vector<std::string> names;
  // Fills a board only if it does not exist yet, so stored scores are not overwritten.
  auto seed = [&](const std::string& board, auto valueOf) {
    if (boards_.count(board)) return;
    // The racer file is read only if a board needs filling, and once for both boards.
    if (names.empty()) names = rivalNames();
    auto& best = boards_[board];
    for (int i = 1; i <= static_cast<int>(kRivals); ++i) {
      best[rivalId(i)] = valueOf(i);
      // A name already loaded from the file wins over the racer roster.
      if (!names_.count(rivalId(i))) names_[rivalId(i)] = names[static_cast<size_t>(i - 1)];
    }
    changed = true;
  };
  seed(kHighScoreBoard, [](int i) { return kSeedHighScores[static_cast<size_t>(i - 1)]; });
  seed(kHighDistanceBoard, [](int i) {
    // Turns a rival number into a place: rival 5 is found at index 2 and gets 35000.
    size_t place = static_cast<size_t>(std::find(kDistanceOrder.begin(), kDistanceOrder.end(), i) - kDistanceOrder.begin());
    return kSeedDistances[place];
  });
  // Nothing is written if both boards came from the file. If saving fails, the boards stay usable
  // in memory.
  if (changed) {
    std::string saveError;
    if (!PrivateFile::ensureFolder(folder(), saveError) || !saveBoards(saveError))
      engine::log::warn("games service: the boards are kept in memory only: {}", saveError);
  }
}

// Rewrites the whole file from the two maps, so entries that loadBoards() skipped do not survive
// the next save.
bool LocalGamesService::saveBoards(std::string& error) {
  Json j{{"users", Json::object()}, {"boards", Json::object()}};
  for (auto& [id, name] : names_) j["users"][id] = name;
  for (auto& [board, best] : boards_) {
    // Set even for a board without scores, so that it is still present when read back.
    j["boards"][board] = Json::object();
    for (auto& [id, value] : best) j["boards"][board][id] = value;
  }
  // By default dump() throws on text that is not valid UTF-8; the replace handler puts in a
  // substitute character instead, so one bad name cannot stop the save.
  return PrivateFile::write(folder() + "/leaderboards.json",
                            j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error);
}

// Loads the boards itself, so callers need no order of their own. An unknown board gives an empty
// list.
std::vector<LeaderboardScore> LocalGamesService::topScores(const std::string& boardId, size_t max) {
  loadBoards();
  std::vector<LeaderboardScore> out;
  auto it = boards_.find(boardId);
  if (it == boards_.end()) return out;
  for (auto& [id, value] : it->second) out.push_back({id, value, 0});
  // Stable, so equal scores keep the order in which the board held them.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
  // Cut only after sorting, or good scores might be lost. Ranks then follow position, so two equal
  // scores at the top get 1 and 2, not a shared rank.
  if (out.size() > max) out.resize(max);
  for (size_t i = 0; i < out.size(); ++i) out[i].rank = static_cast<int>(i + 1);
  return out;
}

void LocalGamesService::reportScore(int64_t score, const std::string& boardId, Owner owner,
                                    std::function<void(bool)> done) {
  bool ok = false;
  if (signedIn_) {
    loadBoards();
    // Looked up with find(), so that a misspelt id does not create a new board.
    auto it = boards_.find(boardId);
    if (it == boards_.end()) {
      engine::log::warn("games service: no board '{}'", boardId);
    } else {
      // A first report creates the entry at 0, and a lower score changes nothing: with a best of
      // 900, reporting 700 leaves 900. A negative first score is thus kept as 0.
      auto& best = it->second[userId_];
      best = std::max(best, score);
      std::string error;
      // The answer tells whether the file was written, not whether the score was a new best.
      ok = saveBoards(error);
      if (!ok) engine::log::error("games service: the score was not kept: {}", error);
    }
  }
  answer("report " + boardId, std::move(owner), [done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void LocalGamesService::loadScores(const std::string& boardId, Owner owner,
                                   std::function<void(const std::vector<LeaderboardScore>&)> done) {
  std::vector<LeaderboardScore> scores;
  if (signedIn_) scores = topScores(boardId);
  answer("scores " + boardId, std::move(owner), [done = std::move(done), scores] {
    if (done) done(scores);
  });
}

void LocalGamesService::loadUsers(const std::vector<std::string>& ids, Owner owner,
                                  std::function<void(const std::vector<UserProfile>&)> done) {
  std::vector<UserProfile> profiles;
  if (signedIn_) {
    loadBoards();
    // Unknown ids are left out, so the result may be shorter than the request; callers should
    // match profiles by id, not by position.
    for (auto& id : ids) {
      // Compared first, since the local user's name comes from localUserName() and reporting a
      // score adds no entry to names_.
      if (id == userId_) profiles.push_back({id, localUserName()});
      else if (auto it = names_.find(id); it != names_.end()) profiles.push_back({id, it->second});
    }
  }
  answer("users", std::move(owner), [done = std::move(done), profiles] {
    if (done) done(profiles);
  });
}

// ---------------------------------------------------------------- views

void LocalGamesService::showLeaderboardsUI() {
  std::vector<GamesServiceView::Column> columns;
  for (const char* board : {kHighScoreBoard, kHighDistanceBoard}) {
    // The board id serves both as the localization key and as the heading if there is no
    // translation.
    GamesServiceView::Column column{term(board, board), {}};
    // Does not ask for a sign-in: topScores() loads the boards by itself, and with userId_ still
    // empty no line is marked as the user's own.
    for (auto& s : topScores(board, 10)) {
      bool own = s.userId == userId_;
      // Falls back from the user's own label to the stored name and then to the bare id. Counting
      // first keeps the [] lookup from adding an empty name, which the next save would write out.
      std::string name = own ? term("games_service_you", "You") : names_.count(s.userId) ? names_[s.userId] : s.userId;
      column.lines.push_back({name, grouped(s.value), own});
    }
    columns.push_back(std::move(column));
  }
  GamesServiceView::open(term("games_service_leaderboards", "Leaderboards"), columns,
                         term("games_service_no_scores", "No scores yet."));
}

// Passing no columns makes the view show its note instead.
void LocalGamesService::showAchievementsUI() {
  GamesServiceView::open(term("games_service_achievements", "Achievements"), {},
                         term("games_service_no_achievements", "No achievements yet."));
}

// Asks the view itself, so it turns false as soon as the panel closes, whether by button, by key
// or by destruction.
bool LocalGamesService::nativeViewOpen() const { return GamesServiceView::current() != nullptr; }

}  // namespace platform
