/*
 * Checks a bike's upgrade prices, upgraded stats, rating, ownership and chosen items, and the
 * snapshot taken from them. The fixture puts a PlayerProfile in the world first, because purchases
 * and item choices made through a bike are read back from that profile under the bike's model
 * name. Most cases build a small bike with round stats and raise its levels step by step, while
 * one walks through the shipped bikes. The last test needs no profile and looks at the garage
 * items alone.
 */
#include <gtest/gtest.h>

#include "core/bike_model.h"
#include "core/bike_snapshot.h"
#include "core/catalog_loader.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace game;

namespace {

class BikeModelTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  }

  // Builds a bike whose stats add up to an easy 452. It has three colours but just two decals and
  // two tyres, which the item tests rely on for their limits.
  static BikeModel bike(const std::string& model, int price) {
    BikeModel b;
    b.model = model;
    b.price = price;
    b.maxSpeed = 200;
    b.braking = 100;
    b.handling = 100;
    b.acceleration = 50;
    b.nitro = 2;
    b.maxSpeedMaxUpgrades = b.brakingMaxUpgrades = b.handlingMaxUpgrades = b.accelerationMaxUpgrades = 5;
    b.nitroMaxUpgrades = 3;
    b.availableColors.resize(3);
    b.availableDecals.resize(2);
    b.availableTires.resize(2);
    // This must follow the resizes: it gives the items the index by which a choice is stored and
    // found again.
    b.numberItems();
    return b;
  }

  // Raises the five families together without looking at their maximums, so a caller can ask for
  // more levels than a family has. The bike may be const because the increase methods are const
  // members.
  static void upgradeAll(const BikeModel& b, int levels) {
    for (int i = 0; i < levels; ++i) {
      b.increaseMaxSpeedUpgradeLevel();
      b.increaseBrakingUpgradeLevel();
      b.increaseHandlingUpgradeLevel();
      b.increaseAccelerationUpgradeLevel();
      b.increaseNitroUpgradeLevel();
    }
  }

  PlayerProfile* profile = nullptr;
};

TEST_F(BikeModelTest, UpgradePricesOfATenThousandCoinBikeFollowTheTable) {
  BikeModel b = bike("test_bike", 10000);
  struct Row {
    int level, maxSpeed, acceleration, handling, braking, nitro;
  };
  // Each price is the cost of the next level, read before that level is bought. At level 0 the
  // speed upgrade costs 300, which is 3% of the 10000 coin price. The last row reads a nitro price
  // of 900 although nitro has then used its three levels.
  const Row rows[] = {{0, 300, 200, 200, 200, 300}, {1, 400, 400, 300, 300, 500},
                      {2, 500, 500, 400, 400, 700}, {3, 700, 600, 500, 500, 900}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    ASSERT_EQ(b.maxSpeedUpgradeLevel(), row.level);
    EXPECT_EQ(b.upgradeMaxSpeedPrice(), row.maxSpeed);
    EXPECT_EQ(b.upgradeAccelerationPrice(), row.acceleration);
    EXPECT_EQ(b.upgradeHandlingPrice(), row.handling);
    EXPECT_EQ(b.upgradeBrakingPrice(), row.braking);
    EXPECT_EQ(b.upgradeNitroPrice(), row.nitro);
    upgradeAll(b, 1);
  }
}

TEST_F(BikeModelTest, AFreeBikeIsOwnedAndUpgradesForNothing) {
  BikeModel b = bike("free_bike", 0);
  // Clearing the purchase has no effect on a bike with price 0: it still counts as owned below.
  b.setIsPurchased(false);
  // Four levels is one more than nitro's maximum of 3, and the price still has to be 0.
  upgradeAll(b, 4);
  EXPECT_TRUE(b.isPurchased());
  EXPECT_EQ(b.upgradeMaxSpeedPrice() + b.upgradeAccelerationPrice() + b.upgradeHandlingPrice() +
                b.upgradeBrakingPrice() + b.upgradeNitroPrice(),
            0);

  BikeModel paid = bike("paid_bike", 5000);
  EXPECT_FALSE(paid.isPurchased());
  paid.setIsPurchased(true);
  EXPECT_TRUE(paid.isPurchased());
  EXPECT_TRUE(profile->isCarPurchased("paid_bike"));
}

