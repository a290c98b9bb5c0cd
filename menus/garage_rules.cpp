/*
 * Holds the garage's calculations apart from its screens: upgrade levels and prices, what a bike
 * costs, which items are owned, and the figures and bars of the stat panel. The functions keep no
 * state of their own; they work on the bike or profile passed in. raise and publishLoadout are the
 * ones that change something, the others only answer.
 */
#include "menus/garage_rules.h"

#include <cmath>

#include <fmt/format.h>

#include "core/bike_model.h"
#include "core/amount_format.h"
#include "core/bike_snapshot.h"
#include "core/game_root.h"
#include "core/garage_item.h"
#include "core/player_profile.h"
#include "race/opponent_finder.h"

namespace game {

// Any name other than the first four counts as nitro, a misspelt one too.
GarageRules::Upgrade GarageRules::upgradeFor(const std::string& button) {
  if (button == "maxSpeed") return Upgrade::MaxSpeed;
  if (button == "acceleration") return Upgrade::Acceleration;
  if (button == "handling") return Upgrade::Handling;
  if (button == "braking") return Upgrade::Braking;
  return Upgrade::Nitro;
}

// Each result lists the current level, the highest level and the upgrade's price, in that order.
GarageRules::UpgradeState GarageRules::upgradeState(const BikeModel& bike, Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::MaxSpeed:
      return {bike.maxSpeedUpgradeLevel(), bike.maxSpeedMaxUpgrades, bike.upgradeMaxSpeedPrice()};
    case Upgrade::Acceleration:
      return {bike.accelerationUpgradeLevel(), bike.accelerationMaxUpgrades, bike.upgradeAccelerationPrice()};
    case Upgrade::Handling:
      return {bike.handlingUpgradeLevel(), bike.handlingMaxUpgrades, bike.upgradeHandlingPrice()};
    case Upgrade::Braking:
      return {bike.brakingUpgradeLevel(), bike.brakingMaxUpgrades, bike.upgradeBrakingPrice()};
    case Upgrade::Nitro:
      return {bike.nitroUpgradeLevel(), bike.nitroMaxUpgrades, bike.upgradeNitroPrice()};
  }
  return {};
}

// Compares neither coins nor the highest level and takes no payment; a caller gets those figures
// from upgradeState and settles them before raising.
void GarageRules::raise(const BikeModel& bike, Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::MaxSpeed: bike.increaseMaxSpeedUpgradeLevel(); break;
    case Upgrade::Acceleration: bike.increaseAccelerationUpgradeLevel(); break;
    case Upgrade::Handling: bike.increaseHandlingUpgradeLevel(); break;
    case Upgrade::Braking: bike.increaseBrakingUpgradeLevel(); break;
    case Upgrade::Nitro: bike.increaseNitroUpgradeLevel(); break;
  }
}

// A free bike costs 0 whatever its price field says, and canBuyBike goes by this charge too.
int GarageRules::bikeCharge(const BikeModel& bike) { return isFreeBike(bike.model) ? 0 : bike.price; }

bool GarageRules::canBuyBike(const BikeModel& bike, int coins) { return isEnough(coins, bikeCharge(bike)); }

bool GarageRules::isItemOwned(const PlayerProfile& profile, const std::string& model, const GarageItem& item) {
  // An item priced 0 or less counts as owned with no purchase on record.
  return item.price <= 0 || profile.isGarageItemPurchased(model, item);
}

// In the default rounding mode halves go to the even neighbour: 48.5 gives 48 and 49.5 gives 50.
int GarageRules::roundHalfEven(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

namespace {

// A share of its scale as the panel writes it: "%48".
std::string percent(float value, float scale) {
  // For example, 120 on a scale of 250 is 48 percent.
  return "%" + std::to_string(GarageRules::roundHalfEven(value / scale * 100.0f));
}

}  // namespace

GarageRules::StatSheet GarageRules::statSheet(const BikeModel& bike) {
  StatSheet s;
  const float speed = bike.upgradedMaxSpeed(), accel = bike.upgradedAcceleration(), handling = bike.upgradedHandling(),
              braking = bike.upgradedBraking(), nitro = bike.upgradedNitro();
  // Each stat holds the stock bike's share of the scale, the upgraded share and the upgraded
  // figure as text. A top speed of 225 raised to 270 gives 0.5, 0.6 and "270".
  s.maxSpeed = {bike.maxSpeed / 450.0f, speed / 450.0f, std::to_string(roundHalfEven(speed))};
  s.acceleration = {bike.acceleration / 100.0f, accel / 100.0f, percent(accel, 100.0f)};
  s.handling = {bike.handling / 250.0f, handling / 250.0f, percent(handling, 250.0f)};
  s.braking = {bike.braking / 250.0f, braking / 250.0f, percent(braking, 250.0f)};
  // Nitro fills its bar at 8 and is written unrounded: 2.5 gives 0.3125 and "2.5".
  s.nitro = {bike.nitro * 0.125f, nitro * 0.125f, fmt::format("{}", nitro)};
  s.rating = std::to_string(bike.currentPR()) + "/" + std::to_string(bike.maxPR());
  // Judged by the stock value, so upgrades don't change the answer for a bike built without nitro.
  s.hasNitro = bike.nitro > 0;
  return s;
}

std::string GarageRules::upgradePriceText(int price) { return AmountFormat::coinMark + AmountFormat::number(price); }

std::string GarageRules::priceText(int price) { return AmountFormat::coins(price); }

// Sets the model name and the opponent finder's data from the same bike, so the two agree.
void GarageRules::publishLoadout(const BikeModel& bike) {
  GameRoot::playerCar = bike.model;
  OpponentFinder::CarData = BikeSnapshot::of(bike);
}

}  // namespace game
