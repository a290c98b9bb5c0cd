// The menu's leaderboard screen over the games service: two boards, total
// high score and total high distance. Opening it reports the player's two
// records, loads both boards' top scores and the profiles of their users, and
// lists them as rows under the selected tab, with the player's own rank and
// records in a row above. A button opens the service's own board view.
//
// An answer fills only its own board's lists and is drawn only under that
// board's tab; the rows follow the scores, each taking the profile of its user.
// The back key is the menu's: its back walk closes the screen like the back button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/games_service.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LeaderBoardItem;

enum class LeaderBoardType { Null = 0, HighScore = 1, HighDistance = 2 };

class LeaderBoard : public engine::Component {
 public:
  // The screen stored when it woke, else the first one in the scene (or none).
  static LeaderBoard* Instance();
  static bool isOpen();

  engine::GameObject* container = nullptr;

  void display();
  void hide();
  void DataRefreshAndUpdate();
  void OnClickHighScoreBtn();
  void OnClickHighDistanceBtn();
  void OnClickOriginalLeaderBtn();
  void OnClickBackBtn();

  // Completion handlers.
  void OnRefreshLeaderBoardHighScoreSuccess(const std::vector<platform::LeaderboardScore>& scores);
  void OnRefreshLeaderBoardHighDistanceSuccess(const std::vector<platform::LeaderboardScore>& scores);
  void GetTopScoreUserInfo(const std::vector<platform::UserProfile>& profiles);
  void GetTopDistanceUserInfo(const std::vector<platform::UserProfile>& profiles);

  // Inner steps.
  void UpdateGlobalHighScoreLeaderBoard();
  void UpdateGlobalHighDistanceLeaderBoard();
  int GetSelfHighScoreRank() const;
  int GetSelfHighDistanceRank() const;
  void ShowSelfRank(LeaderBoardType type);
  void UpdateLeaderTypeBtnState();
  void UpdateLeaderBoardType(bool isNull);
  void UpdateLeaderItemInfo();
  void CreateLeaderBoardItem(int num);
  void ClearItemInfo();
  void ShowLoadingAnimation();

  LeaderBoardType currentType() const { return _currentLeaderBoardType; }
  const std::vector<LeaderBoardItem*>& items() const { return _allLeaderBoardItemList; }

  // ---- Scene links ----
  engine::Button* _highScoreBtn = nullptr;
  engine::Button* _highDistanceBtn = nullptr;
  engine::Button* _orginalLeaderBoardBtn = nullptr;
  engine::Button* _backBtn = nullptr;
  engine::Text* _rankNumTxt = nullptr;
  engine::Text* _playerNameTxt = nullptr;
  engine::Text* _rankItemCountTxt = nullptr;
  engine::Image* _selfCountryImg = nullptr;
  engine::GameObject* _selfRankItem = nullptr;
  engine::GameObject* _downLoadLeaderBoardTips = nullptr;
  engine::GameObject* _nullLeaderboardTips = nullptr;
  engine::GameObject* _leaderBoardItemParent = nullptr;
  engine::GameObject* _loadingTweener = nullptr;
  engine::Text* _highScoreText = nullptr;
  engine::Text* _highDistanceText = nullptr;
  engine::Text* _noDataText = nullptr;
  engine::Text* _rankText = nullptr;
  engine::Text* _nameText = nullptr;
  engine::Text* _amountText = nullptr;
  // The row template: builds one row under the parent it is given.
  std::function<LeaderBoardItem*(engine::GameObject* parent)> _leaderBoardItem;
  float rowHeight = 48;  // rows are stacked from the top of their parent at this pitch

  engine::SubscriptionSet bindings;  // the buttons' clicks

  // ---- Each board's lists, in board order ----
  std::vector<platform::UserProfile> _leaderBoardHighScoreInfoList, _leaderBoardHighDistanceInfoList;
  std::vector<std::string> _topScoreUserID, _topDistanceUserID;
  std::vector<int64_t> _topScoreUserScore, _topDistanceUserScore;
  // The board on show (one board's lists), none before one is shown.
  const std::vector<platform::UserProfile>* _leaderBoardInfoList = nullptr;
  const std::vector<int64_t>* _leaderBoardInfoValue = nullptr;
  const std::vector<std::string>* _leaderBoardInfoID = nullptr;

  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  struct Board {
    std::vector<platform::UserProfile>& profiles;
    std::vector<std::string>& ids;
    std::vector<int64_t>& values;
  };
  Board board(LeaderBoardType type);
  void selectBoard(LeaderBoardType type);
  void scoresArrived(LeaderBoardType type, const std::vector<platform::LeaderboardScore>& scores);
  void profilesArrived(LeaderBoardType type, const std::vector<platform::UserProfile>& profiles);
  void showBoard(LeaderBoardType type);
  bool signedIn() const;

  std::vector<LeaderBoardItem*> _allLeaderBoardItemList;
  LeaderBoardType _currentLeaderBoardType = LeaderBoardType::HighDistance;
};

// Builds the screen "LeaderBoard" (closed) under a menu canvas and returns its root.
engine::GameObject* buildLeaderBoardScreen(engine::GameObject* parent);

}  // namespace game
