// One bike of the catalogue: its fixed data as the scene sets it, combined with
// the player's state for it (kept in the profile under the model key) into
// upgraded stats, upgrade prices and the performance rating.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/garage_item.h"
#include "engine/core/math.h"

namespace game {

class BikeModel {
 public:
  static constexpr float maxSpeedUpgradeFactor = 160.0f;
  static constexpr float brakingUpgradeFactor = 250.0f;
  static constexpr float handlingUpgradeFactor = 250.0f;
  static constexpr float accelerationUpgradeFactor = 100.0f;
  // Share of a factor that one upgrade level adds.
  static constexpr float upgradeStep = 0.03f;

  std::string model;
  int index = 0;
  RiderModel rider = RiderModel::Biker;
  int suitIndex = 0;
  int price = 0;  // 0: always owned
  bool hasExtraLife = false;
  float maxSpeed = 0;
  float braking = 0;
  float handling = 0;
  float acceleration = 0;
  float nitro = 0;  // nitro units; 0 means no nitro at all
  int maxSpeedMaxUpgrades = 0;
  int brakingMaxUpgrades = 0;
  int handlingMaxUpgrades = 0;
  int accelerationMaxUpgrades = 0;
  int nitroMaxUpgrades = 0;
  std::string engineSoundID;
  int maxEngineGear = 0;
  float xRotationFactor = 20.0f;
  float riderFoldFactor = 1.0f;
  engine::Vector2 size;  // x width, y length of the collision rectangle
  engine::Vector3 hoodCameraOffset;
  engine::Vector3 backCameraOffset;
  std::vector<ColorItem> availableColors;
  std::vector<DecalItem> availableDecals;
  std::vector<TireItem> availableTires;

  // Numbers every garage item by its position in its array.
  void numberItems();

  // Player state, read from and written to the profile.
  int maxSpeedUpgradeLevel() const;
  int brakingUpgradeLevel() const;
  int handlingUpgradeLevel() const;
  int accelerationUpgradeLevel() const;
  int nitroUpgradeLevel() const;
  void increaseMaxSpeedUpgradeLevel() const;
  void increaseBrakingUpgradeLevel() const;
  void increaseHandlingUpgradeLevel() const;
  void increaseAccelerationUpgradeLevel() const;
  void increaseNitroUpgradeLevel() const;

  bool isPurchased() const;
  void setIsPurchased(bool value) const;

  // A stored index outside the array reads as the first item.
  const ColorItem& lastSelectedColor() const;
  const DecalItem& lastSelectedDecal() const;
  const TireItem& lastSelectedTire() const;
  void setLastSelectedColor(const ColorItem& item) const;
  void setLastSelectedDecal(const DecalItem& item) const;
  void setLastSelectedTire(const TireItem& item) const;

  // Stats at the current, the next and the last upgrade level.
  float upgradedMaxSpeed() const;
  float upgradedBraking() const;
  float upgradedHandling() const;
  float upgradedAcceleration() const;
  float upgradedNitro() const;
  float nextUpgradedMaxSpeed() const;
  float nextUpgradedBraking() const;
  float nextUpgradedHandling() const;
  float nextUpgradedAcceleration() const;
  float nextUpgradedNitro() const;
  float maxUpgradedMaxSpeed() const;
  float maxUpgradedBraking() const;
  float maxUpgradedHandling() const;
  float maxUpgradedAcceleration() const;
  float maxUpgradedNitro() const;

  int currentPR() const;
  int maxPR() const;

  // Coins for the next level of a stat.
  int upgradeMaxSpeedPrice() const;
  int upgradeAccelerationPrice() const;
  int upgradeHandlingPrice() const;
  int upgradeBrakingPrice() const;
  int upgradeNitroPrice() const;

  // The formulas on their own, for callers that hold levels rather than a profile.
  static float upgradedStat(float base, int level, float factor);
  static int upgradePrice(int price, int level, float a, float b);
  static int truncatedPR(float sum);
};

}  // namespace game
