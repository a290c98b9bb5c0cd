// What each store product gives, granted by product id: the coin and ticket
// packs and the premium case of the root's StoreCatalog, the synced starter
// pack and promotion bikes, and the three VIP plans. The screens' own grant
// actions call it too, so a purchase delivered without its buyer (finished
// after a restart, completed after a deferral) gives exactly what the screen
// would have given.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"

namespace game {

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

  // Gives the goods of that product to the player. False (and nothing changed)
  // when the id gives nothing here: unknown, or its offer is not in the synced
  // settings, or there is no profile to give to.
  static bool grant(const std::string& productId);
};

}  // namespace game
