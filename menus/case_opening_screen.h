// The case reel of the menu: a strip of prize pieces slides past a fixed
// pointer for 11 to 14 s, slows down and stops on the prize a weighted draw
// chose before it started; the prize (coins, tickets or a bike) is granted,
// shown enlarged with its celebration, and the strip returns to rest. Three
// cases: the standard one for a ticket, the premium one bought in the store
// or free for VIP players every 1440 / level minutes, and the video case,
// free after a rewarded advert at most every 5 minutes. A case owed while the
// reel is busy (one the store delivers, one from the login calendar) waits
// and opens once the reel is at rest.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/scene_records.h"
#include "engine/anim/animation_curve.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "menus/case_reel_rules.h"
#include "menus/menu_panel.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CasePrizeView;

class CaseOpeningScreen : public MenuPanel<CaseOpeningScreen> {
 public:
  enum class CaseKind { Standard, Premium, Fremium };

  // A spin has started and the reel has not come back to rest (the store will not open over it).
  static inline bool isSpining = false;
  // The last piece that came under the pointer.
  static inline CasePrizeView* activePiece = nullptr;
  // The model of the bike the last bike prize gave.
  static inline std::string unlockedCarModel;

  // ---- Scene references ----
  engine::GameObject* standartPieces = nullptr;
  engine::GameObject* premiumPieces = nullptr;
  engine::GameObject* currentPieces = nullptr;
  std::vector<CasePrizePiece> standartPieceDatas, premiumPieceDatas;
  float totalLength = 0;                // one cycle of a strip
  engine::AnimationCurve wheelAnimation;  // elapsed fraction -> travelled fraction
  engine::Animation* wheelAnimator = nullptr;
  engine::GameObject* topPin = nullptr;
  engine::GameObject* bottomPin = nullptr;
  engine::Text* premiumPriceLabel = nullptr;
  engine::GameObject *premiumCaseBuyButton = nullptr, *premiumCaseFreeButton = nullptr, *premiumCaseTimer = nullptr;
  engine::Text* premiumCaseTimeLabel = nullptr;
  engine::GameObject *fremiumCaseBuyButton = nullptr, *fremiumCaseFreeButton = nullptr, *fremiumCaseTimer = nullptr;
  engine::Text* fremiumCaseTimeLabel = nullptr;
  engine::GameObject *coinRain7Seconds = nullptr, *coinRain3Seconds = nullptr, *confettiRain2Seconds = nullptr;
  engine::Image* fadeSprite = nullptr;
  engine::CanvasGroup* caseButtons = nullptr;  // the three cases' controls, dimmed while busy
  std::array<std::string, 6> coinIcons;   // coinIcon1 ... coinIcon6
  std::array<std::string, 3> ticketIcons;  // ticketIcon1 ... ticketIcon3
  float pinReach = 30;      // how far before a gap between pieces the flap is pushed
  float pinDeflection = 40;  // degrees at most
  float pinReturnSpeed = 400;  // degrees per second the flap falls back

  // ---- State ----
  bool isBusy = false;
  bool isPremiumCase = false;
  double hasStartedSpinning = 0;  // game time of the spin's start; 0 while none runs
  float totalSpinDuration = 0;
  double spinEndTime = 0;
  CasePrizeView* winningPiece = nullptr;
  float startPos = 0, finalPos = 0;
  float currentWheelVelocity = 0;
  bool topPinShouldSound = false;
  double nextPinSoundTime = 0;
  bool freePremiumCaseReady = false;
  bool freeFremiumCaseReady = false;
  double lastTimerUpdate = -5, lastTimerUpdate2 = -5;
  std::deque<CaseKind> owedCases;

  // ---- Opening and closing ----
  static void display();
  void hide();
  void buttonCloseClicked();
  void buttonBackClicked();

  // ---- The cases ----
  void buttonStandartCaseClicked();
  void buttonPremiumCaseClicked();
  void buttonWatchAndOpenClicked();
  void buttonBuyTicketsClicked();
  void rewardedCompleted();
  void rewardedCanceled();
  void openPremiumCase();
  void openFremiumCase();
  void openPremiumCaseFromDailyLoginBonus() { openPremiumCase(); }
  void openFremiumCaseFromDailyLoginBonus() { openFremiumCase(); }
  void updatePremiumCasePrice();

  // ---- After a prize ----
  static void fadeOutBG(bool startMusic);
  static void buttonViewCarClicked();

  // ---- Free cases ----
  void updatePremiumCaseButtons();
  void updateFreePremiumCaseTimer();
  void updateFremiumCaseButtons();
  void updateFreeFremiumCaseTimer();

  // The pieces of the strip in use, in strip order.
  std::vector<CasePrizeView*> pieces() const;
  // The strip's resting offset, the pointer's place within the won piece.
  float landingOffset = 0;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  void startCase(CaseKind kind);
  void startMovement();
  void openNextOwedCase();
  void grant(const CasePrizeView& piece);
  void stepFlaps(float deltaTime);
  void mirrorBottomPin();
  void finishResetNow();
  void setBusy(bool busy);
  engine::Routine startMovementDelayed();
  engine::Routine displayResult();
  engine::Routine fadeOutBGRoutine(bool startMusic);

  CaseKind currentKind_ = CaseKind::Standard;
  CaseReelRules::Tick tick_;
  float flap_ = 0;          // the flap's deflection, degrees
  float travelled_ = 0;     // of the current spin, for the strip's speed
  engine::RoutineHandle reset_;
  engine::SubscriptionSet subscriptions_;
};

}  // namespace game
