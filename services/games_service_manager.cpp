/*
 * Signs the player in and moves the profile's snapshot between the device and a saved game through
 * chains of requests, each answer starting the next step. A load opens the saved game, reads it,
 * hands the text to GamePlayData for merging and ends in a name update that also raises the local
 * version. A save opens the game, builds the snapshot and commits it. Answers arrive through the
 * per-frame update, so results are not ready when a request returns. Load, save and full delete
 * share the saved game's name, which a successful open during loading replaces with the service's.
 */
#include "services/games_service_manager.h"

#include <fmt/format.h>

#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"
#include "services/game_play_data.h"

namespace game {

using platform::SavedGameMetadata;
using platform::SavedGameRequestStatus;
using platform::statusName;

namespace {
// Set in awake and cleared in onDestroy or by the callback registered below; it points to the
// component without owning it.
GamesServiceManager* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("GamesServiceManager", [] { g_instance = nullptr; });

// Marks that a save from this device has succeeded. Only its presence is tested, not its value.
constexpr const char* kSavedPlayerData = "SavedPlayerData";

// Counts the bytes that start a UTF-8 character, leaving out continuation bytes (binary 10xxxxxx).
// "é" is C3 A9: the first counts, the second does not, so the result is 1.
size_t characterCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `count` characters (UTF-8), never half of one.
std::string firstCharacters(const std::string& s, size_t count) {
  // `seen` numbers the character starts, and the cut falls on the start of the first one too many.
  // With count 2, "aéb" is cut at byte 3, where b begins, giving "aé". A shorter text comes back
  // whole.
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count) return s.substr(0, i);
  return s;
}
}  // namespace

GamesServiceManager* GamesServiceManager::Instance() {
  (void)g_registered;
  return g_instance;
}

platform::GamesService* GamesServiceManager::service() const { return platform::GamesService::current(); }

void GamesServiceManager::awake() {
  g_instance = this;
  mAutoSaveName = "Autosaved";
  auto* s = service();
  // Asked once and kept; start and Authenticate go by this stored answer.
  mIsServiceSupported = s && s->isSupported();
  engine::log::info("Games service supported: {}", mIsServiceSupported ? "True" : "False");
}

void GamesServiceManager::start() {
  // Loading is the sign-in's callback, so it runs after a success and not at all when the sign-in
  // fails.
  if (!Authenticated() && mIsServiceSupported) Authenticate([this] { LoadFromCloud(); }, true);
}

void GamesServiceManager::update() {
  if (auto* s = service()) s->deliverAnswers();
}

void GamesServiceManager::onDestroy() {
  // A manager that woke later has taken the pointer over, and destroying the earlier one must not
  // clear it.
  if (g_instance == this) g_instance = nullptr;
}

bool GamesServiceManager::Authenticated() const {
  auto* s = service();
  return s && s->authenticated();
}

// ---------------------------------------------------------------- sign-in

void GamesServiceManager::Authenticate(std::function<void()> callback, bool checkServiceSupported) {
  auto* s = service();
  // With the check on, an unsupported or unreachable service ends the call silently, before the
  // warnings below.
  if (checkServiceSupported && (!mIsServiceSupported || !s || !s->internetReachable())) return;
  if (!s) {
    engine::log::warn("No games service to sign in to");
    return;
  }
  // A call made while another sign-in is pending is dropped together with its callback.
  if (Authenticated() || mAuthenticating) {
    engine::log::warn("Ignoring repeated call to Authenticate().");
    return;
  }
  // Set before the request: if the answer came inside the call, setting it afterwards would leave
  // it true and block later sign-ins.
  mAuthenticating = true;
  s->authenticate(lifetime(), [this, callback = std::move(callback)](bool ok, const std::string& error) {
    mAuthenticating = false;
    // The callback is dropped on failure, but the flag is down again, so a new attempt can be
    // made.
    if (!ok) {
      engine::log::warn("Failed to sign in to the games service: {}", error);
      return;
    }
    engine::log::info("Login successful!");
    if (callback) callback();
  });
}

void GamesServiceManager::SetSelfName(const std::string& name) {
  auto* profile = PlayerProfile::instance();
  if (profile && !name.empty()) profile->setPlayerName(name);
  // Raised even when the name was empty and nothing was set, so every finished load leaves the
  // local data one version higher.
  GamePlayData::AddLocalDataVersion();
}

std::string GamesServiceManager::normalisedDisplayName(const std::string& name) {
  // Lengths are counted in characters, not bytes: a name of two three-byte letters counts as 2 and
  // is padded, not taken as 6.
  const size_t n = characterCount(name);
  if (n == 0) return "Player";
  if (n <= 2) return name + "   ";
  if (n > 24) return firstCharacters(name, 24);
  return name;
}

void GamesServiceManager::UpdateDisplayName(const std::string& name, bool /*isMust*/) {
  SetSelfName(normalisedDisplayName(name));
}

// ---------------------------------------------------------------- load

void GamesServiceManager::LoadFromCloud() {
  // Authenticated() is true only while there is a service, so service() can be used below without
  // a null test.
  if (!Authenticated()) return;
  engine::log::info("Loading game progress from the cloud...");
  service()->openSavedGame(mAutoSaveName, platform::ConflictResolution::UseMostRecentlySaved, lifetime(),
                           [this](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                             LoadSavedGameOpened(status, game);
                           });
}

