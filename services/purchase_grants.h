// What each store product gives: the coin and ticket packs and the premium
// case of the root's StoreCatalog, the synced starter pack and promotion bikes,
// and the three VIP plans. The screens' grant actions give the values they
// took when the purchase started (the pack, the plan, the offer as it was);
// a purchase delivered without its buyer (finished after a restart, completed
// after a deferral) is granted by its product id from today's tables, so it
// gives what the screen would have given.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"

namespace game {

struct CoinPack;
struct TicketPack;
struct StarterPackOffer;
struct PromotionOffer;

class PurchaseGrants {
 public:
  struct VipPlan {
    const char* name;       // "Basic", "Premium", "Ultimate"
    const char* productId;  // "vip_basic", ...
    const char* flagKey;    // the plain store entry that holds "true" while the plan is held
    int vipPoints, coins, tickets;
    int carIndex;           // the plan's bike in the root's catalogue
    const char* priceText;
  };
  static const std::array<VipPlan, 3>& vipPlans();
  static const VipPlan* vipPlanFor(const std::string& productId);

  // Raised when the premium case has been paid; the case screen opens it.
  static inline engine::Event<> premiumCasePurchased;
  // Premium cases paid where no case screen heard of it (a race): the next menu's reel opens them.
  static constexpr const char* owedPremiumCasesKey = "owedPremiumCases";

  // The goods of one purchase; each needs the profile (logged and nothing given without it).
  static void coinPack(const CoinPack& pack);        // coins (PURCHASE), VIP points, cloud save
  static void ticketPack(const TicketPack& pack);    // tickets, VIP points, ticketPurchased, cloud save
  static void premiumCase(int vipPoints);            // VIP points, premiumCasePurchased
  static void starterPack(const StarterPackOffer& pack);  // coins, tickets, bike; the offer ends; cloud save
  static void promotion(const PromotionOffer& offer);     // the bike, advert-free play with noAD
  static void vipPlan(const VipPlan& plan);          // flag, VIP points, coins (VIP), tickets, bike, "VipDay"; cloud save

  // Gives the goods of that product to the player. False (and nothing changed)
  // when the id gives nothing here: unknown, or its offer is not in the synced
  // settings, or there is no profile to give to.
  static bool grant(const std::string& productId);
};

}  // namespace game
