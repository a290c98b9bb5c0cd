// The online win track as two screens show it, the map screen's reward panel
// and the online lobby: wins of the current season on the application root's
// current map fill a segmented bar; 10, 25 and 50 wins (as the scene sets
// them) light a reward point each and make its reward collectable once a
// season; the countdown shows the time to the season's end, and a season that
// ends clears the counters and the marks. The state lives in the profile; the
// track only draws it and grants the rewards.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/scene_records.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class OnlineWinTrack {
 public:
  // ---- Scene references ----
  engine::Text* remainingTimeText = nullptr;
  engine::Image* rewardLine = nullptr;  // filled; its fill amount shows the progress
  // Each point has a child "active" (image lit when reached) with a child "Text" (its wins).
  engine::Image *rewardPoint1 = nullptr, *rewardPoint2 = nullptr, *rewardPoint3 = nullptr;
  // Each button has its own image and a child image "icon", and may have a child text "amount".
  engine::Button *rewardButton1 = nullptr, *rewardButton2 = nullptr, *rewardButton3 = nullptr;
  engine::Text* mapLabel = nullptr;  // optional: whose track it is, and the wins so far
  std::string mapLabelTerm = "onlinetrackmap";  // its text; "{0}" stands for the map's name
  // The icons of the rewards, by kind.
  std::string coinIcon = "icon_coin", silverCaseIcon, goldCaseIcon;

  // ---- Scene data ----
  std::vector<OnlineRewardEntry> multiplayerRewards;  // entry 3 x map + reward
  int firstRewardCount = 10;
  int secondRewardCount = 25;
  int thirdRewardCount = 50;
  int currentMapWinCount = 0;

  void setRewards(const OnlineRewardTable& table);

  // The point labels show the three thresholds.
  void showPointLabels();
  // Ends the season once its end has passed: counters and the marks of maps 0 to 3 cleared.
  void calculateReset();
  // The countdown, then calculateReset.
  void updateResetTimeLeft();
  // Bar, points and buttons for GameRoot's current map.
  void SetMultiplayerInformation();
  // Grants reward `reward` (0..2) of the current map once a season, then redraws.
  void CollectReward(int reward);

  // The case screen opened with a case of `kind`; false when it did not open.
  // The one place the track reaches the case screen.
  static bool openRewardCase(CaseRewardKind kind);

 private:
  std::array<engine::Image*, 3> points() const { return {rewardPoint1, rewardPoint2, rewardPoint3}; }
  std::array<engine::Button*, 3> buttons() const { return {rewardButton1, rewardButton2, rewardButton3}; }
  std::array<int, 3> thresholds() const { return {firstRewardCount, secondRewardCount, thirdRewardCount}; }
  bool grant(const OnlineRewardEntry& reward);
  void showReward(engine::Button* button, const OnlineRewardEntry* reward) const;
};

}  // namespace game
