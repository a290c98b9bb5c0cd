// The results screen of a race. When a run ends it shows what the run pays (the
// race's reward calculation, by the rules of the mode played) and has it
// credited to the profile at once (so leaving straight away loses nothing),
// counts the rows up over 1.8 s, offers to double the coins with a rewarded
// advert and saves to the cloud. Its next, restart and garage
// buttons are the race controls' and lead on through the race session.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "race/run_rewards.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameOverScreen : public engine::Component {
 public:
  static GameOverScreen* instance();
  // The screen is showing; the race controls' back key then leaves for the menu.
  static bool isOpen();

  static constexpr float coinAnimationSeconds = 1.8f;

  // Widgets, linked by the scene.
  engine::GameObject *container = nullptr, *nextButton = nullptr, *restartButton = nullptr, *buyButton = nullptr,
                     *watchAndMultiplyButton = nullptr, *upgradeCarGO = nullptr, *wrongLaneRowGO = nullptr,
                     *eliminateRowGO = nullptr, *cupGO = nullptr, *prizeGO = nullptr, *raceBonusGO = nullptr,
                     *newHighScoreGO = nullptr, *gainMultiplierGO = nullptr;
  engine::Text *title = nullptr, *nextMissionTitle = nullptr, *buyPriceLabel = nullptr, *scorePointsLabel = nullptr,
               *distancePointsLabel = nullptr, *nearpassPointsLabel = nullptr, *highspeedPointsLabel = nullptr,
               *frontliftPointsLabel = nullptr, *wronglanePointsLabel = nullptr, *eliminatePointsLabel = nullptr,
               *scoreCoinsLabel = nullptr, *distanceCoinsLabel = nullptr, *nearpassCoinsLabel = nullptr,
               *highspeedCoinsLabel = nullptr, *frontliftCoinsLabel = nullptr, *raceBonusCoinsLabel = nullptr,
               *wronglaneCoinsLabel = nullptr, *eliminateCoinsLabel = nullptr, *totalCoinsLabel = nullptr,
               *levelLabel = nullptr, *levelXPLabel = nullptr, *gainMultiplierLabel = nullptr;
  engine::Image *levelBar = nullptr, *raceBonusIcon = nullptr;
  std::string tickIcon = "icon_check", crossIcon = "icon_close";

  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;
  // Values of one showing.
  int scoreCoins = 0, distanceCoins = 0, nearpassCoins = 0, highspeedCoins = 0, frontliftCoins = 0,
      raceBonusCoins = 0, wronglaneCoins = 0, eliminateCoins = 0, totalCoins = 0, earnedXP = 0;
  float coinAnimationStartTime = 0, coinAnimationEndTime = 0;
  bool isMissionCompleted = false;
  float gainMultiplier = 1;
  // Coins paid to the profile for the run on show (the double included).
  int creditedCoins = 0;

  void displayGameOverScreen(bool missionCompleted);
  void hideGameOverScreen();
  void watchRewardedVideo();
  void OnRewardedAdFinished(bool isCompleted);
  void rewardedCompleted();
  void rewardedClosed();
  void CloseWatchAndMultiply();
  void updateCustomModePrice();
  void customModePurchased();

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  void prepareValues();
  void applyButtonsByMode();
  void showCounts(float elapsed);
  engine::Routine stampRoutine(engine::GameObject* target, bool success);

  engine::SubscriptionSet subscriptions_;
  engine::SubscriptionSet raceLinks_;  // the race's results and restart, for the screen's life
  bool doubled() const { return rewards_ && rewards_->doubled; }

  std::optional<RunRewards> rewards_;  // the run on show: what it pays, and whether it was paid
  bool countsFinal_ = true;
  int showing_ = 0;  // tells an advert's answer for this showing from a late one
};

}  // namespace game
