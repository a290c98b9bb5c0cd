// The continue offer when a run is about to be lost: a second chance after a
// crash, or skipping a lost career race. The player pays with tickets (1 for a
// continue, 5 for a skip) or watches a rewarded advert; after 6 s of game time
// (8 s once tickets were bought from the store it opened) the run ends as it
// would have without the dialog. The dialog only decides: the race session takes
// the tickets, puts the bike back or ends the race.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "race/race_session.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ExtraLifeDialog : public engine::Component {
 public:
  static constexpr int skipRacePrice = 5;
  static constexpr int continuePrice = 1;
  static constexpr float displaySeconds = 6;
  static constexpr float afterPurchaseSeconds = 8;

  // Set when the dialog wakes; open means its component is enabled. The race
  // keeps the open flag (a crash is not paused away while the offer shows).
  static inline ExtraLifeDialog* instance = nullptr;
  static inline bool& isOpen = RaceSession::continueOfferOpen;
  // Length of the running countdown, the denominator of the bar.
  static inline float timerDuration = 4;

  engine::Animation* animator = nullptr;
  engine::GameObject* panel = nullptr;  // what the animator shows and hides
  engine::Image* timerProgressFG = nullptr;
  engine::Text* messageLabel = nullptr;
  engine::Text* ticketLabel = nullptr;
  engine::GameObject* skipWithTicketButton = nullptr;
  engine::GameObject* skipWithAdButton = nullptr;

  // The scene's button wiring, kept as long as the widgets live.
  engine::SubscriptionSet bindings;
  double timerLeft = 0;
  bool isRace = false;

  void display(bool skipRace);
  void hide();

  void buttonCancelClicked();
  void buttonContinueWithTicketClicked();
  void buttonContinueWithAdClicked();
  void rewardedVideoFinished(bool result);
  void rewardedVideoCompleted();
  void rewardedVideoClosed();
  void ticketPurchased();

  static std::string priceLabel(bool skipRace);
  // Links the animator that plays "extraLifeAppear" and "extraLifeDisappear" on `panel`.
  void setAnimator(engine::Animation* animation);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  int price() const { return isRace ? skipRacePrice : continuePrice; }
  engine::Subscription purchaseSub_, animationSub_, offerSub_;
  int showing_ = 0;  // tells an advert's answer for this showing from a late one
};

}  // namespace game