TEST_F(BikeModelTest, StatsRiseByTheirStepAtEveryLevelFamily) {
  BikeModel b = bike("test_bike", 1000);
  EXPECT_FLOAT_EQ(b.upgradedMaxSpeed(), b.maxSpeed);
  EXPECT_FLOAT_EQ(b.upgradedBraking(), b.braking);
  EXPECT_FLOAT_EQ(b.upgradedHandling(), b.handling);
  EXPECT_FLOAT_EQ(b.upgradedAcceleration(), b.acceleration);
  EXPECT_FLOAT_EQ(b.upgradedNitro(), b.nitro);
  // The rating is the sum of the five stats: 200 + 100 + 100 + 50 + 2 = 452.
  EXPECT_EQ(b.currentPR(), 452);

  upgradeAll(b, 2);
  // The steps per level are 4.8 for speed, 7.5 for braking and handling, 3 for acceleration and 1
  // for nitro. At level 2 braking is 100 + 2 * 7.5 = 115, and the next handling level gives 100 +
  // 3 * 7.5 = 122.5. Maximum values count from the base stat, so acceleration ends at 50 + 5 * 3 =
  // 65.
  EXPECT_FLOAT_EQ(b.upgradedMaxSpeed(), 200 + 2 * 4.8f);
  EXPECT_FLOAT_EQ(b.nextUpgradedMaxSpeed(), 200 + 3 * 4.8f);
  EXPECT_FLOAT_EQ(b.maxUpgradedMaxSpeed(), 200 + 5 * 4.8f);
  EXPECT_FLOAT_EQ(b.upgradedBraking(), 115);
  EXPECT_FLOAT_EQ(b.nextUpgradedHandling(), 122.5f);
  EXPECT_FLOAT_EQ(b.upgradedAcceleration(), 56);
  EXPECT_FLOAT_EQ(b.maxUpgradedAcceleration(), 65);
  EXPECT_FLOAT_EQ(b.upgradedNitro(), 4);
  EXPECT_FLOAT_EQ(b.nextUpgradedNitro(), 5);
  EXPECT_FLOAT_EQ(b.maxUpgradedNitro(), 5);
}

TEST_F(BikeModelTest, RatingsAreTruncatedNotRounded) {
  BikeModel b = bike("test_bike", 1000);
  // The sum is now 452.9, which rounding would turn into 453.
  b.maxSpeed = 200.9f;
  EXPECT_EQ(b.currentPR(), 452);
  b.maxSpeed = 200.99f;
  EXPECT_EQ(b.currentPR(), 452);
  EXPECT_EQ(BikeModel::truncatedPR(452.9f), 452);
}

// Every shipped bike: full upgrade rates exactly its maximum, and ratings never pass it on the way.
TEST_F(BikeModelTest, EveryShippedBikeFullyUpgradedRatesItsMaximum) {
  auto loaded = CatalogLoader::loadBikes(CatalogLoader::assetRoot() + "/bikes.json");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  for (const BikeModel& b : loaded.value) {
    SCOPED_TRACE(b.model);
    // The families may have different numbers of levels, so the loop runs as often as the longest
    // one needs and the checks inside leave a finished family alone. After the loop each family
    // stands at its own maximum.
    int top = std::max({b.maxSpeedMaxUpgrades, b.brakingMaxUpgrades, b.handlingMaxUpgrades,
                        b.accelerationMaxUpgrades, b.nitroMaxUpgrades});
    for (int level = 0; level < top; ++level) {
      EXPECT_LE(b.currentPR(), b.maxPR());
      if (b.maxSpeedUpgradeLevel() < b.maxSpeedMaxUpgrades) b.increaseMaxSpeedUpgradeLevel();
      if (b.brakingUpgradeLevel() < b.brakingMaxUpgrades) b.increaseBrakingUpgradeLevel();
      if (b.handlingUpgradeLevel() < b.handlingMaxUpgrades) b.increaseHandlingUpgradeLevel();
      if (b.accelerationUpgradeLevel() < b.accelerationMaxUpgrades) b.increaseAccelerationUpgradeLevel();
      if (b.nitroUpgradeLevel() < b.nitroMaxUpgrades) b.increaseNitroUpgradeLevel();
    }
    EXPECT_EQ(b.currentPR(), b.maxPR());
    EXPECT_FLOAT_EQ(b.upgradedMaxSpeed(), b.maxUpgradedMaxSpeed());
  }
}

