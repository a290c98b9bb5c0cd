#include "menus/restored_purchase.h"

#include "core/player_profile.h"
#include "core/synced_settings.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "services/purchase_grants.h"

namespace game {

namespace {

void giveBike(PlayerProfile& profile, const std::string& model) {
  if (model.empty()) return;
  profile.setCarPurchased(model, true);
  profile.setLastSelectedCarModel(model);
}

}  // namespace

bool RestoredPurchase::grant(const std::string& productId, PlayerProfile& profile, const SyncedSettings& synced) {
  if (productId == "com.starter_pack") {
    if (!synced.starterPack) {
      engine::log::warn("Restored the starter pack, but the settings offer none: nothing to give back");
      return false;
    }
    giveBike(profile, synced.starterPack->carModel);
    profile.setInstallTimeStamp(1);  // the offer is over
    return true;
  }
  if (const PurchaseGrants::VipPlan* plan = PurchaseGrants::vipPlanFor(productId)) {
    engine::Prefs::setString(plan->flagKey, "true");
    engine::Prefs::flush();
    return true;
  }
  bool granted = false;
  for (const PromotionOffer& promotion : synced.promotions) {
    if (promotion.SKU != productId) continue;
    giveBike(profile, promotion.carModel);
    if (promotion.noAD) profile.setAdFree(true);
    granted = true;
  }
  if (!granted) engine::log::info("Restored product {} gives nothing back", productId);
  return granted;
}

}  // namespace game
