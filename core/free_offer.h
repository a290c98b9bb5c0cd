// One free-coin offer (follow, sign in, rate, install an app ...).
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

enum class FreeOfferType { FBLIKE, SIGNIN, RATE, APP, MAIL, VIDEO, TWITTER };
inline constexpr int kFreeOfferTypeCount = 7;

struct FreeOffer {
  FreeOfferType offerType = FreeOfferType::FBLIKE;  // a number in JSON
  int coins = 0;
  double revenue = 0.0;
  std::string appName;
  std::string appPackage;
  std::string appLink;
  std::string appIcon;

  Json toJson() const;
  static std::optional<FreeOffer> fromJson(const Json& data, const std::string& context);
  bool operator==(const FreeOffer&) const = default;
};

}  // namespace game
