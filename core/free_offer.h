// One free-coin offer (follow, sign in, rate, install an app ...).
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

enum class FreeOfferType { FBLIKE, SIGNIN, RATE, APP, MAIL, VIDEO, TWITTER };
inline constexpr int kFreeOfferTypeCount = 7;

struct FreeOffer {
  // Per run: the offer of that kind was started (the app offers keep theirs in the profile).
  static inline bool offerSigninStarted = false;
  static inline bool offerFacebookStarted = false;
  static inline bool offerTwitterStarted = false;
  static inline bool offerRateStarted = false;
  static inline bool offerMailStarted = false;

  FreeOfferType offerType = FreeOfferType::FBLIKE;  // a number in JSON
  int coins = 0;
  double revenue = 0.0;
  std::string appName;
  std::string appPackage;
  std::string appLink;
  std::string appIcon;

  // The kind's started and completed flags; a video or mail offer is never completed.
  bool offerStarted() const;
  void setOfferStarted(bool value) const;
  bool offerCompleted() const;
  void setOfferCompleted(bool value) const;

  Json toJson() const;
  static std::optional<FreeOffer> fromJson(const Json& data, const std::string& context);
  bool operator==(const FreeOffer&) const = default;
};

}  // namespace game
