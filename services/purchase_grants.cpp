#include "services/purchase_grants.h"

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"
#include "services/games_service_manager.h"
#include "ui_kit/shared_screens.h"

namespace game {

namespace {

const bool registered =
    engine::ProcessState::add("PurchaseGrants", [] { PurchaseGrants::premiumCasePurchased.clear(); });

int dayOfYear() {
  engine::DateTime today = engine::Clock::today();
  engine::DateTime newYear{today.year, 1, 1, 0, 0, 0};
  return static_cast<int>((today.toUnix() - newYear.toUnix()) / 86400) + 1;
}

void ownBike(PlayerProfile& profile, const std::string& model) {
  if (model.empty()) return;
  profile.setCarPurchased(model, true);
  profile.setLastSelectedCarModel(model);
}

bool grantVipPlan(PlayerProfile& profile, const PurchaseGrants::VipPlan& plan) {
  engine::Prefs::setString(plan.flagKey, "true");
  profile.addVipPoint(plan.vipPoints);
  profile.addCoins(plan.coins, CoinTransactionReason::VIP);
  profile.setTickets(profile.tickets() + plan.tickets);
  // A plan bike already owned is not given again; the rest of the plan is.
  auto* root = GameRoot::instance();
  if (root && plan.carIndex >= 0 && plan.carIndex < static_cast<int>(root->cars.size())) {
    const std::string& model = root->cars[static_cast<size_t>(plan.carIndex)].model;
    if (!profile.isCarPurchased(model)) ownBike(profile, model);
  }
  engine::Prefs::setInt("VipDay", dayOfYear());
  return true;
}

}  // namespace

const std::array<PurchaseGrants::VipPlan, 3>& PurchaseGrants::vipPlans() {
  static const std::array<VipPlan, 3> plans = {{
      {"Basic", "vip_basic", "vipBasicPurchased", 10, 55000, 5, 5, "$4.99 / 7 Days"},
      {"Premium", "vip_premium", "vipPremiumPurchased", 50, 110000, 10, 7, "$9.99 / 7 Days"},
      {"Ultimate", "vip_ultimate", "vipUltimatePurchased", 150, 330000, 20, 9, "$19.99 / 7 Days"},
  }};
  return plans;
}

const PurchaseGrants::VipPlan* PurchaseGrants::vipPlanFor(const std::string& productId) {
  for (auto& plan : vipPlans())
    if (productId == plan.productId) return &plan;
  return nullptr;
}

bool PurchaseGrants::grant(const std::string& productId) {
  (void)registered;
  auto* profile = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  if (!profile || !root) {
    engine::log::error("purchase grants: no profile or root to give {} to", productId);
    return false;
  }
  auto saveToCloud = [] {
    if (auto* games = GamesServiceManager::Instance()) games->SaveToCloud();
  };

  if (auto* pack = root->storedata.getCoinPackWithID(productId)) {
    profile->addCoins(pack->coins, CoinTransactionReason::PURCHASE);
    profile->addVipPoint(pack->vipPoint);
    saveToCloud();
    return true;
  }
  if (auto* pack = root->storedata.getTicketPackWithID(productId)) {
    profile->setTickets(profile->tickets() + pack->ticket);
    profile->addVipPoint(pack->vipPoint);
    StoreScreenLink::ticketPurchased.raise();
    return true;
  }
  if (productId == "com.premiumcase") {
    profile->addVipPoint(root->storedata.premiumCaseVipPoint);
    premiumCasePurchased.raise();
    return true;
  }
  if (productId == "com.starter_pack") {
    const auto& pack = root->syncedData.starterPack;
    if (!pack) {
      engine::log::error("purchase grants: no starter pack in the synced settings");
      return false;
    }
    profile->addCoins(pack->coins, CoinTransactionReason::STARTERPACK);
    profile->setTickets(profile->tickets() + pack->tickets);
    ownBike(*profile, pack->carModel);
    profile->setInstallTimeStamp(1);  // the offer ends for good
    saveToCloud();
    return true;
  }
  for (const auto& promotion : root->syncedData.promotions) {
    if (promotion.SKU != productId) continue;
    ownBike(*profile, promotion.carModel);
    if (promotion.noAD) profile->setAdFree(true);
    return true;
  }
  if (const VipPlan* plan = vipPlanFor(productId)) {
    grantVipPlan(*profile, *plan);
    saveToCloud();
    return true;
  }
  engine::log::error("purchase grants: {} gives nothing here", productId);
  return false;
}

}  // namespace game
