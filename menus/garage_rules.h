// The garage's rules, kept out of its widgets: which upgrade a button names and
// what its next level costs, who pays what for a bike or an item, when a
// shortfall sends the player to the big coin packs, the figures of the stat
// panel, and the loadout the race modes read.
#pragma once

#include <string>

namespace game {

class BikeModel;
class GarageItem;
class PlayerProfile;

struct GarageRules {
  // The career's first bike: bought for nothing, though its price is shown.
  static constexpr const char* freeBikeModel = "aprilia_sm750";
  // Buying it shows the guide on riding one's own bike.
  static constexpr const char* selfMotoBikeModel = "kawasaki_ninja_zx10r";
  // A shortfall above this also opens the store's coin packs.
  static constexpr int bigShortfall = 19999;

  enum class Upgrade { MaxSpeed, Acceleration, Handling, Braking, Nitro };
  // "maxSpeed", "acceleration", "handling", "braking"; any other string is nitro.
  static Upgrade upgradeFor(const std::string& button);

  struct UpgradeState {
    int level = 0;
    int limit = 0;
    int price = 0;  // coins for the next level
    bool atLimit() const { return level >= limit; }
  };
  static UpgradeState upgradeState(const BikeModel& bike, Upgrade upgrade);
  // One more level of that stat for the bike (the profile sets no bound).
  static void raise(const BikeModel& bike, Upgrade upgrade);

  static bool isEnough(int coins, int price) { return coins >= price; }
  static int shortfall(int price, int coins) { return price - coins; }
  static bool shortfallOpensCoinPacks(int shortfall) { return shortfall > bigShortfall; }
  static bool isFreeBike(const std::string& model) { return model == freeBikeModel; }
  // The coins a bike takes when bought: none for the free bike.
  static int bikeCharge(const BikeModel& bike);
  static bool canBuyBike(const BikeModel& bike, int coins);
  // Free items, the first of each kind and those bought for this bike.
  static bool isItemOwned(const PlayerProfile& profile, const std::string& model, const GarageItem& item);

  // The stat panel: bar fills (not clamped) and figures, rounded half to even.
  struct StatLine {
    float baseFill = 0;
    float upgradedFill = 0;
    std::string figure;
  };
  struct StatSheet {
    StatLine maxSpeed, acceleration, handling, braking, nitro;
    std::string rating;  // "420/534"
    bool hasNitro = false;
  };
  static StatSheet statSheet(const BikeModel& bike);
  static int roundHalfEven(float value);

  static std::string levelText(int level, int limit) { return std::to_string(level) + "/" + std::to_string(limit); }
  // "©300" on an upgrade button.
  static std::string upgradePriceText(int price);
  // "4,000©" on a bike or an item.
  static std::string priceText(int price);

  // What the race modes read of the player's bike: its model and its loadout.
  static void publishLoadout(const BikeModel& bike);
};

}  // namespace game
