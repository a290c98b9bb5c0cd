/*
 * Gives the player the goods of a store product by writing to the profile and the preferences.
 * grant() searches the tables for the product id and calls the function for that kind of product;
 * those functions can also be called directly with a pack, offer or plan. They keep no record of
 * the purchases they have served, so a second call adds coins, tickets and points again, and the
 * caller must see to it that each purchase is given once.
 */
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

// The event is static and outlives the screens that subscribe to it, so this callback empties its
// subscriber list.
const bool registered =
    engine::ProcessState::add("PurchaseGrants", [] { PurchaseGrants::premiumCasePurchased.clear(); });

PlayerProfile* profileFor(const std::string& what) {
  auto* profile = PlayerProfile::instance();
  if (!profile) engine::log::error("purchase grants: no profile to give {} to", what);
  return profile;
}

// Without a games service the goods still stand in the profile; only the cloud copy is left out.
void saveToCloud() {
  if (auto* games = GamesServiceManager::Instance()) games->SaveToCloud();
}

// An empty model means the product brings no bike. Otherwise the bike also becomes the selected
// one, even if the player owned it before.
void ownBike(PlayerProfile& profile, const std::string& model) {
  if (model.empty()) return;
  profile.setCarPurchased(model, true);
  profile.setLastSelectedCarModel(model);
}

}  // namespace

// After the names and the flag key come VIP points, coins, tickets and bike index: Premium gives
// 50 points, 110000 coins, 10 tickets and bike 7. The array is static, so pointers from vipPlanFor
// stay valid for the whole run.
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

void PurchaseGrants::coinPack(const CoinPack& pack) {
  auto* profile = profileFor(pack.sku);
  if (!profile) return;
  profile->addCoins(pack.coins, CoinTransactionReason::PURCHASE);
  profile->addVipPoint(pack.vipPoint);
  saveToCloud();
}

void PurchaseGrants::ticketPack(const TicketPack& pack) {
  auto* profile = profileFor(pack.id);
  if (!profile) return;
  profile->setTickets(profile->tickets() + pack.ticket);
  profile->addVipPoint(pack.vipPoint);
  // Raised after the tickets are set, so that subscribers read the new count.
  StoreScreenLink::ticketPurchased.raise();
  saveToCloud();
}

void PurchaseGrants::premiumCase(int vipPoints) {
  (void)registered;
  auto* profile = profileFor("com.premiumcase");
  if (!profile) return;
  profile->addVipPoint(vipPoints);
  // An event raised with no subscriber is lost, so the case is counted in the preferences instead;
  // two such purchases leave a count of 2. The raise below then reaches nobody.
  if (!premiumCasePurchased.hasSubscribers()) {
    engine::log::info("purchase grants: no case reel here; the premium case waits for the menu");
    engine::Prefs::setInt(owedPremiumCasesKey, engine::Prefs::getInt(owedPremiumCasesKey, 0) + 1);
  }
  premiumCasePurchased.raise();
}

void PurchaseGrants::starterPack(const StarterPackOffer& pack) {
  auto* profile = profileFor("com.starter_pack");
  if (!profile) return;
  profile->addCoins(pack.coins, CoinTransactionReason::STARTERPACK);
  profile->setTickets(profile->tickets() + pack.tickets);
  ownBike(*profile, pack.carModel);
  profile->setInstallTimeStamp(1);  // the offer ends for good
  saveToCloud();
}

void PurchaseGrants::promotion(const PromotionOffer& offer) {
  auto* profile = profileFor(offer.SKU);
  if (!profile) return;
  ownBike(*profile, offer.carModel);
  if (offer.noAD) profile->setAdFree(true);
}

void PurchaseGrants::vipPlan(const VipPlan& plan) {
  auto* profile = profileFor(plan.productId);
  if (!profile) return;
  // Stored as the text "true", not as a number. PurchaseManage::OnInitialized rewrites the same
  // key from the store's receipt.
  engine::Prefs::setString(plan.flagKey, "true");
  profile->addVipPoint(plan.vipPoints);
  profile->addCoins(plan.coins, CoinTransactionReason::VIP);
  profile->setTickets(profile->tickets() + plan.tickets);
  // A plan bike already owned is not given again; the rest of the plan is.
  auto* root = GameRoot::instance();
  // Both ends of the index are checked before the cast, since a negative one would become huge.
  // The root is checked too, because this function can be reached without grant().
  if (root && plan.carIndex >= 0 && plan.carIndex < static_cast<int>(root->cars.size())) {
    const std::string& model = root->cars[static_cast<size_t>(plan.carIndex)].model;
    // ownBike also selects the bike, so skipping it for an owned one leaves the player's current
    // choice alone.
    if (!profile->isCarPurchased(model)) ownBike(*profile, model);
  } else {
    engine::log::warn("purchase grants: plan {} names bike {}, not in the catalogue", plan.name, plan.carIndex);
  }
  // Today's daily VIP coins count as given: they start tomorrow (the menu keeps the year beside the day).
  const engine::DateTime today = engine::Clock::today();
  // Day of the year counted from 1: on 1 February the difference to 1 January is 31, which gives
  // 32.
  engine::Prefs::setInt("VipDay", static_cast<int>(today.dayNumber() - engine::DateTime{today.year, 1, 1}.dayNumber()) + 1);
  engine::Prefs::setInt("VipYear", today.year);
  saveToCloud();
}

bool PurchaseGrants::grant(const std::string& productId) {
  auto* profile = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  // The root is needed as well as the profile, because the catalogue and the synced offers hang on
  // it.
  if (!profile || !root) {
    engine::log::error("purchase grants: no profile or root to give {} to", productId);
    return false;
  }
  // The tables are tried in a fixed order and the first match ends the search, so an id listed in
  // two of them gives only the goods of the earlier one.
  if (auto* pack = root->storedata.getCoinPackWithID(productId)) {
    coinPack(*pack);
    return true;
  }
  if (auto* pack = root->storedata.getTicketPackWithID(productId)) {
    ticketPack(*pack);
    return true;
  }
  if (productId == "com.premiumcase") {
    premiumCase(root->storedata.premiumCaseVipPoint);
    return true;
  }
  if (productId == "com.starter_pack") {
    // The synced settings may hold no starter pack, so this is checked before it is dereferenced.
    // Returning false makes PurchaseManage keep the purchase pending.
    if (!root->syncedData.starterPack) {
      engine::log::error("purchase grants: no starter pack in the synced settings");
      return false;
    }
    starterPack(*root->syncedData.starterPack);
    return true;
  }
  for (const auto& offer : root->syncedData.promotions) {
    if (offer.SKU != productId) continue;
    promotion(offer);
    return true;
  }
  if (const VipPlan* plan = vipPlanFor(productId)) {
    vipPlan(*plan);
    return true;
  }
  engine::log::error("purchase grants: {} gives nothing here", productId);
  // Reached with nothing given, which callers rely on: false must mean that the purchase can be
  // tried again later.
  return false;
}

}  // namespace game
