// The spine of the "mainmenu" scene: what the player sees when the scene
// starts (the profile dialog, the first guide, the screen a race's exit asked
// for, or the home screen), the menu state machine that switches the
// sub-screens, the home screen and its icons, the queue of start-up pop-ups
// (review request, login calendar), the back key's chain over every open
// panel, the daily coins of the VIP plans, the new-version reminder, the
// rating flow, watch-and-earn, and the interstitial on returning from a race.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GarageScreen;

class MainMenuController : public engine::Component {
 public:
  using StartupActions = std::function<void()>;

  // The scene's controller, stored when it wakes; before that the scene is searched and the result kept.
  static MainMenuController* instance();
  static inline MenuState menuState = MenuState::PLAYNOWSCREEN;
  static inline MenuState prevMenuState = MenuState::PLAYNOWSCREEN;
  static inline bool didAskForReview = false;

  // ---- Scene references ----
  engine::GameObject* containerGO = nullptr;  // the home screen
  engine::GameObject* starterPackIconGO = nullptr;
  engine::GameObject* miniGameIconGO = nullptr;  // the case-opening icon
  engine::GameObject* watchAndEarnGO = nullptr;
  engine::Text* watchAndEarnReward = nullptr;
  engine::GameObject* freeTicketGO = nullptr;
  engine::GameObject* rateIconGO = nullptr;
  engine::GameObject* onlinePanelGO = nullptr;
  engine::GameObject* searchOpponentButtonGO = nullptr;
  engine::GameObject* settingsButtonGO = nullptr;
  engine::GameObject* garageButtonGO = nullptr;
  engine::GameObject* backButtonGO = nullptr;
  engine::GameObject* dailyLoginRewardButton = nullptr;
  engine::Text* likeIconCoinsLabel = nullptr;
  engine::Image* questsIcon = nullptr;
  GarageScreen* garageController = nullptr;

  std::deque<StartupActions> startupActions;
  engine::RoutineHandle playNowAnimationEnumerator;

  // ---- Screens ----
  void displayActiveScreen();
  void hideActiveScreen();
  // Starts one run of the start-up queue on the scene's controller.
  static void executeNextStartupAction();
  void displayStarterPackIcon();
  void displayNextOfferIcon();
  void displayFreeTicketBadge();
  void displaySelectedCarModelInGarage(const std::string& model);
  void displaySelectedCarModelInVip(const std::string& model);

  // ---- Start-up queue producers; each says whether it queued ----
  bool checkIfReviewShouldBeAsked();
  bool checkIfDailyLoginBonusShouldBeDisplayed();
  bool checkIfDailyBonusShouldBeDisplayed();
  void checkNewVersion();
  void askForReview();

  void OpenReview();
  void forwardToRooms();
  void AddLevel();

  // ---- Button handlers ----
  void buttonProfileClicked();
  void buttonSettingsClicked();
  void buttonDailyBonusClicked();
  void buttonDailyLoginRewardsClicked();
  void buttonStarterPackClicked();
  void buttonVipPlaneClicked();
  void buttonPlayCenterClicked();
  void buttonBonusGameClicked();
  void buttonGameOfferClicked();
  void OnButtonCustomRaceClicked();
  void OnButtonDailyRacesClicked();
  void OnButtonGangsClicked();
  void OnButtonFreeRideClicked();
  void OnButtonPoliceClicked();
  void OnButtonOnlineRacesClicked();
  void OnButtonMissionsClicked();
  void buttonGarageClicked(const std::string& menu);
  void buttonGarageBackClicked();
  void buttonPlaynowClicked();
  void buttonWatchAndEarnClicked();
  void buttonRateUsClicked();
  void buttonBackClicked();

  void OnAdFinished(bool isCompleted);

  void awake() override;
  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void giveVipCoins();
  void switchToMode(MenuState state);
  void openStorePage();
  // Something the queue must not cover is showing: the message popup or a pop-up it opened.
  bool startupQueueBlocked() const;
  engine::Routine startupActionRun();
  engine::Routine playNowAnimation(bool goToGarage);
  engine::Routine IE_Review();

  engine::SubscriptionSet subscriptions_;
  int64_t lastStartupActionFrame_ = -1;
};

}  // namespace game
