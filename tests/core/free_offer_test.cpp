// The started and completed flags of each kind of free offer: the per-run
// flags, the profile's flags, an app offer's own by its package, and the
// kinds that are never completed.
#include <gtest/gtest.h>

#include "core/free_offer.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

class FreeOfferTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  }
  PlayerProfile* profile = nullptr;
};

TEST_F(FreeOfferTest, EachKindKeepsItsOwnFlags) {
  using T = FreeOfferType;
  struct Case {
    T type;
    bool startedSticks, completedSticks;
  };
  for (const Case& c : {Case{T::FBLIKE, true, true}, Case{T::SIGNIN, true, true}, Case{T::RATE, true, true},
                        Case{T::APP, true, true}, Case{T::TWITTER, true, true}, Case{T::MAIL, true, false},
                        Case{T::VIDEO, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    FreeOffer offer;
    offer.offerType = c.type;
    offer.appPackage = "com.example.racer";
    EXPECT_FALSE(offer.offerStarted());
    EXPECT_FALSE(offer.offerCompleted());
    offer.setOfferStarted(true);
    offer.setOfferCompleted(true);
    EXPECT_EQ(offer.offerStarted(), c.startedSticks);
    EXPECT_EQ(offer.offerCompleted(), c.completedSticks);
  }
  // The profile holds the completed ones; an app offer goes by its package.
  EXPECT_TRUE(profile->offerFacebookCompleted());
  EXPECT_TRUE(profile->isOfferAppCompleted("com.example.racer"));
  FreeOffer other;
  other.offerType = T::APP;
  other.appPackage = "com.example.other";
  EXPECT_FALSE(other.offerStarted());
  EXPECT_FALSE(other.offerCompleted());
  // The per-run flags are the kinds' own statics.
  EXPECT_TRUE(FreeOffer::offerFacebookStarted);
  EXPECT_TRUE(FreeOffer::offerMailStarted);
}

}  // namespace
}  // namespace game
