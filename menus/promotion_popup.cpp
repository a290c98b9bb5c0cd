#include "menus/promotion_popup.h"

#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/bike_picture.h"
#include "menus/offer_rules.h"
#include "platform/url_opener.h"
#include "services/purchase_grants.h"
#include "services/purchase_manage.h"
#include "ui_kit/shared_screens.h"

namespace game {

namespace {
const bool registered = engine::ProcessState::add("PromotionPopup", [] {
  PromotionPopup::currentPromotion.reset();
  PromotionPopup::promotedThisRun.clear();
});
}  // namespace

// The results of a race offer the promotion through its link.
void PromotionPopup::awake() {
  (void)registered;
  MenuPanel::awake();
  PromotionPopupLink::hasPromotion = [] { return hasPromotion(); };
  engine::Weak<PromotionPopup> self(this);
  PromotionPopupLink::display = [self] {
    if (auto* p = self.get()) p->display();
  };
}

void PromotionPopup::onDestroy() {
  if (instance() == this) {
    PromotionPopupLink::hasPromotion = nullptr;
    PromotionPopupLink::display = nullptr;
  }
  MenuPanel::onDestroy();
}

bool PromotionPopup::hasPromotion() {
  auto* root = GameRoot::instance();
  auto* profile = PlayerProfile::instance();
  if (!instance() || !root || !profile) return false;
  // The marks of this run outlive the scene's copy of the settings.
  for (auto& offer : root->syncedData.promotions)
    if (promotedThisRun.count(offer.id)) offer.isPromoted = true;
  const auto next = OfferRules::nextPromotion(root->syncedData.promotions,
                                              [profile](const std::string& model) { return profile->isCarPurchased(model); });
  if (!next) return false;
  currentPromotion = root->syncedData.promotions[*next];
  return true;
}

void PromotionPopup::display() {
  if (!currentPromotion) return;
  updateValues();
  if (popupAnimation) {
    popupAnimation->setEnabled(true);
    popupAnimation->play("popupOpen");
  }
  setEnabled(true);
  setOpen(true);
  engine::log::info("promotion {} offered", currentPromotion->id);
}

void PromotionPopup::updateValues() {
  if (!currentPromotion) return;
  if (image) {
    BikePicture::show(*image, currentPromotion->carModel);
    // The promotion's own picture replaces the drawn bike once it has arrived.
    if (!currentPromotion->imageURL.empty()) {
      engine::Weak<engine::Image> target(image);
      GameUtilities::loadImageWithCache(currentPromotion->imageURL, this, [target](std::shared_ptr<engine::UiTexture> t) {
        if (auto* img = target.get(); img && t) {
          img->setTexture(t);
          img->setColor(engine::Color::white());
        }
      });
    }
  }
  if (carName) carName->setText(BikePicture::name(currentPromotion->carModel));
  if (priceLabel) priceLabel->setText(currentPromotion->newMoney);
  if (oldPriceLabel) oldPriceLabel->setText(currentPromotion->oldMoney);
}

void PromotionPopup::buttonBuyClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (!currentPromotion) return;
  const PromotionOffer offer = *currentPromotion;
  if (!offer.marketURL.empty()) {
    hide();
    if (OfferRules::opensOnDesktop(offer.marketURL)) platform::UrlOpener::open(offer.marketURL);
    else engine::log::info("promotion {}: {} is a store link the desktop cannot open", offer.id, offer.marketURL);
    return;
  }
  auto* manager = PurchaseManage::instance();
  if (!manager) {
    engine::log::warn("promotion {}: no purchase manager in this run", offer.id);
    return;
  }
  engine::Weak<PromotionPopup> self(this);
  manager->BuyProduct(offer.SKU, [offer, self] {
    PurchaseGrants::promotion(offer);
    if (auto* p = self.get()) p->hide();
  });
}

void PromotionPopup::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
}

void PromotionPopup::hide() {
  if (popupAnimation) {
    popupAnimation->play("DEFAULT");
    popupAnimation->setEnabled(false);
  }
  setOpen(false);
  if (currentPromotion) {
    promotedThisRun.insert(currentPromotion->id);
    if (auto* root = GameRoot::instance())
      for (auto& offer : root->syncedData.promotions)
        if (offer.id == currentPromotion->id) offer.isPromoted = true;
  }
  setEnabled(false);
}

}  // namespace game
