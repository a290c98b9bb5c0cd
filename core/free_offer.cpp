#include "core/free_offer.h"

namespace game {

Json FreeOffer::toJson() const {
  return Json{{"offerType", static_cast<int>(offerType)},
              {"coins", coins},
              {"revenue", revenue},
              {"appName", appName},
              {"appPackage", appPackage},
              {"appLink", appLink},
              {"appIcon", appIcon}};
}

std::optional<FreeOffer> FreeOffer::fromJson(const Json& data, const std::string& context) {
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  FreeOffer o;
  o.offerType = static_cast<FreeOfferType>(r.getEnum("offerType", kFreeOfferTypeCount, 0));
  o.coins = r.getInt("coins", 0);
  o.revenue = r.getDouble("revenue", 0.0);
  o.appName = r.getString("appName");
  o.appPackage = r.getString("appPackage");
  o.appLink = r.getString("appLink");
  o.appIcon = r.getString("appIcon");
  return o;
}

}  // namespace game
