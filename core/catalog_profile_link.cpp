/*
 * Forwards each catalogue call to the PlayerProfile instance, which is looked up again on every
 * call, so no value or pointer is held here between calls. Getters go through read, which supplies
 * a fallback when there is no profile; setters go through write, which then does nothing. Neither
 * helper reports the missing profile to its caller: the warning from profile() is the only sign of
 * it.
 */
#include "core/catalog_profile_link.h"

#include "core/player_profile.h"
#include "engine/core/log.h"

namespace game::profile_link {

namespace {

// The game always carries a profile; without one reads give the profile's
// defaults and writes are dropped, each logged, rather than touching a null.
PlayerProfile* profile() {
  PlayerProfile* p = PlayerProfile::instance();
  if (!p) engine::log::warn("Catalogue: no player profile in the scene");
  return p;
}

// R is deduced from the fallback, so read(0, ...) returns int and read(false, ...) returns bool.
// The fallback's type therefore has to suit what the callback returns.
template <typename R, typename Fn>
R read(R fallback, Fn&& fn) {
  PlayerProfile* p = profile();
  return p ? fn(*p) : fallback;
}

// The callback runs before write returns, which is why the lambdas below may capture their
// arguments by reference. A callback kept for later would be left with dangling references.
template <typename Fn>
void write(Fn&& fn) {
  if (PlayerProfile* p = profile()) fn(*p);
}

}  // namespace

// Without a profile this and the other level getters answer 0, which a caller cannot tell from a
// stored level of 0.
int getMaxSpeedUpgradeLevelForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getMaxSpeedUpgradeLevelForCar(m); });
}
int getBrakingUpgradeLevelForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getBrakingUpgradeLevelForCar(m); });
}
int getHandlingUpgradeLevelForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getHandlingUpgradeLevelForCar(m); });
}
int getAccelerationUpgradeLevelForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getAccelerationUpgradeLevelForCar(m); });
}
int getNitroUpgradeLevelForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getNitroUpgradeLevelForCar(m); });
}
void increaseMaxSpeedUpgradeLevel(const std::string& m) { write([&](PlayerProfile& p) { p.increaseMaxSpeedUpgradeLevel(m); }); }
void increaseBrakingSpeedUpgradeLevel(const std::string& m) {
  write([&](PlayerProfile& p) { p.increaseBrakingSpeedUpgradeLevel(m); });
}
void increaseStrafeSpeedUpgradeLevel(const std::string& m) {
  write([&](PlayerProfile& p) { p.increaseStrafeSpeedUpgradeLevel(m); });
}
void increaseAccelerationUpgradeLevel(const std::string& m) {
  write([&](PlayerProfile& p) { p.increaseAccelerationUpgradeLevel(m); });
}
void increaseNitroUpgradeLevel(const std::string& m) { write([&](PlayerProfile& p) { p.increaseNitroUpgradeLevel(m); }); }

// A missing profile reads as "not purchased", so no car counts as owned by default.
bool isCarPurchased(const std::string& m) { return read(false, [&](PlayerProfile& p) { return p.isCarPurchased(m); }); }
void setCarPurchased(const std::string& m, bool v) { write([&](PlayerProfile& p) { p.setCarPurchased(m, v); }); }

int getLastSelectedColorForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getLastSelectedColorForCar(m); });
}
int getLastSelectedDecalForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getLastSelectedDecalForCar(m); });
}
int getLastSelectedTiresForCar(const std::string& m) {
  return read(0, [&](PlayerProfile& p) { return p.getLastSelectedTiresForCar(m); });
}
void setLastSelectedColorForCar(const std::string& m, int i) {
  write([&](PlayerProfile& p) { p.setLastSelectedColorForCar(m, i); });
}
void setLastSelectedDecalForCar(const std::string& m, int i) {
  write([&](PlayerProfile& p) { p.setLastSelectedDecalForCar(m, i); });
}
void setLastSelectedTiresForCar(const std::string& m, int i) {
  write([&](PlayerProfile& p) { p.setLastSelectedTiresForCar(m, i); });
}

int getCurrentRaceIdForLevel(MapType map) {
  return read(0, [&](PlayerProfile& p) { return p.getCurrentRaceIdForLevel(map); });
}
void setCurrentRaceIdForLevel(MapType map, int id) { write([&](PlayerProfile& p) { p.setCurrentRaceIdForLevel(map, id); }); }

// The fallback is 1 here, not 0, in line with the default of CurrentMissionID in
// CloudSaveSnapshot.
int currentMissionId() { return read(1, [](PlayerProfile& p) { return p.currentMissionId(); }); }

std::string getPriceOf(const std::string& sku) {
  // Two cases end in an empty string: no profile at all, and a profile whose optional holds no
  // price for the sku.
  return read(std::string(), [&](PlayerProfile& p) { return p.getPriceOf(sku).value_or(std::string()); });
}

}  // namespace game::profile_link
