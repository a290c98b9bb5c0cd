/*
 * Tracks whether a free offer was started and whether it was completed, and converts offers to and
 * from JSON. Started marks are process-wide statics shared by offers of the same kind, except for
 * APP, whose marks are kept per package in the player profile. Completed marks go to the profile
 * for the kinds that have one. Without a profile, a read that needs it answers false and a write
 * to it is dropped.
 */
#include "core/free_offer.h"

#include "core/player_profile.h"
#include "engine/core/process_state.h"

namespace game {

namespace {
// Puts the started flags back to false on a process reset, since statics would otherwise carry
// over. A new started flag has to be cleared here too.
const bool registered = engine::ProcessState::add("FreeOffer", [] {
  FreeOffer::offerSigninStarted = FreeOffer::offerFacebookStarted = FreeOffer::offerTwitterStarted = false;
  FreeOffer::offerRateStarted = FreeOffer::offerMailStarted = false;
});

// Gives the getter and the setter one shared mapping from kind to flag. Both must test the result,
// because kinds without a static flag give null.
bool* startedFlag(FreeOfferType type) {
  switch (type) {
    case FreeOfferType::FBLIKE: return &FreeOffer::offerFacebookStarted;
    case FreeOfferType::SIGNIN: return &FreeOffer::offerSigninStarted;
    case FreeOfferType::RATE: return &FreeOffer::offerRateStarted;
    case FreeOfferType::MAIL: return &FreeOffer::offerMailStarted;
    case FreeOfferType::TWITTER: return &FreeOffer::offerTwitterStarted;
    default: return nullptr;  // APP keeps its flag in the profile; VIDEO has none
  }
}
}  // namespace

bool FreeOffer::offerStarted() const {
  (void)registered;
  // Settled before startedFlag is asked, which has no flag for APP. Two app offers with different
  // packages have separate marks, while two RATE offers share one.
  if (offerType == FreeOfferType::APP) {
    auto* p = PlayerProfile::instance();
    return p && p->isOfferAppStarted(appPackage);
  }
  const bool* flag = startedFlag(offerType);
  return flag && *flag;
}

// Can be const because the mark lives outside the offer, in a static or in the profile.
void FreeOffer::setOfferStarted(bool value) const {
  if (offerType == FreeOfferType::APP) {
    if (auto* p = PlayerProfile::instance()) p->setOfferAppStarted(appPackage, value);
    return;
  }
  if (bool* flag = startedFlag(offerType)) *flag = value;
}

bool FreeOffer::offerCompleted() const {
  auto* p = PlayerProfile::instance();
  if (!p) return false;
  switch (offerType) {
    case FreeOfferType::FBLIKE: return p->offerFacebookCompleted();
    case FreeOfferType::SIGNIN: return p->offerSigninCompleted();
    case FreeOfferType::RATE: return p->offerRateCompleted();
    case FreeOfferType::APP: return p->isOfferAppCompleted(appPackage);
    case FreeOfferType::TWITTER: return p->offerTwitterCompleted();
    default: return false;
  }
}

void FreeOffer::setOfferCompleted(bool value) const {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  switch (offerType) {
    case FreeOfferType::FBLIKE: p->setOfferFacebookCompleted(value); break;
    case FreeOfferType::SIGNIN: p->setOfferSigninCompleted(value); break;
    case FreeOfferType::RATE: p->setOfferRateCompleted(value); break;
    // The app list only grows: any write marks the package done.
    case FreeOfferType::APP: p->setOfferAppCompleted(appPackage); break;
    case FreeOfferType::TWITTER: p->setOfferTwitterCompleted(value); break;
    default: break;
  }
}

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
  // Only a value that is not an object is refused here; for an object the code goes on to return
  // an offer.
  if (!data.is_object()) return std::nullopt;
  JsonReader r(data, context);
  FreeOffer o;
  // The kind is stored as its enum number, RATE as 2 for instance, so reordering FreeOfferType
  // would change the meaning of saved offers.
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
