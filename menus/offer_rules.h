// The rules of the paid offers, apart from their pop-ups: the starter pack's
// time left, the promotion to offer next, the VIP plan the player holds, and
// which links the desktop opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct PromotionOffer;

struct OfferRules {
  // Seconds of the starter pack's window still to run (negative once it ended).
  static int64_t starterPackTimeLeft(int64_t installTimeStamp, int64_t duration, int64_t now);
  // The first promotion not shown in this run whose bike the player does not own.
  static std::optional<size_t> nextPromotion(const std::vector<PromotionOffer>& promotions,
                                             const std::function<bool(const std::string& carModel)>& owned);
  // The highest VIP plan held by its flag ("Ultimate", "Premium", "Basic"); empty for none.
  static std::string heldPlan();
  static bool holdsPlan(const std::string& planName);
  // Only secure web addresses leave the game; store and app deep links have no place to go on a desktop.
  static bool opensOnDesktop(const std::string& link);
};

}  // namespace game
