/*
 * Shows the starter pack offer and counts down its remaining time, both in the popup and under the
 * home screen's icon. display() enables the component and opens the popup a frame later; update()
 * then refreshes the countdown about once a second, even while the popup is closed, and retires
 * the offer when the time is up. The offer is read afresh from the synced settings at each use, so
 * it may be absent at any call.
 */
#include "menus/starter_pack_popup.h"

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/bike_picture.h"
#include "menus/main_menu_controller.h"
#include "menus/offer_rules.h"
#include "services/purchase_grants.h"
#include "services/purchase_manage.h"
#include "ui_kit/number_text.h"

namespace game {

using engine::Localization;

namespace {
// The time of the last refresh is static and outlives a popup, so it is reset here. With -5 even a
// first update at time 0 passes the one-second test, as 0 - (-5) = 5.
const bool registered = engine::ProcessState::add("StarterPackPopup", [] { StarterPackPopup::lastTimerUpdate = -5; });

// Returns a reference into the live settings, or to a static empty offer when there is no game
// root. Copy it if it has to last beyond the call.
const std::optional<StarterPackOffer>& pack() {
  static const std::optional<StarterPackOffer> none;
  auto* root = GameRoot::instance();
  return root ? root->syncedData.starterPack : none;
}

// Fills the first {0} only; a text without the mark comes back unchanged.
std::string replaced(const std::string& term, const std::string& value) {
  std::string text = Localization::get(term);
  const auto at = text.find("{0}");
  return at == std::string::npos ? text : text.replace(at, 3, value);
}
}  // namespace

void StarterPackPopup::awake() {
  (void)registered;
  MenuPanel::awake();
  // Bought: the offer is over, its timer never runs.
  if (auto* p = PlayerProfile::instance(); p && p->installTimeStamp() == 1) setEnabled(false);
}

void StarterPackPopup::display() {
  auto* popup = instance();
  if (!popup) return;
  // An expired offer has switched the component off, and the countdown in update() needs it on.
  popup->setEnabled(true);
  popup->startRoutine(popup->displayDelayed());
}

engine::Routine StarterPackPopup::displayDelayed() {
  co_await engine::NextFrame{};
  // Open before filling in: updateTimer writes the popup's own time label only while the popup is
  // open.
  setOpen(true);
  updateValues();
  if (popupAnimation) popupAnimation->play("popupOpen");
}

void StarterPackPopup::updateValues() {
  const auto& offer = pack();
  if (!offer) return;
  if (carImage) BikePicture::show(*carImage, offer->carModel);
  if (carName) carName->setText(BikePicture::name(offer->carModel));
  if (coinLabel) coinLabel->setText(replaced("bonus_coin", NumberText::grouped(offer->coins)));
  if (ticketLabel) ticketLabel->setText(replaced("bonus_ticket", std::to_string(offer->tickets)));
  if (ribbonLabel) ribbonLabel->setText(replaced("discount", "50"));
  auto* p = PlayerProfile::instance();
  const auto storePrice = p ? p->getPriceOf("zkp.starter_pack") : std::nullopt;
  if (storePrice) {
    if (priceLabel) priceLabel->setText(*storePrice);
    // Both prices come from the same source. If the store names no old price the label is blanked,
    // so the offer's own old price does not stand beside a store price.
    if (oldPriceLabel) oldPriceLabel->setText(p->getPriceOf("zkp.starter_pack_old").value_or(""));
  } else {
    if (priceLabel) priceLabel->setText(offer->price);
    if (oldPriceLabel) oldPriceLabel->setText(offer->oldPrice);
  }
  // Passing true skips the one-second wait, so the time is right as soon as the popup opens.
  updateTimer(true);
}

void StarterPackPopup::update() { updateTimer(false); }

void StarterPackPopup::updateTimer(bool refresh) {
  const double now = engine::Time::time();
  if (!refresh && now - lastTimerUpdate <= 1) return;
  const auto& offer = pack();
  auto* p = PlayerProfile::instance();
  if (!offer || !p) return;
  // Noted only after the checks above, so a missing offer or profile is tried again on the next
  // frame.
  lastTimerUpdate = now;
  const int64_t left = OfferRules::starterPackTimeLeft(p->installTimeStamp(), offer->duration, engine::Clock::nowUnix());
  const std::string text = NumberText::countdown(left);
  if (timeLeftLabel && isOpen()) timeLeftLabel->setText(text);
  if (iconTimeLeftLabel) iconTimeLeftLabel->setText(text);
  // Less than a second left ends the offer: the popup closes, update() stops with the component,
  // and the home screen looks at its icon again.
  if (left < 1) {
    hide();
    setEnabled(false);
    if (auto* c = MainMenuController::instance()) c->displayStarterPackIcon();
  }
}

void StarterPackPopup::buttonBuyClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  const auto& offer = pack();
  auto* manager = PurchaseManage::instance();
  if (!offer || !manager) {
    engine::log::warn("starter pack: {}; nothing bought", offer ? "no purchase manager" : "no starter pack on offer");
    return;
  }
  const StarterPackOffer bought = *offer;  // granted as offered now, whatever the settings say later
  // The answer may come after the popup is gone. The grant does not depend on it; only the closing
  // does.
  engine::Weak<StarterPackPopup> self(this);
  manager->BuyProduct("com.starter_pack", [bought, self] {
    PurchaseGrants::starterPack(bought);
    if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
    if (auto* popup = self.get()) popup->hide();
  });
}

void StarterPackPopup::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

void StarterPackPopup::hide() {
  // Makes a second call harmless, as when the player closes the popup before the purchase
  // completes.
  if (!isOpen()) return;
  if (popupAnimation) popupAnimation->play("DEFAULT");
  setOpen(false);
}

}  // namespace game
