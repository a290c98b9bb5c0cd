#include "menus/promotion_popup.h"

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "ui_kit/shared_screens.h"

namespace game {

namespace {
PromotionPopup* instance_ = nullptr;
const bool registered = engine::ProcessState::add("PromotionPopup", [] { instance_ = nullptr; });
}  // namespace

PromotionPopup* PromotionPopup::instance() {
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<PromotionPopup>(true);
  return instance_;
}

// The results of a race offer the promotion through its link.
void PromotionPopup::awake() {
  (void)registered;
  instance_ = this;
  PromotionPopupLink::hasPromotion = [] { return hasPromotion(); };
  PromotionPopupLink::display = [this] { display(); };
}

void PromotionPopup::onDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  PromotionPopupLink::hasPromotion = nullptr;
  PromotionPopupLink::display = nullptr;
}

bool PromotionPopup::hasPromotion() {
  auto* popup = instance();
  auto* root = GameRoot::instance();
  auto* profile = PlayerProfile::instance();
  if (!popup || !root || !profile) return false;
  for (auto& offer : root->syncedData.promotions) {
    if (offer.isPromoted || profile->isCarPurchased(offer.carModel)) continue;
    popup->current = &offer;
    return true;
  }
  return false;
}

void PromotionPopup::display() {
  if (!current) return;
  current->isPromoted = true;
  ++displayCount;
  engine::log::info("promotion {} offered", current->id);
}

}  // namespace game
