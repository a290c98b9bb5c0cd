// The garage's rules on a bike's prices, figures and ownership, with the
// profile in a memory store.
#include <gtest/gtest.h>

#include "core/bike_model.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "menus/garage_rules.h"
#include "race/opponent_finder.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using U = GarageRules::Upgrade;

namespace {

// Checks the static functions of GarageRules on a bike built by hand, with no screen involved. The
// BikeModel holds only catalogue values; upgrade levels and purchases are kept in the
// PlayerProfile under the bike's model name. That is why SetUp() creates a profile, why raise()
// can change the stats of a const bike, and why a test that renames the bike gets one with no
// history. The last test follows a bike into the static loadout that the race reads.
class GarageRulesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Created after the engine is up, and needed even by tests that never name it: raise() and
    // upgradeState() are not handed a profile but depend on the levels kept there.
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  }
  // The career's first bike as the catalogue ships it.
  static BikeModel aprilia() {
    BikeModel b;
    b.model = "aprilia_sm750";
    b.price = 4000;
    b.maxSpeed = 170;
    b.braking = 90;
    b.handling = 120;
    b.acceleration = 40;
    b.nitro = 0;
    b.maxSpeedMaxUpgrades = b.brakingMaxUpgrades = b.handlingMaxUpgrades = b.accelerationMaxUpgrades = 5;
    // No nitro levels and a nitro of 0 make this a bike without nitro, which statSheet() reports
    // as hasNitro false.
    b.nitroMaxUpgrades = 0;
    b.availableColors.resize(2);
    b.availableColors[1].price = 500;
    // Comes after the resize, so that both colours are there to be numbered.
    b.numberItems();
    return b;
  }
  PlayerProfile* profile = nullptr;
};

TEST_F(GarageRulesTest, AnUpgradeButtonNamesItsStatAndAnyOtherStringIsNitro) {
  // The match is exact and case counts: "MaxSpeed" is not "maxSpeed" and so ends up as nitro, as
  // the empty string does.
  const std::pair<const char*, U> cases[] = {{"maxSpeed", U::MaxSpeed},   {"acceleration", U::Acceleration},
                                             {"handling", U::Handling},   {"braking", U::Braking},
                                             {"nitro", U::Nitro},         {"", U::Nitro},
                                             {"MaxSpeed", U::Nitro}};
  for (const auto& [button, upgrade] : cases) EXPECT_EQ(GarageRules::upgradeFor(button), upgrade) << button;
}

TEST_F(GarageRulesTest, ATenThousandCoinBikePaysThreeHundredThenFourHundredForTopSpeed) {
  BikeModel b = aprilia();
  b.model = "ten_thousand";
  // With a round price the steps are easy to read: 300 is 3% of 10,000 and 400, after one level,
  // is 4%.
  b.price = 10000;
  EXPECT_EQ(GarageRules::upgradeState(b, U::MaxSpeed).price, 300);
  GarageRules::raise(b, U::MaxSpeed);
  const auto state = GarageRules::upgradeState(b, U::MaxSpeed);
  EXPECT_EQ(state.level, 1);
  EXPECT_EQ(state.price, 400);
  EXPECT_EQ(GarageRules::levelText(state.level, state.limit), "1/5");
}

TEST_F(GarageRulesTest, AFreeBikeIsOwnedAndEveryUpgradeCostsNothing) {
  BikeModel b = aprilia();
  b.model = "honda_cb500f";
  b.price = 0;
  EXPECT_TRUE(b.isPurchased()) << "whatever the profile says";
  for (U u : {U::MaxSpeed, U::Acceleration, U::Handling, U::Braking, U::Nitro})
    EXPECT_EQ(GarageRules::upgradeState(b, u).price, 0);
  EXPECT_TRUE(GarageRules::canBuyBike(b, 0));
}

TEST_F(GarageRulesTest, TheFirstBikeIsBoughtForNothingAndCoinsEqualToAPriceAreEnough) {
  // The price is 4,000, yet the charge is 0, so no coins are needed. The renamed bike below is
  // charged in full.
  const BikeModel free = aprilia();
  EXPECT_EQ(GarageRules::bikeCharge(free), 0);
  EXPECT_TRUE(GarageRules::canBuyBike(free, 0));
  BikeModel other = aprilia();
  other.model = "suzuki_sv650";
  other.price = 18000;
  EXPECT_EQ(GarageRules::bikeCharge(other), 18000);
  EXPECT_FALSE(GarageRules::canBuyBike(other, 17999));
  EXPECT_TRUE(GarageRules::canBuyBike(other, 18000));
  EXPECT_TRUE(GarageRules::isEnough(500, 500));
  EXPECT_FALSE(GarageRules::isEnough(499, 500));
}

TEST_F(GarageRulesTest, OnlyAShortfallAbove19999AlsoOpensTheCoinPacks) {
  // The price comes first, then the coins: 150000 - 130001 = 19999 stays below the limit, and one
  // coin less crosses it.
  EXPECT_FALSE(GarageRules::shortfallOpensCoinPacks(GarageRules::shortfall(150000, 130001)));  // 19999
  EXPECT_TRUE(GarageRules::shortfallOpensCoinPacks(GarageRules::shortfall(150000, 130000)));   // 20000
}

