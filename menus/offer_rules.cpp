/*
 * Answers the offer pop-ups from the arguments given, except for the VIP plans, whose flags are
 * read from stored preferences.
 */
#include "menus/offer_rules.h"

#include "core/promotion_offer.h"
#include "engine/store/key_value_store.h"
#include "services/purchase_grants.h"

namespace game {

int64_t OfferRules::starterPackTimeLeft(int64_t installTimeStamp, int64_t duration, int64_t now) {
  return installTimeStamp + duration - now;
}

std::optional<size_t> OfferRules::nextPromotion(const std::vector<PromotionOffer>& promotions,
                                                const std::function<bool(const std::string&)>& owned) {
  // List order is the priority; without an `owned` function no bike counts as owned.
  for (size_t i = 0; i < promotions.size(); ++i)
    if (!promotions[i].isPromoted && !(owned && owned(promotions[i].carModel))) return i;
  return std::nullopt;
}

bool OfferRules::holdsPlan(const std::string& planName) {
  for (const auto& plan : PurchaseGrants::vipPlans())
    if (planName == plan.name) return engine::Prefs::getString(plan.flagKey, "") == "true";
  return false;
}

std::string OfferRules::heldPlan() {
  // Tried from the highest down, so a player with several flags gets the best plan.
  for (const char* name : {"Ultimate", "Premium", "Basic"})
    if (holdsPlan(name)) return name;
  return {};
}

bool OfferRules::opensOnDesktop(const std::string& link) { return link.rfind("https://", 0) == 0; }

}  // namespace game
