/*
 * Connects the game to the platform's games service: it logs the player in at start, reports
 * scores and opens the service's leaderboard and achievement screens. awake() hooks the menu
 * panel's two buttons to this manager, and onDestroy() unhooks them. loginSuccessful, set by a
 * good authentication answer, decides whether a score goes out directly or has to log in first.
 */
#include "services/game_center_manager.h"

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/games_service.h"
#include "services/game_play_data.h"
#include "ui_kit/game_services_panel.h"

namespace game {

namespace {
GameCenterManager* g_instance = nullptr;
const bool g_registered = engine::ProcessState::add("GameCenterManager", [] { g_instance = nullptr; });

platform::GamesService* social() { return platform::GamesService::current(); }
}  // namespace

GameCenterManager* GameCenterManager::Instance() {
  (void)g_registered;
  // No scene search here: the result is null until a manager has woken.
  return g_instance;
}

void GameCenterManager::awake() {
  g_instance = this;
  // The hooks look the manager up when pressed and do not capture this, so they do nothing once it
  // is gone.
  GameServicesPanel::showLeaderBoard = [] {
    if (auto* m = Instance()) m->ShowLeaderBoard();
  };
  GameServicesPanel::showAchievements = [] {
    if (auto* m = Instance()) m->ShowAchievement();
  };
}

void GameCenterManager::start() { AuthenticateUser(); }

void GameCenterManager::onDestroy() {
  // Only the current manager may remove the hooks; an earlier one would take away those of its
  // successor.
  if (g_instance != this) return;
  g_instance = nullptr;
  GameServicesPanel::showLeaderBoard = nullptr;
  GameServicesPanel::showAchievements = nullptr;
}

void GameCenterManager::AuthenticateUser() {
  auto* s = social();
  if (!s) {
    engine::log::info("Game Center Login Failed");
    GameRoot::isLoggedIn = false;
    return;
  }
  s->authenticate(lifetime(), [this](bool ok, const std::string&) {
    if (!ok) {
      engine::log::info("Game Center Login Failed");
      GameRoot::isLoggedIn = false;
      return;
    }
    loginSuccessful = true;
    // The desktop's user has no name of its own: the profile keeps the one the player chose.
    std::string name = social() ? social()->localUserName() : std::string{};
    // An empty name must not overwrite the one in the profile.
    if (auto* profile = PlayerProfile::instance(); profile && !name.empty()) profile->setPlayerName(name);
    engine::log::info("Game Center Login Success");
    GameRoot::isLoggedIn = true;
  });
}

void GameCenterManager::report(int myScore, const std::string& leaderboardID) {
  if (auto* s = social())
    s->reportScore(myScore, leaderboardID, lifetime(), [](bool ok) {
      if (ok) engine::log::info("success loaded");
    });
}

void GameCenterManager::PostScoreOnLeaderBoard(int myScore, const std::string& leaderboardID) {
  if (loginSuccessful) {
    report(myScore, leaderboardID);
    return;
  }
  auto* s = social();
  if (!s) {
    engine::log::info("unsuccess");
    return;
  }
  // The score and board are copied into the callback, since the answer can come after this call
  // has returned.
  s->authenticate(lifetime(), [this, myScore, leaderboardID](bool ok, const std::string&) {
    if (!ok) {
      engine::log::info("unsuccess");
      return;
    }
    loginSuccessful = true;
    report(myScore, leaderboardID);
  });
}

void GameCenterManager::ShowLeaderBoard() {
  // The best results are posted before the screen opens. Without a login each post asks for one
  // itself, and the screen opens in this call only if loginSuccessful is set by then.
  if (auto* profile = PlayerProfile::instance()) {
    PostScoreOnLeaderBoard(profile->highscore(), kHighScoreBoard);
    PostScoreOnLeaderBoard(GamePlayData::distanceForBoard(profile->highscoreForMaxDistance()), kHighDistanceBoard);
  }
  if (loginSuccessful && social()) social()->showLeaderboardsUI();
}

void GameCenterManager::ShowAchievement() {
  if (loginSuccessful && social()) social()->showAchievementsUI();
}

}  // namespace game