TEST_F(GarageRulesTest, TheFirstBikesFiguresAndRatingBeforeAndAfterATopSpeedLevel) {
  const BikeModel b = aprilia();
  auto s = GarageRules::statSheet(b);
  EXPECT_EQ(s.maxSpeed.figure, "170");
  // Acceleration 40 reads as it is, while handling and braking are shares of 250: 120 / 250 = 48%
  // and 90 / 250 = 36%. The rating's first number is the sum 170 + 40 + 120 + 90 = 420.
  EXPECT_EQ(s.acceleration.figure, "%40");
  EXPECT_EQ(s.handling.figure, "%48");
  EXPECT_EQ(s.braking.figure, "%36");
  EXPECT_EQ(s.rating, "420/534");
  EXPECT_FALSE(s.hasNitro);
  EXPECT_FLOAT_EQ(s.maxSpeed.baseFill, 170.0f / 450.0f);
  EXPECT_FLOAT_EQ(s.handling.upgradedFill, 120.0f / 250.0f);

  GarageRules::raise(b, U::MaxSpeed);
  s = GarageRules::statSheet(b);
  // One level brings top speed to 174.8. The figure is rounded to 175, but the rating drops the
  // fraction of 424.8 and shows 424.
  EXPECT_EQ(s.maxSpeed.figure, "175");
  EXPECT_EQ(s.rating, "424/534");
  EXPECT_FLOAT_EQ(s.maxSpeed.baseFill, 170.0f / 450.0f) << "the base bar stays; the upgraded one grows";
  EXPECT_GT(s.maxSpeed.upgradedFill, s.maxSpeed.baseFill);
}

TEST_F(GarageRulesTest, FiguresRoundHalvesToTheEvenNeighbourAndNitroKeepsItsFraction) {
  // Ordinary rounding would turn 0.5 into 1 and 2.5 into 3; here both go down to the even
  // neighbour, while 1.5 goes up to 2.
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {174.8f, 175}, {41.49f, 41}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(GarageRules::roundHalfEven(value), rounded) << value;
  BikeModel b = aprilia();
  b.nitro = 1.5f;
  b.nitroMaxUpgrades = 2;
  const auto s = GarageRules::statSheet(b);
  EXPECT_EQ(s.nitro.figure, "1.5");
  EXPECT_TRUE(s.hasNitro);
  EXPECT_FLOAT_EQ(s.nitro.baseFill, 1.5f * 0.125f);
}

TEST_F(GarageRulesTest, AnItemIsOwnedWhenFreeFirstOrBoughtForThatBikeOnly) {
  BikeModel b = aprilia();
  b.availableColors[0].price = 700;  // the first item is owned whatever its price
  EXPECT_TRUE(GarageRules::isItemOwned(*profile, b.model, b.availableColors[0]));
  EXPECT_FALSE(GarageRules::isItemOwned(*profile, b.model, b.availableColors[1]));
  // The purchase is recorded for the model and the item together, so the same colour on another
  // model stays unowned.
  profile->setGarageItemPurchased(b.model, b.availableColors[1]);
  EXPECT_TRUE(GarageRules::isItemOwned(*profile, b.model, b.availableColors[1]));
  EXPECT_FALSE(GarageRules::isItemOwned(*profile, "yamaha_mt07", b.availableColors[1]));
  ColorItem gift;
  // Neither the first item nor ever bought: the price of 0 alone makes it owned.
  gift.index = 3;
  gift.price = 0;
  EXPECT_TRUE(GarageRules::isItemOwned(*profile, b.model, gift));
}

TEST_F(GarageRulesTest, PricesReadAsTheScreensShowThem) {
  EXPECT_EQ(GarageRules::priceText(4000), "4,000\xC2\xA9");
  // The sign leads here and follows in priceText(). The literal is split because a hex escape
  // takes in every hex digit after it, so "\xA9300" would be read as one escape.
  EXPECT_EQ(GarageRules::upgradePriceText(300), "\xC2\xA9" "300");
  EXPECT_EQ(GarageRules::upgradePriceText(12500), "\xC2\xA9" "12,500");
}

TEST_F(GarageRulesTest, ThePublishedLoadoutIsTheBikesModelChoicesAndUpgradedStats) {
  BikeModel b = aprilia();
  profile->setLastSelectedColorForCar(b.model, 1);
  // One level adds 7.5 to the handling of 120. It has to be raised before publishLoadout(), which
  // copies the stats as they are at that moment.
  b.increaseHandlingUpgradeLevel();
  GarageRules::publishLoadout(b);
  EXPECT_EQ(GameRoot::playerCar, "aprilia_sm750");
  const BikeSnapshot& s = OpponentFinder::CarData;
  EXPECT_EQ(s.CarModel, "aprilia_sm750");
  EXPECT_EQ(s.CarPR, b.currentPR());
  EXPECT_EQ(s.ColorID, 1);
  EXPECT_EQ(s.DecalID, 0);
  EXPECT_FLOAT_EQ(s.Handling, 127.5f);
  EXPECT_FLOAT_EQ(s.MaxSpeed, 170.0f);
}

}  // namespace
