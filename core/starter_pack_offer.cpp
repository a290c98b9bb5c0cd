/*
 * Converts the starter pack offer to and from JSON, using the same six keys both ways. A value
 * that is not an object gives no offer; for the numbers 0 is the fallback, so one missing field
 * does not reject the record.
 */
#include "core/starter_pack_offer.h"

namespace game {

Json StarterPackOffer::toJson() const {
  return Json{{"duration", duration}, {"coins", coins},  {"tickets", tickets},
              {"carModel", carModel}, {"price", price}, {"oldPrice", oldPrice}};
}

std::optional<StarterPackOffer> StarterPackOffer::fromJson(const Json& data, const std::string& context) {
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  StarterPackOffer o;
  o.duration = r.getInt("duration", 0);
  o.coins = r.getInt("coins", 0);
  o.tickets = r.getInt("tickets", 0);
  o.carModel = r.getString("carModel");
  o.price = r.getString("price");
  o.oldPrice = r.getString("oldPrice");
  return o;
}

}  // namespace game
