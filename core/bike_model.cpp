/*
 * Works out what a bike can do, costs and rates from its fixed figures and the levels stored under
 * its model key. Levels, choices and ownership are asked for through the profile link on each call
 * and not cached here, so a bought level shows in the next stat, price or rating. Current, next
 * and last-level stats share one formula, except nitro, which grows by whole units. Garage choices
 * are stored as positions, so numberItems has to run once the item lists are filled.
 */
#include "core/bike_model.h"

#include <cmath>

#include "core/catalog_profile_link.h"

namespace game {

namespace link = profile_link;

namespace {

// A stored position outside the array (a hand-edited store, a bike whose list
// shrank) must not index past it: it reads as the first item.
template <typename Item>
const Item& itemAt(const std::vector<Item>& items, int stored) {
  // Static, so the reference handed out for an empty list stays valid after the call. Each item
  // type has its own.
  static const Item none{};
  if (items.empty()) return none;
  if (stored < 0 || stored >= static_cast<int>(items.size())) return items.front();
  return items[static_cast<size_t>(stored)];
}

template <typename Item>
void numberAll(std::vector<Item>& items) {
  for (size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<int>(i);
}

}  // namespace

// The setLastSelected methods store the index written here, so call this again after items are
// added, removed or reordered.
void BikeModel::numberItems() {
  numberAll(availableColors);
  numberAll(availableDecals);
  numberAll(availableTires);
}

int BikeModel::maxSpeedUpgradeLevel() const { return link::getMaxSpeedUpgradeLevelForCar(model); }
int BikeModel::brakingUpgradeLevel() const { return link::getBrakingUpgradeLevelForCar(model); }
int BikeModel::handlingUpgradeLevel() const { return link::getHandlingUpgradeLevelForCar(model); }
int BikeModel::accelerationUpgradeLevel() const { return link::getAccelerationUpgradeLevelForCar(model); }
int BikeModel::nitroUpgradeLevel() const { return link::getNitroUpgradeLevelForCar(model); }
void BikeModel::increaseMaxSpeedUpgradeLevel() const { link::increaseMaxSpeedUpgradeLevel(model); }
void BikeModel::increaseBrakingUpgradeLevel() const { link::increaseBrakingSpeedUpgradeLevel(model); }
void BikeModel::increaseHandlingUpgradeLevel() const { link::increaseStrafeSpeedUpgradeLevel(model); }
void BikeModel::increaseAccelerationUpgradeLevel() const { link::increaseAccelerationUpgradeLevel(model); }
void BikeModel::increaseNitroUpgradeLevel() const { link::increaseNitroUpgradeLevel(model); }

// A price of 0 decides first, so setIsPurchased(false) does not take a free bike away.
bool BikeModel::isPurchased() const { return price == 0 || link::isCarPurchased(model); }
void BikeModel::setIsPurchased(bool value) const { link::setCarPurchased(model, value); }

// The reference points into this bike's list, so it must not be kept across a change to that list.
const ColorItem& BikeModel::lastSelectedColor() const {
  return itemAt(availableColors, link::getLastSelectedColorForCar(model));
}
const DecalItem& BikeModel::lastSelectedDecal() const {
  return itemAt(availableDecals, link::getLastSelectedDecalForCar(model));
}
const TireItem& BikeModel::lastSelectedTire() const {
  return itemAt(availableTires, link::getLastSelectedTiresForCar(model));
}
void BikeModel::setLastSelectedColor(const ColorItem& item) const { link::setLastSelectedColorForCar(model, item.index); }
void BikeModel::setLastSelectedDecal(const DecalItem& item) const { link::setLastSelectedDecalForCar(model, item.index); }
void BikeModel::setLastSelectedTire(const TireItem& item) const { link::setLastSelectedTiresForCar(model, item.index); }

// With base 200, level 3 and factor 160 the gain is 3 * 160 * 0.03 = 14.4, giving 214.4. Level 0
// returns the base.
float BikeModel::upgradedStat(float base, int level, float factor) {
  return base + static_cast<float>(level) * factor * upgradeStep;
}

float BikeModel::upgradedMaxSpeed() const { return upgradedStat(maxSpeed, maxSpeedUpgradeLevel(), maxSpeedUpgradeFactor); }
float BikeModel::upgradedBraking() const { return upgradedStat(braking, brakingUpgradeLevel(), brakingUpgradeFactor); }
float BikeModel::upgradedHandling() const { return upgradedStat(handling, handlingUpgradeLevel(), handlingUpgradeFactor); }
float BikeModel::upgradedAcceleration() const {
  return upgradedStat(acceleration, accelerationUpgradeLevel(), accelerationUpgradeFactor);
}
// Nitro takes no factor: each level adds one whole unit, so a base of 3 at level 2 gives 5.
float BikeModel::upgradedNitro() const { return nitro + static_cast<float>(nitroUpgradeLevel()); }

// The level is not capped here, so at the last level this lies one step past maxUpgradedMaxSpeed.
float BikeModel::nextUpgradedMaxSpeed() const {
  return upgradedStat(maxSpeed, maxSpeedUpgradeLevel() + 1, maxSpeedUpgradeFactor);
}
float BikeModel::nextUpgradedBraking() const { return upgradedStat(braking, brakingUpgradeLevel() + 1, brakingUpgradeFactor); }
float BikeModel::nextUpgradedHandling() const {
  return upgradedStat(handling, handlingUpgradeLevel() + 1, handlingUpgradeFactor);
}
float BikeModel::nextUpgradedAcceleration() const {
  return upgradedStat(acceleration, accelerationUpgradeLevel() + 1, accelerationUpgradeFactor);
}
float BikeModel::nextUpgradedNitro() const { return nitro + static_cast<float>(nitroUpgradeLevel() + 1); }

float BikeModel::maxUpgradedMaxSpeed() const { return upgradedStat(maxSpeed, maxSpeedMaxUpgrades, maxSpeedUpgradeFactor); }
float BikeModel::maxUpgradedBraking() const { return upgradedStat(braking, brakingMaxUpgrades, brakingUpgradeFactor); }
float BikeModel::maxUpgradedHandling() const { return upgradedStat(handling, handlingMaxUpgrades, handlingUpgradeFactor); }
float BikeModel::maxUpgradedAcceleration() const {
  return upgradedStat(acceleration, accelerationMaxUpgrades, accelerationUpgradeFactor);
}
float BikeModel::maxUpgradedNitro() const { return nitro + static_cast<float>(nitroMaxUpgrades); }

// The fraction is dropped from the sum, not from each stat, so 100.6 + 100.6 rates 201 rather than
// 200.
int BikeModel::truncatedPR(float sum) { return static_cast<int>(std::trunc(sum)); }

// Both ratings add in the same order, so a fully upgraded bike rates exactly its maximum.
int BikeModel::currentPR() const {
  return truncatedPR(upgradedMaxSpeed() + upgradedBraking() + upgradedHandling() + upgradedAcceleration() +
                     upgradedNitro());
}
int BikeModel::maxPR() const {
  return truncatedPR(maxUpgradedMaxSpeed() + maxUpgradedBraking() + maxUpgradedHandling() + maxUpgradedAcceleration() +
                     maxUpgradedNitro());
}

// The a part is a fixed share of the bike's price and the b part grows with the level already
// reached; the sum is cut down to whole hundreds. For price 10000, level 2, a = 33 and b = 70:
// 303.03 + 285.71 = 588.74, so 500 coins.
int BikeModel::upgradePrice(int price, int level, float a, float b) {
  float p = static_cast<float>(price);
  float stepped = static_cast<float>(price * level);
  return 100 * static_cast<int>(std::floor((p / a + stepped / b) / 100.0f));
}

// Smaller divisors make dearer upgrades: at the same level nitro (30, 50) costs at least as much
// as the other stats.
int BikeModel::upgradeMaxSpeedPrice() const { return upgradePrice(price, maxSpeedUpgradeLevel(), 33.0f, 70.0f); }
int BikeModel::upgradeAccelerationPrice() const { return upgradePrice(price, accelerationUpgradeLevel(), 35.0f, 75.0f); }
int BikeModel::upgradeHandlingPrice() const { return upgradePrice(price, handlingUpgradeLevel(), 50.0f, 90.0f); }
int BikeModel::upgradeBrakingPrice() const { return upgradePrice(price, brakingUpgradeLevel(), 50.0f, 100.0f); }
int BikeModel::upgradeNitroPrice() const { return upgradePrice(price, nitroUpgradeLevel(), 30.0f, 50.0f); }

}  // namespace game
