/*
 * Converts a promoted app to a JSON object and back under the same keys, with reads going through
 * a JsonReader that is given the caller's context.
 */
#include "core/promo_app_entry.h"

namespace game {

Json PromoAppEntry::toJson() const {
  return Json{{"image", image}, {"icon", icon}, {"cpi", cpi}, {"name", name}, {"url", url}};
}

std::optional<PromoAppEntry> PromoAppEntry::fromJson(const Json& data, const std::string& context) {
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  PromoAppEntry e;
  e.image = r.getString("image");
  e.icon = r.getString("icon");
  e.cpi = r.getDouble("cpi", 0.0);
  e.name = r.getString("name");
  e.url = r.getString("url");
  return e;
}

}  // namespace game