void GamesServiceManager::LoadSavedGameOpened(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameRequestStatus::Success) {
    engine::log::error("Error opening game: {}", statusName(status));
    // No marker means no save from here has been confirmed yet, so a first one is tried. With the
    // marker set, a failed opening uploads nothing.
    if (!engine::Prefs::hasKey(kSavedPlayerData)) SaveToCloud();
    finishLoad();
    return;
  }
  engine::log::info("Saved Game Opened : {}", game.filename);
  // Later saves and DeleteAll use the name the service gave.
  mAutoSaveName = game.filename;
  service()->readSavedGame(game, lifetime(), [this](SavedGameRequestStatus s, const std::optional<std::string>& data) {
    SavedGameLoaded(s, data);
  });
}

void GamesServiceManager::SavedGameLoaded(SavedGameRequestStatus status, const std::optional<std::string>& data) {
  if (status != SavedGameRequestStatus::Success) {
    // Nothing is uploaded after a failed read, since the cloud's version is not known at this
    // point.
    engine::log::error("Error loading game: {}", statusName(status));
    finishLoad();
    return;
  }
  ProcessCloudData(data);
}

void GamesServiceManager::ProcessCloudData(const std::optional<std::string>& bytes) {
  // None and an empty text differ: none ends the load without a merge, while an empty text goes on
  // to DealCloudData, which uploads the local data.
  if (!bytes) {
    engine::log::error("No data saved to the cloud yet...");
    finishLoad();
    return;
  }
  engine::log::info("Decoding cloud data from bytes...");
  engine::log::info("Loaded string data : {}", *bytes);
  engine::log::info("Merging with existing game progress.");
  GamePlayData::DealCloudData(*bytes);
  finishLoad();
}

// With local 4 and cloud 5, raising the version before the merge would make it 5 against 5, and
// the cloud's progress would be passed over.
void GamesServiceManager::finishLoad() {
  auto* s = service();
  SetSelfName(s ? s->localUserName() : std::string{});
}

// ---------------------------------------------------------------- save

void GamesServiceManager::SaveToCloud() {
  if (!Authenticated()) return;
  engine::log::info("Saving progress to the cloud...");
  // Nothing is taken from the profile yet; that happens in SavedGameOpened.
  service()->openSavedGame(mAutoSaveName, platform::ConflictResolution::UseMostRecentlySaved, lifetime(),
                           [this](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                             SavedGameOpened(status, game);
                           });
}

void GamesServiceManager::SavedGameOpened(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameRequestStatus::Success) {
    engine::log::error("Error opening game: {}", statusName(status));
    return;
  }
  // Asked again because the sign-in may have ended between the request and its answer.
  if (!Authenticated()) return;
  engine::log::info("Saving to {}", game.toString());
  // Building the snapshot raises the local version, and it stays raised even if the commit below
  // fails.
  std::string bytes = GamePlayData::GetUploadString();
  if (bytes.empty()) return;
  const engine::DateTime now = engine::Clock::nowLocal();
  const std::string description = fmt::format("Saved Game at {:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year,
                                              now.month, now.day, now.hour, now.minute, now.second);
  service()->commitSavedGame(game, description, bytes, lifetime(),
                             [this](SavedGameRequestStatus s, const SavedGameMetadata& written) {
                               SavedGameWritten(s, written);
                             });
}

void GamesServiceManager::SavedGameWritten(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameRequestStatus::Success) {
    engine::log::error("Error saving game: {}", statusName(status));
    return;
  }
  engine::log::info("Game {} written", game.description);
  // Written after a confirmed save only, as LoadSavedGameOpened reads it as proof that one took
  // place.
  if (!engine::Prefs::hasKey(kSavedPlayerData)) engine::Prefs::setInt(kSavedPlayerData, 1);
}

// ---------------------------------------------------------------- delete

void GamesServiceManager::DeleteAll() { DeleteGameData(mAutoSaveName); }

void GamesServiceManager::DeleteGameData(const std::string& name) {
  if (!Authenticated()) return;
  // A saved game is deleted by the metadata the service returns, so it has to be opened first.
  service()->openSavedGame(name, platform::ConflictResolution::UseLongestPlaytime, lifetime(),
                           [this](SavedGameRequestStatus status, const SavedGameMetadata& game) {
                             DeleteSavedGame(status, game);
                           });
}

void GamesServiceManager::DeleteSavedGame(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status == SavedGameRequestStatus::Success && service()) service()->deleteSavedGame(game);
}

// ---------------------------------------------------------------- boards

void GamesServiceManager::ReportTotalHighScore(int HighScore) {
  if (!Authenticated()) return;
  service()->reportScore(HighScore, highScoreBoardId, lifetime(), [this](bool ok) { OnReportScoreFinished(ok); });
}

void GamesServiceManager::ReportTotalHighDistance(int HighDistance) {
  if (!Authenticated()) return;
  service()->reportScore(HighDistance, highDistanceBoardId, lifetime(),
                         [this](bool ok) { OnReportDistanceFinished(ok); });
}

// The outcome is just logged; a failed report is not repeated from here.
void GamesServiceManager::OnReportScoreFinished(bool success) {
  engine::log::info("OnReportScoreFinished : {}", success ? "True" : "False");
}

void GamesServiceManager::OnReportDistanceFinished(bool success) {
  engine::log::info("OnReportDistanceFinished : {}", success ? "True" : "False");
}

void GamesServiceManager::ShowNativeLeaderboardUI() {
  if (Authenticated()) service()->showLeaderboardsUI();
}

}  // namespace game
