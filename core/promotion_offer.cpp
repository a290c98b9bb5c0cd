/*
 * Turns one promotion into a JSON object and back, with the same key for a field in both
 * directions, so a key changed on one side must change on the other.
 */
#include "core/promotion_offer.h"

namespace game {

Json PromotionOffer::toJson() const {
  return Json{{"id", id},         {"imageURL", imageURL}, {"carModel", carModel},
              {"noAD", noAD},     {"SKU", SKU},           {"oldMoney", oldMoney},
              {"newMoney", newMoney}, {"marketURL", marketURL}, {"isPromoted", isPromoted}};
}

std::optional<PromotionOffer> PromotionOffer::fromJson(const Json& data, const std::string& context) {
  // An array, a string or null is refused as a whole; inside an object, the two flags fall back to
  // false.
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  PromotionOffer p;
  p.id = r.getString("id");
  p.imageURL = r.getString("imageURL");
  p.carModel = r.getString("carModel");
  p.noAD = r.getBool("noAD", false);
  p.SKU = r.getString("SKU");
  p.oldMoney = r.getString("oldMoney");
  p.newMoney = r.getString("newMoney");
  p.marketURL = r.getString("marketURL");
  p.isPromoted = r.getBool("isPromoted", false);
  return p;
}

}  // namespace game
