// The profile values the catalogues read and write, under the profile's own
// names. One file pair so the catalogues do not care where the profile keeps
// them. Everything goes through PlayerProfile.
#pragma once

#include <string>

#include "core/game_types.h"

namespace game::profile_link {

int getMaxSpeedUpgradeLevelForCar(const std::string& model);
int getBrakingUpgradeLevelForCar(const std::string& model);
int getHandlingUpgradeLevelForCar(const std::string& model);
int getAccelerationUpgradeLevelForCar(const std::string& model);
int getNitroUpgradeLevelForCar(const std::string& model);
void increaseMaxSpeedUpgradeLevel(const std::string& model);
void increaseBrakingSpeedUpgradeLevel(const std::string& model);
void increaseStrafeSpeedUpgradeLevel(const std::string& model);
void increaseAccelerationUpgradeLevel(const std::string& model);
void increaseNitroUpgradeLevel(const std::string& model);

bool isCarPurchased(const std::string& model);
void setCarPurchased(const std::string& model, bool value);

int getLastSelectedColorForCar(const std::string& model);
int getLastSelectedDecalForCar(const std::string& model);
int getLastSelectedTiresForCar(const std::string& model);
void setLastSelectedColorForCar(const std::string& model, int index);
void setLastSelectedDecalForCar(const std::string& model, int index);
void setLastSelectedTiresForCar(const std::string& model, int index);

int getCurrentRaceIdForLevel(MapType map);
void setCurrentRaceIdForLevel(MapType map, int id);

int currentMissionId();

// Store price text of a product id; empty when the profile knows none.
std::string getPriceOf(const std::string& sku);

}  // namespace game::profile_link
