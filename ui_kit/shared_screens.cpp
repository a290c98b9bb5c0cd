#include "ui_kit/shared_screens.h"

#include "engine/core/process_state.h"

namespace game {

void resetSharedScreenLinks() {
  StoreScreenLink::display = nullptr;
  StoreScreenLink::hide = nullptr;
  StoreScreenLink::isOpen = nullptr;
  StoreScreenLink::ticketPurchased.clear();
  StoreScreenLink::customModePurchased.clear();
  PromotionPopupLink::hasPromotion = nullptr;
  PromotionPopupLink::display = nullptr;
  SettingsScreenLink::display = nullptr;
  SettingsScreenLink::hide = nullptr;
  SettingsScreenLink::isOpen = nullptr;
  LoadingScreenLink::display = nullptr;
  LoadingScreenLink::hide = nullptr;
  LoadingScreenLink::isOpen = nullptr;
}

namespace {
const bool registered = engine::ProcessState::add("SharedScreenLinks", resetSharedScreenLinks);
}

}  // namespace game
