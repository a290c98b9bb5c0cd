// The second, smaller sign-in over the platform's social interface: it signs
// in when its object starts (the result goes to GameRoot::isLoggedIn), posts
// the two board scores by board name and opens the platform's leaderboard and
// achievements views. The menu's games-service panel opens its views.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class GameCenterManager : public engine::Component {
 public:
  static constexpr const char* kHighScoreBoard = "GlobalHighScorePelmarq";
  static constexpr const char* kHighDistanceBoard = "GlobalHighDistancePelmarq";

  // The manager stored when it woke, else none.
  static GameCenterManager* Instance();

  bool loginSuccessful = false;

  void AuthenticateUser();
  // Posts once signed in; signed out it signs in first and posts nothing when that fails.
  void PostScoreOnLeaderBoard(int myScore, const std::string& leaderboardID);
  // Posts both records, then opens the platform's leaderboard view when signed in.
  void ShowLeaderBoard();
  void ShowAchievement();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void report(int myScore, const std::string& leaderboardID);
};

}  // namespace game
