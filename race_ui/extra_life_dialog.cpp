/*
 * Runs the countdown offer that the race session raises through continueOffered, and ends it by
 * tickets, by advert or by giving up. display() starts a showing and update() runs timerLeft down.
 * The handlers that settle the offer check isOpen first, and hide() clears it before the session
 * hears the outcome, so one showing gives one outcome. isOpen is a reference to
 * RaceSession::continueOfferOpen, so each write here changes the race's own flag. showing_ moves
 * on at opening and at closing, which exposes a late advert answer.
 */
#include "race_ui/extra_life_dialog.h"

#include "core/amount_format.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/race_session.h"
#include "services/ad_manager.h"
#include "services/analytics_sink.h"
#include "ui_kit/shared_screens.h"

namespace game {

namespace {
const bool registered = engine::ProcessState::add("ExtraLifeDialog", [] {
  ExtraLifeDialog::instance = nullptr;
  ExtraLifeDialog::isOpen = false;
  ExtraLifeDialog::timerDuration = 4;
});

// The engine's waits end within a microsecond; so does this countdown.
constexpr double kTolerance = 1e-6;

// With no game root the default-constructed settings decide.
bool watchAndContinueEnabled() {
  auto* root = GameRoot::instance();
  return root ? root->syncedData.isWatchAndContinueEnable : SyncedSettings{}.isWatchAndContinueEnable;
}
}  // namespace

std::string ExtraLifeDialog::priceLabel(bool skipRace) {
  return AmountFormat::tickets(skipRace ? skipRacePrice : continuePrice);
}

void ExtraLifeDialog::setAnimator(engine::Animation* animation) {
  animator = animation;
  // Dropped before the new link is made, so a replaced animator can no longer switch the panel
  // off.
  animationSub_.reset();
  if (!animator) return;
  animationSub_ = animator->onFinished.subscribe([this](const std::string& state) {
    // The isOpen test matters when a new offer opens while the closing clip still plays: its panel
    // must stay on.
    if (state == "extraLifeDisappear" && !isOpen && panel) panel->setActive(false);
  });
}

void ExtraLifeDialog::awake() {
  (void)registered;
  instance = this;
  // Held from awake() to onDestroy(), because the component is disabled between offers and must
  // still hear the next one.
  offerSub_ = RaceSession::continueOffered.subscribe([this](bool skipRace) { display(skipRace); });
}

void ExtraLifeDialog::onDestroy() {
  offerSub_.reset();
  // A dialog destroyed after another one woke must not clear the newer one's pointer and flag.
  if (instance == this) {
    instance = nullptr;
    isOpen = false;
  }
}

void ExtraLifeDialog::onEnable() {
  isOpen = true;
  purchaseSub_ = StoreScreenLink::ticketPurchased.subscribe([this] { ticketPurchased(); });
}

void ExtraLifeDialog::onDisable() {
  isOpen = false;
  purchaseSub_.reset();
}

void ExtraLifeDialog::display(bool skipRace) {
  if (skipWithTicketButton) skipWithTicketButton->setActive(false);
  if (skipWithAdButton) skipWithAdButton->setActive(false);
  isRace = skipRace;
  auto* ads = AdManager::Instance();
  // The advert replaces the ticket offer and is not shown beside it; tickets are the fallback.
  if (ads && ads->IsRewardLoaded() && watchAndContinueEnabled()) {
    if (skipWithAdButton) skipWithAdButton->setActive(true);
  } else {
    if (skipWithTicketButton) skipWithTicketButton->setActive(true);
    if (ticketLabel) ticketLabel->setText(priceLabel(isRace));
  }
  if (messageLabel) messageLabel->setText(engine::Localization::get(isRace ? "skipraceconfirm" : "secondchance"));
  ++showing_;
  setEnabled(true);
  isOpen = true;  // also when the object is inactive and onEnable waits
  // Both values are set together because the bar shows their quotient: 3 s left of 6 fills half of
  // it.
  timerDuration = displaySeconds;
  timerLeft = displaySeconds;
  if (timerProgressFG) timerProgressFG->fillAmount = 1;
  if (panel) panel->setActive(true);
  if (animator) animator->play("extraLifeAppear");
  engine::log::info("extra-life offer opened: {} for {} s", isRace ? "skip the race" : "second chance", displaySeconds);
}

void ExtraLifeDialog::hide() {
  // Undoes the freeze set when the ticket button opened the store.
  engine::Time::setTimeScale(1);
  setEnabled(false);
  isOpen = false;
  ++showing_;
  // Without the closing clip no finish event would switch the panel off, so it is done directly.
  if (animator && animator->clip("extraLifeDisappear")) animator->play("extraLifeDisappear");
  else if (panel) panel->setActive(false);
}

void ExtraLifeDialog::update() {
  // The countdown stands while an advert plays: the player is busy earning the continue.
  if (AdManager::anyRewardShowing()) return;
  if (timerLeft > kTolerance) {
    if (timerProgressFG) timerProgressFG->fillAmount = float(timerLeft / timerDuration);
    // Game time: while the store holds the time scale at 0 the countdown stands still.
    timerLeft -= engine::Time::deltaTime();
  } else {
    engine::log::info("extra-life offer ran out");
    buttonCancelClicked();
  }
}

void ExtraLifeDialog::buttonCancelClicked() {
  if (!isOpen) return;
  hide();
  auto* session = RaceSession::instance();
  if (!session) return;
  // A declined skip shows the race as lost; a declined second chance ends the run.
  if (isRace) session->displayRaceEnd(false);
  else session->endGame();
}

void ExtraLifeDialog::buttonContinueWithTicketClicked() {
  if (!isOpen) return;
  auto* profile = PlayerProfile::instance();
  // A missing profile counts as too few tickets. With 4 tickets a skip leads to the store, with 5
  // it goes through.
  if (!profile || profile->tickets() < price()) {
    if (!StoreScreenLink::display) {
      // Freezing the race with no store to close would leave it frozen for good.
      engine::log::warn("extra life: too few tickets and no store in the scene");
      return;
    }
    engine::Time::setTimeScale(0);
    StoreScreenLink::open(StoreTab::Ticket);
    // The offer stays open, so the player has to press again after buying.
    return;
  }
  hide();
  if (auto* session = RaceSession::instance()) session->playerContinuesWithTicket(isRace);
}

void ExtraLifeDialog::buttonContinueWithAdClicked() {
  if (!isOpen) return;
  AnalyticsSink::LogEvent("ExtraLifeVideo");
  auto* ads = AdManager::Instance();
  if (!ads) {
    rewardedVideoFinished(false);
    return;
  }
  // The dialog may be destroyed before the advert answers, so the callback holds no plain pointer.
  engine::Weak<ExtraLifeDialog> self(this);
  const int showing = showing_;
  ads->ShowRewardAd([self, showing](bool result) {
    auto* dialog = self.get();
    // An answer after this showing closed (time-out, cancel, scene left) changes nothing.
    if (!dialog || !isOpen || dialog->showing_ != showing) return;
    dialog->rewardedVideoFinished(result);
  });
}

void ExtraLifeDialog::rewardedVideoFinished(bool result) {
  if (result) rewardedVideoCompleted();
  else rewardedVideoClosed();
}

void ExtraLifeDialog::rewardedVideoCompleted() {
  if (!isOpen) return;
  AnalyticsSink::LogEvent(isRace ? "Rewarded_Ad_CompletedInRace" : "Rewarded_Ad_Completed");
  hide();
  if (auto* session = RaceSession::instance()) session->playerContinuesWithAdd(isRace);
}

void ExtraLifeDialog::rewardedVideoClosed() {
  if (!isOpen) return;
  AnalyticsSink::LogEvent(isRace ? "Rewarded_Ad_ClosedInRace" : "Rewarded_Ad_Closed");
  // An advert closed early counts as a refusal and takes the same way out as the cancel button.
  buttonCancelClicked();
}

void ExtraLifeDialog::ticketPurchased() {
  // Setting both refills the bar: 8 of 8 is full again.
  timerDuration = afterPurchaseSeconds;
  timerLeft = afterPurchaseSeconds;
}

}  // namespace game