TEST_F(BikeModelTest, StoredItemChoiceOutsideItsArrayReadsAsTheFirstItem) {
  BikeModel b = bike("test_bike", 1000);
  b.setLastSelectedColor(b.availableColors[2]);
  EXPECT_EQ(b.lastSelectedColor().index, 2);
  EXPECT_EQ(profile->getLastSelectedColorForCar("test_bike"), 2);

  struct Case {
    int stored;
    int expected;
  };
  for (Case c : {Case{1, 1}, Case{2, 0}, Case{-1, 0}, Case{99, 0}}) {
    SCOPED_TRACE(c.stored);
    // The value goes in through the profile, as the bike's own setters take an item and not a bare
    // number. With two decals and two tyres, 0 and 1 are valid and 2 is the first index past the
    // end.
    profile->setLastSelectedDecalForCar("test_bike", c.stored);
    profile->setLastSelectedTiresForCar("test_bike", c.stored);
    EXPECT_EQ(b.lastSelectedDecal().index, c.expected);
    EXPECT_EQ(b.lastSelectedTire().index, c.expected);
  }
}

TEST_F(BikeModelTest, SnapshotTakesTheLoadoutAsItStands) {
  BikeModel b = bike("test_bike", 1000);
  upgradeAll(b, 1);
  b.setLastSelectedColor(b.availableColors[1]);
  b.setLastSelectedTire(b.availableTires[1]);
  BikeSnapshot s = BikeSnapshot::of(b);
  EXPECT_EQ(s.CarModel, "test_bike");
  EXPECT_EQ(s.CarPR, b.currentPR());
  EXPECT_EQ(s.ColorID, 1);
  // No decal was chosen, so the snapshot carries the first one.
  EXPECT_EQ(s.DecalID, 0);
  EXPECT_EQ(s.TireID, 1);
  // One level above the base stats: 200 + 4.8, 100 + 7.5, 50 + 3 and 2 + 1.
  EXPECT_FLOAT_EQ(s.MaxSpeed, 204.8f);
  EXPECT_FLOAT_EQ(s.Braking, 107.5f);
  EXPECT_FLOAT_EQ(s.Handling, 107.5f);
  EXPECT_FLOAT_EQ(s.Acceleration, 53);
  EXPECT_FLOAT_EQ(s.Nitro, 3);
}

TEST(GarageItems, KindsNameTheirProfileKeyAndDecalsTheirSkins) {
  ColorItem color;
  TireItem tire;
  DecalItem plain, flames;
  flames.folder = "flames";
  // The folder name "0" stands for a decal without a skin.
  plain.folder = "0";
  EXPECT_EQ(color.type(), "color");
  EXPECT_EQ(tire.type(), "tire");
  EXPECT_EQ(plain.type(), "decal");
  EXPECT_EQ(color.mainColor, engine::Color::black());
  EXPECT_EQ(tire.specColor, engine::Color::white());
  EXPECT_FALSE(plain.hasSkin());
  EXPECT_TRUE(flames.hasSkin());
  EXPECT_EQ(flames.skinTexture(), "Skins/flames/skin");
  EXPECT_EQ(flames.skinIcon(), "Skins/flames/skinicon");
}

}  // namespace
