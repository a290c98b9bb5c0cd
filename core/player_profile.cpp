/*
 * Keeps the player's persistent state behind accessors over the key-value store. Some values are
 * also cached in members, where a mark such as -1 means "not read yet"; their setters change cache
 * and store together, and many then raise an event. A key written directly in the store therefore
 * stays unseen while a cached copy exists, which is why clearAll and LoadGame call resetCaches.
 * Coins moved by addCoins and removeCoins are also logged and raise the data version, while
 * setCoins only sets the balance. Experience has no key of its own: it is the fraction of the
 * stored level.
 */
#include "core/player_profile.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/cloud_save_snapshot.h"
#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/garage_item.h"
#include "core/mission.h"
#include "core/profile_dates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/store/key_value_store.h"

namespace game {

using engine::Prefs;

namespace {

// Handed to appendToLog as its limit; the whole log is one string in the store.
constexpr size_t kMaxCoinLog = 30;

// Callers add in 64 bits and clamp here, so INT_MAX plus 1 stays INT_MAX instead of overflowing.
int saturate(int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool readFlag(const std::string& key, bool def) { return Prefs::getInt(key, def ? 1 : 0) != 0; }
void writeFlag(const std::string& key, bool v) { Prefs::setInt(key, v ? 1 : 0); }

// For enums stored by name, which survive a reordering of the enum but not a renaming. An unknown
// name gives the default and a warning; the store is left as it is, so the next read warns again.
template <typename E>
E readEnumName(const std::string& key, E def) {
  if (!Prefs::hasKey(key)) return def;
  std::string text = Prefs::getString(key, enumName(def));
  if (auto v = parseEnum<E>(text, true)) return *v;
  engine::log::warn("profile: '{}' holds an unknown name '{}'; using {}", key, text, enumName(def));
  return def;
}

// For enums stored as numbers, whose numeric values must therefore stay put. The raw number is
// checked before it is used as an E, so one that matches no enumerator gives the default.
template <typename E>
E readEnumNumber(const std::string& key, E def) {
  int raw = Prefs::getInt(key, static_cast<int>(def));
  if (auto v = enumFromInt<E>(raw)) return *v;
  engine::log::warn("profile: '{}' holds {} which is no {}; using the default", key, raw, enumName(def));
  return def;
}

// The names become parts of stored keys, so changing one would cut the player off from the
// progress saved under the old name.
std::string mapName(MapType m) { return enumName(m); }

// The events are static and outlive the profile object, so this hook has to empty them as well, or
// listeners from before it would still be called. An event added to the class needs its line here.
const bool g_registered = engine::ProcessState::add("PlayerProfile", [] {
  PlayerProfile::coinsChanged.clear();
  PlayerProfile::ticketsChanged.clear();
  PlayerProfile::levelChanged.clear();
  PlayerProfile::vipLevelChanged.clear();
  PlayerProfile::sfxVolumeChanged.clear();
  PlayerProfile::musicVolumeChanged.clear();
  PlayerProfile::sensitivityChanged.clear();
  PlayerProfile::controlChanged.clear();
  PlayerProfile::accelerationChanged.clear();
  PlayerProfile::cameraChanged.clear();
  PlayerProfile::speedUnitChanged.clear();
  PlayerProfile::playerNameChanged.clear();
  PlayerProfile::playerAvatarChanged.clear();
  PlayerProfile::qualityChanged.clear();
  PlayerProfile::carChanged.clear();
  PlayerProfile::resetStatics();
});

}  // namespace

// ---------------------------------------------------------------- object

void PlayerProfile::resetStatics() {
  // Touches only static members. The two counts go back to -1, so their next read asks the store.
  _instance = nullptr;
  _launchCount = -1;
  _playCount = -1;
}

PlayerProfile* PlayerProfile::instance() {
  (void)g_registered;
  if (!_instance) _instance = engine::GameObject::findObjectOfType<PlayerProfile>(true);
  return _instance;
}

void PlayerProfile::awake() {
  _instance = this;
  installTimeStamp();  // stamps the first launch
}

void PlayerProfile::onDestroy() {
  // Another profile may already have registered itself in awake, and its pointer must not be
  // cleared.
  if (_instance == this) _instance = nullptr;
}

// Puts the cached fields back to the marks their getters test for, so that the next read goes to
// the store. It writes nothing to the store itself. A new cached field has to be added here, or it
// would go on showing its old value after clearAll and LoadGame.
void PlayerProfile::resetCaches() {
  _version = 0;
  _rateus = 0;
  _coins = -1;
  _tickets = -1;
  _level = -1;
  _vipPoint = -1;
  _installTimeStamp = -1;
  _lastInterstitialDisplayTime = -1;
  _pushToken.reset();
  _pushID.fill(-1);
  _qualityLevel = -1;
  _cameraMode = CameraMode::NONE;
  _trafficDirFirstRead = false;
  _trafficDirRight = true;
  _speedUnitFirstRead = false;
  _speedUnitKMH = true;
  _sfxVolume = _sensitivity = _musicVolume = -1;
  _launchCount = -1;
  _playCount = -1;
}

// ---------------------------------------------------------------- generated plain values

#define REDLINE_DEF_INT(g, s, key, def) \
  int PlayerProfile::g() const { return Prefs::getInt(key, def); } \
  void PlayerProfile::s(int value) { Prefs::setInt(key, value); }
#define REDLINE_DEF_FLOAT(g, s, key, def) \
  float PlayerProfile::g() const { return Prefs::getFloat(key, def); } \
  void PlayerProfile::s(float value) { Prefs::setFloat(key, value); }
#define REDLINE_DEF_STRING(g, s, key, def) \
  std::string PlayerProfile::g() const { return Prefs::getString(key, def); } \
  void PlayerProfile::s(const std::string& value) { Prefs::setString(key, value); }
#define REDLINE_DEF_FLAG(g, s, key, def) \
  bool PlayerProfile::g() const { return readFlag(key, def); } \
  void PlayerProfile::s(bool value) { writeFlag(key, value); }
#define REDLINE_DEF_ENUM(g, s, T, key, def) \
  T PlayerProfile::g() const { return readEnumName<T>(key, def); } \
  void PlayerProfile::s(T value) { Prefs::setString(key, enumName(value)); }
// Each list applies the macro it is given to its own values, and so defines their getters and
// setters. These values are not cached and raise no event: each get and set goes to the store.
REDLINE_PROFILE_INTS(REDLINE_DEF_INT)
REDLINE_PROFILE_FLOATS(REDLINE_DEF_FLOAT)
REDLINE_PROFILE_STRINGS(REDLINE_DEF_STRING)
REDLINE_PROFILE_FLAGS(REDLINE_DEF_FLAG)
REDLINE_PROFILE_NAMED_ENUMS(REDLINE_DEF_ENUM)
#undef REDLINE_DEF_INT
#undef REDLINE_DEF_FLOAT
#undef REDLINE_DEF_STRING
#undef REDLINE_DEF_FLAG
#undef REDLINE_DEF_ENUM

// ---------------------------------------------------------------- currency

int PlayerProfile::coins() {
  // A negative balance looks the same as the unread mark, so it is read from the store again on
  // each call, with the same result.
  if (_coins < 0) _coins = Prefs::getInt("coins", 0);
  return _coins;
}

// Sets the balance without a log entry or a step of the data version, unlike addCoins.
void PlayerProfile::setCoins(int value) {
  _coins = value;
  Prefs::setInt("coins", value);
  coinsChanged.raise();
}

void PlayerProfile::addLocalDataVersion() {
  int version = Prefs::getInt("version", 0);
  // Stays at INT_MAX once there instead of wrapping to a negative version.
  if (version < INT_MAX) Prefs::setInt("version", version + 1);
}

// The new balance is cached and stored before the event, so a listener that calls coins() sees it.
// The log receives the amount asked for, even where the balance was clamped.
int PlayerProfile::addCoins(int coin, CoinTransactionReason coinType) {
  _coins = saturate(int64_t(coins()) + coin);
  Prefs::setInt("coins", _coins);
  addLocalDataVersion();
  coinsChanged.raise();
  storeCoinTransaction(coin, coinType);
  return _coins;
}

// The balance is not held at zero: taking 80 from 50 leaves -30. A caller that must refuse a
// purchase has to compare with coins() first.
int PlayerProfile::removeCoins(int coin, CoinTransactionReason coinType) {
  _coins = saturate(int64_t(coins()) - coin);
  Prefs::setInt("coins", _coins);
  addLocalDataVersion();
  coinsChanged.raise();
  // Removals are logged as negative amounts. Widening comes first because INT_MIN cannot be
  // negated as an int; the result is then clamped to INT_MAX.
  storeCoinTransaction(saturate(-int64_t(coin)), coinType);
  return _coins;
}

void PlayerProfile::storeCoinTransaction(int coin, CoinTransactionReason coinType) {
  std::string text = Prefs::getString("cointransactions", "");
  if (text.empty()) Prefs::setString("cointransactions", "[]");
  CoinTransaction entry;
  entry.transactionType = coinType;
  entry.date = engine::DateTime::fromUnix(engine::Clock::nowUnix(entry.dateTicks));
  entry.coins = coin;
  Prefs::setString("cointransactions", CoinTransaction::appendToLog(text, entry, kMaxCoinLog));
}

std::string PlayerProfile::latestCointransactions() const { return Prefs::getString("cointransactions", ""); }

int PlayerProfile::tickets() {
  // The default is 1, so a player with no stored count starts with one ticket.
  if (_tickets < 0) _tickets = Prefs::getInt("ticketCount", 1);
  return _tickets;
}

void PlayerProfile::setTickets(int value) {
  _tickets = value;
  Prefs::setInt("ticketCount", value);
  ticketsChanged.raise();
}

// ---------------------------------------------------------------- experience and level

namespace {

// The largest float below 2^31: past it a float no longer converts to an int.
constexpr float kIntLimit = 2147483520.0f;

// NaN and positive infinity fail the comparison and give INT_MAX, so neither reaches the cast,
// which is undefined for them.
int truncated(float v) { return v < kIntLimit ? static_cast<int>(v) : INT_MAX; }

// Whatever the store holds, a level the arithmetic below can work on: 1 up to
// the top of the last level (its fraction never completes it).
float saneLevel(float v) {
  // The largest float below the level after the last one. It keeps the whole part at
  // kMaxPlayerLevel or less and the fraction below 1.
  static const float top = std::nextafter(static_cast<float>(PlayerProfile::kMaxPlayerLevel + 1), 0.0f);
  if (!(v >= 1.0f)) return 1.0f;  // NaN too
  return std::min(v, top);
}

}  // namespace

// The value is the whole level plus the filled share of its need: 3.25 is level 3 with a quarter
// of the experience for level 4. A stored value out of range is repaired in the cache only, and
// the store keeps it until the next setLevel.
float PlayerProfile::level() {
  if (_level < 0) {
    const float stored = Prefs::getFloat("playerLevel", 1.0f);
    _level = saneLevel(stored);
    if (_level != stored) engine::log::warn("profile: level {} is out of range; using {}", stored, _level);
  }
  return _level;
}

void PlayerProfile::setLevel(float value) {
  // Read before _level changes, since playerLevel works from the same cache.
  int before = playerLevel();
  _level = saneLevel(value);
  Prefs::setFloat("playerLevel", _level);
  // The new value is compared with the old whole level, so experience gained within a level raises
  // the event too: 3.5 after 3.25 passes, because 3.5 > 3. Listeners cannot take it as proof of a
  // new whole level.
  if (std::fabs(_level) > static_cast<float>(before)) levelChanged.raise();
}

int PlayerProfile::playerLevel() { return static_cast<int>(std::floor(level())); }
float PlayerProfile::xpPercent() { return level() - static_cast<float>(playerLevel()); }
int PlayerProfile::playerXP() { return getXpForLevel(level()); }

// The need is (10 * whole level) squared plus 100: 200 at level 1, 500 at level 2, 2600 at level
// 5. The comparison of max with itself fails only for NaN.
int PlayerProfile::getMaxXpForLevel(float lvl) {
  float whole = 10.0f * std::floor(lvl);
  float max = whole * whole + 100.0f;
  return max == max ? truncated(max) : INT_MAX;
}

int PlayerProfile::getXpForLevel(float lvl) {
  float fraction = lvl - std::floor(lvl);
  if (!(fraction >= 0.0f && fraction < 1.0f)) return 0;  // an infinite or NaN level holds nothing
  // At level 3.25 the need is 1000, so the experience held is 250. The result is cut to a whole
  // number, which means small amounts can vanish in the float's rounding.
  return truncated(fraction * static_cast<float>(getMaxXpForLevel(lvl)));
}

// Works on a local copy and stores it once at the end, so passing several levels raises the event
// at most once. Adding 300 at level 1.0: the need of 200 lifts it to 2.0, the remaining 100 of the
// 500 needed there gives 2.2.
void PlayerProfile::addXP(int xp) {
  float l = level();
  int max = getMaxXpForLevel(l);
  int cur = getXpForLevel(l);
  auto settle = [&] {
    // A level whose held experience equals its need is that whole level.
    if (cur == max) {
      // Float rounding can leave the level a hair below a whole number with cur already equal to
      // max. Rounding it makes both describe the next level, so need does not come out as 0.
      l = std::nearbyint(l);
      max = getMaxXpForLevel(l);
      cur = getXpForLevel(l);
    }
  };
  settle();
  int need = max - cur;
  // Each pass completes a level, and the levels end at kMaxPlayerLevel.
  while (xp > need && l < static_cast<float>(kMaxPlayerLevel)) {
    const float before = l;
    l += static_cast<float>(need) / static_cast<float>(max);
    // Where a float is too coarse to show the step, the level is complete all the same.
    if (!(l > before)) l = std::floor(before) + 1.0f;
    max = getMaxXpForLevel(l);
    cur = getXpForLevel(l);
    // Here need still belongs to the level just completed. It is renewed after settle, once max
    // and cur are final for the new level.
    xp -= need;
    settle();
    need = max - cur;
  }
  // An amount equal to the need does not enter the loop and completes the level here. At the last
  // level the surplus can push the sum too high, and setLevel cuts it back. Zero or negative
  // experience adds nothing.
  if (xp >= 1) l += static_cast<float>(xp) / static_cast<float>(max);
  setLevel(l);
}

// ---------------------------------------------------------------- VIP

int PlayerProfile::vipPoint() {
  if (_vipPoint < 0) _vipPoint = Prefs::getInt("playerVipPoint", 0);
  return _vipPoint;
}

void PlayerProfile::setVipPoint(int value) {
  _vipPoint = value;
  Prefs::setInt("playerVipPoint", value);
}

// Counts the thresholds reached, so a total equal to a threshold already counts and the order of
// vipLevelPoints does not matter.
int PlayerProfile::playerVipLevel() {
  int points = vipPoint();
  int lvl = 0;
  for (int threshold : vipLevelPoints)
    if (points >= threshold) ++lvl;
  return lvl;
}

void PlayerProfile::addVipPoint(int vp) {
  // Taken before the points change, so the event is raised only when a threshold is crossed
  // upwards; losing points raises nothing.
  int before = playerVipLevel();
  setVipPoint(saturate(int64_t(vipPoint()) + vp));
  if (playerVipLevel() > before) vipLevelChanged.raise();
}

// Fills a bar of five equal parts, each standing for a different number of points: 10, 40, 50, 150
// and 250. With 30 points the first part is full and the second holds 20 of 40, so the result is
// 1.5 / 5 = 0.3. At 500 points and above the bar is full, and a negative total gives 0.
float PlayerProfile::getVipProgress() {
  float r = static_cast<float>(vipPoint());
  float p = 0;
  if (r >= 0) {
    p += std::min(r, 10.0f) / 10.0f;
    r -= 10.0f;
  }
  for (float w : {40.0f, 50.0f, 150.0f, 250.0f}) {
    if (r > 0) {
      p += std::min(r, w) / w;
      r -= w;
    }
  }
  return r > 0 ? 1.0f : p / 5.0f;
}

// The total at which the given level ends: 10 for level 0, 250 for level 3, and 500 from level 4
// on. These are the running sums of the widths in getVipProgress (10, 50, 100, 250, 500), so a
// change belongs in both places.
int PlayerProfile::getMaxVipPointForVipLevel(float viplvl) {
  float lvl = std::floor(viplvl);
  if (lvl < 0) return 1;
  if (lvl >= 4) return 500;
  static constexpr int kNext[] = {10, 50, 100, 250};
  return kNext[static_cast<int>(lvl)];
}

// ---------------------------------------------------------------- per bike

bool PlayerProfile::isCarPurchased(const std::string& carModel) {
  if (readFlag("carPurchased_" + carModel, false)) return true;
  // A bike on a running free period counts as owned. This is not a pure read, because the call
  // deletes the key of a period that has ended.
  return hoursLeftForFreeCar(carModel) > 0;
}

void PlayerProfile::setCarPurchased(const std::string& carModel, bool isPurchased) {
  writeFlag("carPurchased_" + carModel, isPurchased);
}

void PlayerProfile::setCarFreeUntil(const std::string& carModel, int untilTimeStamp) {
  Prefs::setInt("carFree_" + carModel, untilTimeStamp);
}

int PlayerProfile::hoursLeftForFreeCar(const std::string& carModel) {
  const std::string key = "carFree_" + carModel;
  int64_t until = Prefs::getInt(key, 0);
  if (until == 0) return 0;
  int64_t now = engine::Clock::nowUnix();
  // Rounded up, so a single second left still counts as 1 hour and 3601 seconds as 2. Exactly at
  // the end the result is 0, and a call after that moment removes the key.
  if (until >= now) return static_cast<int>(std::ceil(static_cast<float>(until - now) / 3600.0f));
  Prefs::deleteKey(key);
  return 0;
}

int PlayerProfile::getPurchasedCarCount() {
  auto* root = GameRoot::instance();
  // The list of bikes belongs to the game root, so without one there is nothing to count.
  if (!root) return 0;
  int n = 0;
  for (auto& bike : root->cars)
    if (bike.isPurchased()) ++n;
  return n;
}

// Defines a reader and a one-step raise for one kind of upgrade, counted separately for each bike
// from 0. The raise stops only at INT_MAX, so a limit on upgrades has to be kept by the caller.
#define REDLINE_UPGRADE(getter, raise, prefix)                                                    \
  int PlayerProfile::getter(const std::string& carModel) const { return Prefs::getInt(prefix + carModel, 0); } \
  void PlayerProfile::raise(const std::string& carModel) {                                        \
    int v = Prefs::getInt(prefix + carModel, 0);                                                  \
    if (v < INT_MAX) Prefs::setInt(prefix + carModel, v + 1);                                     \
  }
// Method names and key prefixes do not match word for word: handling is stored under
// "carStrafeSpeed_". Changing a prefix would reset the upgrades already bought.
REDLINE_UPGRADE(getMaxSpeedUpgradeLevelForCar, increaseMaxSpeedUpgradeLevel, "carMaxSpeed_")
REDLINE_UPGRADE(getBrakingUpgradeLevelForCar, increaseBrakingSpeedUpgradeLevel, "carBrakingSpeed_")
REDLINE_UPGRADE(getHandlingUpgradeLevelForCar, increaseStrafeSpeedUpgradeLevel, "carStrafeSpeed_")
REDLINE_UPGRADE(getAccelerationUpgradeLevelForCar, increaseAccelerationUpgradeLevel, "carAcceleration_")
REDLINE_UPGRADE(getNitroUpgradeLevelForCar, increaseNitroUpgradeLevel, "carNitro_")
#undef REDLINE_UPGRADE

int PlayerProfile::getLastSelectedColorForCar(const std::string& m) const { return Prefs::getInt("carLastSelectedColor_" + m, 0); }
void PlayerProfile::setLastSelectedColorForCar(const std::string& m, int i) { Prefs::setInt("carLastSelectedColor_" + m, i); }
int PlayerProfile::getLastSelectedDecalForCar(const std::string& m) const { return Prefs::getInt("carLastSelectedDecal_" + m, 0); }
void PlayerProfile::setLastSelectedDecalForCar(const std::string& m, int i) { Prefs::setInt("carLastSelectedDecal_" + m, i); }
int PlayerProfile::getLastSelectedTiresForCar(const std::string& m) const { return Prefs::getInt("carLastSelectedTires_" + m, 0); }
void PlayerProfile::setLastSelectedTiresForCar(const std::string& m, int i) { Prefs::setInt("carLastSelectedTires_" + m, i); }

namespace {
// The stored list of bought item indexes; entries that are not whole numbers are skipped.
std::vector<int> readIntList(const std::string& key) {
  std::vector<int> out;
  std::string text = Prefs::getString(key, "");
  if (text.empty()) return out;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // which the next check turns into an empty list.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    engine::log::warn("profile: '{}' is not a list; reading it as empty", key);
    return out;
  }
  // The range is tested in 64 bits before narrowing, so an entry such as 3000000000 is dropped
  // rather than turned into the index of another item.
  for (auto& e : j)
    if (e.is_number_integer() && e.get<int64_t>() >= INT_MIN && e.get<int64_t>() <= INT_MAX)
      out.push_back(e.get<int>());
  return out;
}
}  // namespace

bool PlayerProfile::isGarageItemPurchased(const std::string& carModel, const std::string& type, int index) const {
  // Index 0 is owned on every bike without being listed.
  if (index == 0) return true;
  for (int i : readIntList("carItems_" + carModel + "_" + type))
    if (i == index) return true;
  return false;
}

void PlayerProfile::setGarageItemPurchased(const std::string& carModel, const std::string& type, int index) {
  const std::string key = "carItems_" + carModel + "_" + type;
  auto list = readIntList(key);
  // Added without looking for a duplicate, which the lookup does not mind. Entries that
  // readIntList skipped are gone from the store after this write.
  list.push_back(index);
  Prefs::setString(key, nlohmann::json(list).dump());
}

bool PlayerProfile::isGarageItemPurchased(const std::string& carModel, const GarageItem& item) const {
  return isGarageItemPurchased(carModel, item.type(), item.index);
}

void PlayerProfile::setGarageItemPurchased(const std::string& carModel, const GarageItem& item) {
  setGarageItemPurchased(carModel, item.type(), item.index);
}

std::string PlayerProfile::getPlateForCar(const std::string& carModel) {
  std::string plate = Prefs::getString("carPlate_" + carModel, "_EMPTY_");
  // The marker tells a plate that was never set from one stored as an empty text. The default is
  // written back at the first read, so later reads find an ordinary plate.
  if (plate == "_EMPTY_") {
    plate = "Zorvanta";
    setPlateForCar(carModel, plate);
  }
  return plate;
}

void PlayerProfile::setPlateForCar(const std::string& carModel, const std::string& newPlate) {
  Prefs::setString("carPlate_" + carModel, newPlate);
}

std::string PlayerProfile::lastSelectedCarModel() const { return Prefs::getString("lastSelectedCarModel", ""); }

void PlayerProfile::setLastSelectedCarModel(const std::string& model) {
  Prefs::setString("lastSelectedCarModel", model);
  // Raised after the write, and also when the same model is selected again.
  carChanged.raise(model);
}

// ---------------------------------------------------------------- per map

int PlayerProfile::getCurrentRaceIdForLevel(MapType l) const { return Prefs::getInt(mapName(l) + "_currentRace", 0); }
void PlayerProfile::setCurrentRaceIdForLevel(MapType l, int id) { Prefs::setInt(mapName(l) + "_currentRace", id); }

bool PlayerProfile::getRaceBonusState(MapType l, int raceId) const {
  // isRaceBonusKey recognises this key pattern when a cloud record is restored, so a change here
  // or in the setter has to be made there too.
  return readFlag(fmt::format("{}_race{}_bonus", mapName(l), raceId), false);
}
void PlayerProfile::setRaceBonusState(MapType l, int raceId, bool state) {
  writeFlag(fmt::format("{}_race{}_bonus", mapName(l), raceId), state);
}

int PlayerProfile::getLoseRaceCountForRace(MapType l, int raceId) const {
  return Prefs::getInt(fmt::format("{}_{}_loseRaceCount", mapName(l), raceId), 0);
}
void PlayerProfile::addLoseRaceForRace(MapType l, int raceId) {
  const std::string key = fmt::format("{}_{}_loseRaceCount", mapName(l), raceId);
  int v = Prefs::getInt(key, 0);
  if (v < INT_MAX) Prefs::setInt(key, v + 1);
}

WeatherType PlayerProfile::getSelectedWeatherForLevel(MapType l) const {
  return readEnumName<WeatherType>(mapName(l) + "_lastSelectedWeather", WeatherType::Day);
}
void PlayerProfile::setSelectedWeatherForLevel(MapType l, WeatherType w) {
  Prefs::setString(mapName(l) + "_lastSelectedWeather", enumName(w));
}

bool PlayerProfile::isWeatherUnlockedForLevel(MapType l, WeatherType w) const {
  // Without stored unlocks only Village by day is open; any other pair needs its own flag.
  bool def = l == MapType::Village && w == WeatherType::Day;
  return readFlag(mapName(l) + "_" + enumName(w) + "_Unlocked", def);
}
void PlayerProfile::unlockWeatherForLevel(MapType l, WeatherType w) {
  writeFlag(mapName(l) + "_" + enumName(w) + "_Unlocked", true);
}

int PlayerProfile::getHighScore(MapType l, WeatherType w, LaneType lane) const {
  return Prefs::getInt(mapName(l) + "_" + enumName(w) + "_" + enumName(lane) + "_highScore", 0);
}
// Overwrites whatever is stored, even with a lower score, unlike setHighscore, so the caller has
// to compare first.
void PlayerProfile::setHighScore(MapType l, WeatherType w, LaneType lane, int score) {
  Prefs::setInt(mapName(l) + "_" + enumName(w) + "_" + enumName(lane) + "_highScore", score);
}

float PlayerProfile::getCustomRaceMaxDistance(MapType m) const { return Prefs::getFloat("customMaxDist_" + mapName(m), 0); }
void PlayerProfile::setCustomRaceMaxDistance(MapType m, float d) { Prefs::setFloat("customMaxDist_" + mapName(m), d); }
float PlayerProfile::getPoliceRaceMaxDistance(MapType m) const { return Prefs::getFloat("policeMaxDist_" + mapName(m), 0); }
void PlayerProfile::setPoliceRaceMaxDistance(MapType m, float d) { Prefs::setFloat("policeMaxDist_" + mapName(m), d); }
int PlayerProfile::getPoliceRaceMaxEliminated(MapType m) const { return Prefs::getInt("policeMaxEliminated_" + mapName(m), 0); }
void PlayerProfile::setPoliceRaceMaxEliminated(MapType m, int c) { Prefs::setInt("policeMaxEliminated_" + mapName(m), c); }

// ---------------------------------------------------------------- records

int PlayerProfile::highscore() const { return Prefs::getInt("highscore", 0); }
// A value below the stored record leaves the record as it is, so this setter cannot be used to
// lower or reset it. The speed and distance records work the same way.
void PlayerProfile::setHighscore(int v) { Prefs::setInt("highscore", std::max(highscore(), v)); }
int PlayerProfile::highscoreForSpeed() const { return Prefs::getInt("highscoreForSpeed", 0); }
void PlayerProfile::setHighscoreForSpeed(int v) { Prefs::setInt("highscoreForSpeed", std::max(highscoreForSpeed(), v)); }
float PlayerProfile::highscoreForMaxDistance() const { return Prefs::getFloat("highscoreForMaxDistance", 0); }
void PlayerProfile::setHighscoreForMaxDistance(float v) {
  Prefs::setFloat("highscoreForMaxDistance", std::max(highscoreForMaxDistance(), v));
}

// The mission's own key rather than a second "miss_" flag: the restore writes
// this one, and a second key would read false for every reward collected.
bool PlayerProfile::getIsMissionRewardCollected(int id) const { return readFlag(Mission::collectedKey(id), false); }
void PlayerProfile::setIsMissionRewardCollected(int id, bool c) { writeFlag(Mission::collectedKey(id), c); }

// ---------------------------------------------------------------- online races

bool PlayerProfile::isMultiPlayerRewardCollected(const std::string& reward) const { return readFlag("reward_" + reward, false); }
void PlayerProfile::SetMultiPlayerRewardCollected(const std::string& reward, bool c) { writeFlag("reward_" + reward, c); }

// The one place that ties a map to its numbered win counter. Reading and counting both switch on
// this result, so they cannot disagree. A map that gives 0 has no counter: it reads as 0 wins and
// its own wins are not counted.
int PlayerProfile::onlineWinCounterOfMap(MapType map) {
  switch (map) {
    case MapType::Village: return 1;
    case MapType::Desert: return 2;
    case MapType::Winter: return 3;
    case MapType::City: return 4;
    default: return 0;
  }
}

int PlayerProfile::onlineWinCount(MapType map) const {
  switch (onlineWinCounterOfMap(map)) {
    case 1: return multiplayerMap1WonCount();
    case 2: return multiplayerMap2WonCount();
    case 3: return multiplayerMap3WonCount();
    case 4: return multiplayerMap4WonCount();
    default: return 0;
  }
}

void PlayerProfile::countOnlineWin(MapType map) {
  // The overall total rises for any map, including one without a counter of its own.
  setWins(wins() + 1);
  countOnlineMapWin(map);
}

void PlayerProfile::countOnlineMapWin(MapType map) {
  switch (onlineWinCounterOfMap(map)) {
    case 1: setMultiplayerMap1WonCount(multiplayerMap1WonCount() + 1); break;
    case 2: setMultiplayerMap2WonCount(multiplayerMap2WonCount() + 1); break;
    case 3: setMultiplayerMap3WonCount(multiplayerMap3WonCount() + 1); break;
    case 4: setMultiplayerMap4WonCount(multiplayerMap4WonCount() + 1); break;
    default: break;
  }
}

// Returns the first day of the next three-day period, on a grid counted from 1 January 2018. On 5
// January 2018 days is 4 and within is 1, so the result is two days later, 7 January. On the first
// day of a period within is 0 and the result is three days ahead, not the same day.
std::string PlayerProfile::GetMultiplayerStartDay() const {
  engine::DateTime now = engine::Clock::nowLocal();
  int64_t days = now.dayNumber() - engine::DateTime{2018, 1, 1}.dayNumber();
  int64_t within = ((days % 3) + 3) % 3;  // before 2018 the periods run on the same grid
  return profile_dates::formatDate(now.addDays(static_cast<int>(3 - within)));
}

engine::DateTime PlayerProfile::multiplayerResetDate() const {
  // Worked out anew from the current date through GetMultiplayerStartDay, so the answer moves on
  // by itself when a period ends.
  engine::DateTime d;
  profile_dates::parseDate(GetMultiplayerStartDay(), d);
  return d;
}

void PlayerProfile::setMultiplayerResetDate(const engine::DateTime& v) {
  Prefs::setString("multiplayerResetDate", profile_dates::formatDate(v));
}

engine::DateTime PlayerProfile::multiplayerLastParticipateDate() {
  engine::DateTime d;
  if (profile_dates::parseDate(Prefs::getString("multiplayerLastParticipateDate", "-"), d)) return d;
  // With no readable date stored, the start of the next period is taken and written at once. Later
  // calls then return that same day, even after the period has moved on.
  d = multiplayerResetDate();
  setMultiplayerLastParticipateDate(d);
  return d;
}

void PlayerProfile::setMultiplayerLastParticipateDate(const engine::DateTime& v) {
  Prefs::setString("multiplayerLastParticipateDate", profile_dates::formatDate(v));
}

bool PlayerProfile::customizableModeLocked() {
  // Either the stored flag or VIP level 5 opens the mode. Opening by VIP level is not written to
  // the flag here, so it lasts only as long as the points do.
  return readFlag("customizableModeIsLocked", true) && playerVipLevel() < 5;
}
void PlayerProfile::setCustomizableModeLocked(bool locked) { writeFlag("customizableModeIsLocked", locked); }

// ---------------------------------------------------------------- identity

std::string PlayerProfile::playerName() const { return Prefs::getString("name", ""); }
void PlayerProfile::setPlayerName(const std::string& v) {
  Prefs::setString("name", v);
  playerNameChanged.raise();
}
std::string PlayerProfile::playerAvatar() const { return Prefs::getString("playerAvatar", "player"); }
void PlayerProfile::setPlayerAvatar(const std::string& v) {
  Prefs::setString("playerAvatar", v);
  playerAvatarChanged.raise();
}

std::string PlayerProfile::deviceUniqueIdentifier() {
  std::string id = Prefs::getString("deviceUniqueIdentifier", "");
  if (!id.empty()) return id;
  // Not the seedable game generator: two installs must never draw the same id.
  std::random_device rd;
  // Each draw gives 32 bits, so four make 128. Padding both halves to 16 digits keeps the id at 32
  // hex characters even when a half starts with zeros.
  uint64_t hi = (uint64_t(rd()) << 32) | rd(), lo = (uint64_t(rd()) << 32) | rd();
  id = fmt::format("{:016x}{:016x}", hi, lo);
  // Stored at once, so later calls return this id instead of drawing a new one.
  Prefs::setString("deviceUniqueIdentifier", id);
  return id;
}

std::string PlayerProfile::pushToken() {
  // The cache is an optional because an empty token is a valid value and could not also mean "not
  // read yet".
  if (!_pushToken) _pushToken = Prefs::getString("pushToken", "");
  return *_pushToken;
}
void PlayerProfile::setPushToken(const std::string& v) {
  _pushToken = v;
  Prefs::setString("pushToken", v);
}

// The index counts from 0 while the keys count from 1, so pushID(0) reads "pushID1". The index is
// not checked here; the wrappers below and clearAll pass 0 to 4.
int PlayerProfile::pushID(int i) {
  if (_pushID[i] < 0) _pushID[i] = Prefs::getInt(fmt::format("pushID{}", i + 1), 0);
  return _pushID[i];
}
void PlayerProfile::setPushID(int i, int v) {
  _pushID[i] = v;
  Prefs::setInt(fmt::format("pushID{}", i + 1), v);
}
int PlayerProfile::pushID1() { return pushID(0); }
int PlayerProfile::pushID2() { return pushID(1); }
int PlayerProfile::pushID3() { return pushID(2); }
int PlayerProfile::pushID4() { return pushID(3); }
int PlayerProfile::pushID5() { return pushID(4); }
void PlayerProfile::setPushID1(int v) { setPushID(0, v); }
void PlayerProfile::setPushID2(int v) { setPushID(1, v); }
void PlayerProfile::setPushID3(int v) { setPushID(2, v); }
void PlayerProfile::setPushID4(int v) { setPushID(3, v); }
void PlayerProfile::setPushID5(int v) { setPushID(4, v); }

// ---------------------------------------------------------------- counters and stamps

int PlayerProfile::installTimeStamp() {
  if (_installTimeStamp < 0) {
    // The present time serves only as the default: an existing stamp is read and written back
    // unchanged, while a missing one is fixed at this moment.
    _installTimeStamp = Prefs::getInt("installTimeStamp", static_cast<int>(engine::Clock::nowUnix()));
    Prefs::setInt("installTimeStamp", _installTimeStamp);
  }
  return _installTimeStamp;
}
void PlayerProfile::setInstallTimeStamp(int v) {
  _installTimeStamp = v;
  Prefs::setInt("installTimeStamp", v);
}

int PlayerProfile::launchCount() {
  if (_launchCount < 0) _launchCount = Prefs::getInt("launchCount", 0);
  return _launchCount;
}
void PlayerProfile::setLaunchCount(int v) {
  _launchCount = v;
  Prefs::setInt("launchCount", v);
}
int PlayerProfile::playCount() {
  if (_playCount < 0) _playCount = Prefs::getInt("playCount", 0);
  return _playCount;
}
void PlayerProfile::setPlayCount(int v) {
  _playCount = v;
  Prefs::setInt("playCount", v);
}

int PlayerProfile::currentTimestamp() { return GameUtilities::currentTimestamp(); }

// ---------------------------------------------------------------- options

bool PlayerProfile::speedUnitKMH() {
  // A bool has no spare value to mean "not read yet", so a second flag tells whether the cache is
  // filled.
  if (!_speedUnitFirstRead) {
    _speedUnitKMH = readFlag("speedUnitKMH", true);
    _speedUnitFirstRead = true;
  }
  return _speedUnitKMH;
}
void PlayerProfile::setSpeedUnitKMH(bool v) {
  _speedUnitKMH = v;
  _speedUnitFirstRead = true;
  writeFlag("speedUnitKMH", v);
  speedUnitChanged.raise(v);
}

#define REDLINE_VOLUME(getter, setter, cache, key, def, event)     \
  float PlayerProfile::getter() {                                  \
    if (cache == -1.0f) cache = Prefs::getFloat(key, def);         \
    return cache;                                                  \
  }                                                                \
  void PlayerProfile::setter(float v) {                            \
    if (v == getter()) return;                                     \
    cache = v;                                                     \
    Prefs::setFloat(key, v);                                       \
    event.raise(v);                                                \
  }
// The generated setters first call the getter, which fills the cache, so the new value is compared
// with the stored one and not with the -1 mark. An unchanged value is neither written nor
// announced, which spares listeners a stream of equal values.
REDLINE_VOLUME(sfxVolume, setSfxVolume, _sfxVolume, "sfx", 1.0f, sfxVolumeChanged)
REDLINE_VOLUME(musicVolume, setMusicVolume, _musicVolume, "music", 1.0f, musicVolumeChanged)
REDLINE_VOLUME(sensitivity, setSensitivity, _sensitivity, "sensitivity", 6.0f, sensitivityChanged)
#undef REDLINE_VOLUME

ControlMode PlayerProfile::controlMode() const {
  return readEnumNumber<ControlMode>("controlMode", GameUtilities::defaultControlMode());
}
void PlayerProfile::setControlMode(ControlMode v) {
  Prefs::setInt("controlMode", static_cast<int>(v));
  controlChanged.raise();
}
AccelerationMode PlayerProfile::accelerationMode() const {
  return readEnumNumber<AccelerationMode>("accelerationMode", AccelerationMode::MANUEL);
}
void PlayerProfile::setAccelerationMode(AccelerationMode v) {
  Prefs::setInt("accelerationMode", static_cast<int>(v));
  accelerationChanged.raise();
}

CameraMode PlayerProfile::cameraMode() {
  // NONE is the cache's mark for "not read yet", so while the cache holds it each call goes to the
  // store. A missing or unknown stored number gives HOOD.
  if (_cameraMode == CameraMode::NONE) _cameraMode = readEnumNumber<CameraMode>("cameraMode", CameraMode::HOOD);
  return _cameraMode;
}
void PlayerProfile::setCameraMode(CameraMode v) {
  _cameraMode = v;
  Prefs::setInt("cameraMode", static_cast<int>(v));
  cameraChanged.raise();
}

int PlayerProfile::qualityLevel() {
  if (_qualityLevel < 0) {
    // The device is rated only when no level is stored; with a key present, the 0 is a default
    // that is not used. The rating goes into the cache but not into the store, so it is worked out
    // again after a restart until a different level is set.
    int def = Prefs::hasKey("qualityLevel") ? 0 : GameUtilities::calculateDeviceQualityLevel();
    _qualityLevel = Prefs::getInt("qualityLevel", def);
  }
  return _qualityLevel;
}
void PlayerProfile::setQualityLevel(int v) {
  // Calling the getter here also loads the cache, so the level in force is what the new one is
  // compared with, and setting it again causes no write and no event.
  if (v == qualityLevel()) return;
  _qualityLevel = v;
  Prefs::setInt("qualityLevel", v);
  qualityChanged.raise(v);
}

bool PlayerProfile::trafficDirRight() {
  if (!_trafficDirFirstRead) {
    _trafficDirRight = readFlag("trafficDirRight", true);
    _trafficDirFirstRead = true;
  }
  return _trafficDirRight;
}
void PlayerProfile::setTrafficDirRight(bool v) {
  _trafficDirRight = v;
  _trafficDirFirstRead = true;
  writeFlag("trafficDirRight", v);
}

bool PlayerProfile::shouldDisplayScenarioVideo() { return readFlag("scenarioVideo", true); }
void PlayerProfile::setShouldDisplayScenarioVideo(bool v) { writeFlag("scenarioVideo", v); }

// ---------------------------------------------------------------- dates

engine::DateTime PlayerProfile::readDate(const std::string& key, bool withTime) {
  engine::DateTime d;
  std::string text = Prefs::getString(key, "-");
  bool ok = withTime ? profile_dates::parseDateTime(text, d) : profile_dates::parseDate(text, d);
  if (ok) return d;
  // "-" stands for a missing key, so a first read passes silently and only a text that cannot be
  // read is reported.
  if (text != "-") engine::log::warn("profile: '{}' holds no date ('{}'); starting again from now", key, text);
  d = withTime ? engine::Clock::nowLocal() : engine::Clock::today();
  // Writing the substitute back pins it. Without this, each read would return a new "now" and the
  // date would keep moving.
  Prefs::setString(key, withTime ? profile_dates::formatDateTime(d) : profile_dates::formatDate(d));
  return d;
}

engine::DateTime PlayerProfile::nextBonusDate() { return readDate("nextBonusDate", false); }
void PlayerProfile::setNextBonusDate(const engine::DateTime& v) { Prefs::setString("nextBonusDate", profile_dates::formatDate(v)); }
engine::DateTime PlayerProfile::nextLoginBonusDate() { return readDate("nextLoginBonusDate", false); }
void PlayerProfile::setNextLoginBonusDate(const engine::DateTime& v) {
  Prefs::setString("nextLoginBonusDate", profile_dates::formatDate(v));
}
// The two case dates keep a time of day, the bonus dates only a day. The flag passed here has to
// match the format used by the setter, or the stored text might not parse and the date would start
// again from now.
engine::DateTime PlayerProfile::nextFreePremiumCaseDate() { return readDate("nextFreePremiumCaseDate", true); }
void PlayerProfile::setNextFreePremiumCaseDate(const engine::DateTime& v) {
  Prefs::setString("nextFreePremiumCaseDate", profile_dates::formatDateTime(v));
}
engine::DateTime PlayerProfile::nextFremiumCaseWithAdDate() { return readDate("nextFremiumCaseWithAdDate", true); }
void PlayerProfile::setNextFremiumCaseWithAdDate(const engine::DateTime& v) {
  Prefs::setString("nextFremiumCaseWithAdDate", profile_dates::formatDateTime(v));
}

// ---------------------------------------------------------------- offers, prices

bool PlayerProfile::isOfferAppCompleted(const std::string& package) const {
  // The stored list begins with ':' once a first name has been added to an empty one, so it holds
  // an empty piece that an empty name would match.
  if (package.empty()) return false;
  // Whole names only: "com.a" must not count as done because "com.ab" is.
  std::string text = offerAppCompleted();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, end - start, package) == 0) return true;
    // Steps over the separator. After the last name start ends up past the text and the loop
    // stops: for "a:b" it goes 0, 2, 4, and 4 is more than the size of 3.
    start = end + 1;
  }
  return false;
}

void PlayerProfile::setOfferAppCompleted(const std::string& package) {
  // Appended without looking for an earlier entry. A name must not contain ':', because the lookup
  // would cut it in two.
  setOfferAppCompletedText(offerAppCompleted() + ":" + package);
}

bool PlayerProfile::isOfferAppStarted(const std::string& p) const { return readFlag("offerAppStarted" + p, false); }
void PlayerProfile::setOfferAppStarted(const std::string& p, bool s) { writeFlag("offerAppStarted" + p, s); }
bool PlayerProfile::isPromotionPromoted(int id) const { return readFlag(fmt::format("isPromotionPromoted{}", id), false); }
void PlayerProfile::setPromotionPromoted(int id, bool p) { writeFlag(fmt::format("isPromotionPromoted{}", id), p); }

std::optional<std::string> PlayerProfile::getPriceOf(const std::string& sku) const {
  // Nothing is returned for a price that was never stored, which lets the caller tell it from one
  // stored as an empty text.
  if (!Prefs::hasKey("skuPrice" + sku)) return std::nullopt;
  return Prefs::getString("skuPrice" + sku, "");
}
void PlayerProfile::setPriceOf(const std::string& sku, const std::string& price) { Prefs::setString("skuPrice" + sku, price); }

void PlayerProfile::addPurchasedSKU(const std::string& sku) {
  std::string old = purchasedSKUS();
  // The separator goes only between entries, so the first one has none in front, unlike in the
  // list of completed offers.
  setPurchasedSKUS(old.empty() ? sku : old + "|" + sku);
}

// ---------------------------------------------------------------- adverts

bool PlayerProfile::adFree() { return playerVipLevel() > 0 || readFlag("adFree", false); }
void PlayerProfile::setAdFree(bool v) { writeFlag("adFree", v); }

int PlayerProfile::lastInterstitialDisplayTime() {
  if (_lastInterstitialDisplayTime < 0) _lastInterstitialDisplayTime = Prefs::getInt("lastInterstitialDisplayTime", 0);
  return _lastInterstitialDisplayTime;
}
void PlayerProfile::setLastInterstitialDisplayTime(int v) {
  _lastInterstitialDisplayTime = v;
  Prefs::setInt("lastInterstitialDisplayTime", v);
}

void PlayerProfile::recordInterstitialDisplay() {
  // Counted in 64 bits and clamped, so the number of impressions stops at INT_MAX.
  setAdImpressions(saturate(int64_t(adImpressions()) + 1));
  setLastInterstitialDisplayTime(GameUtilities::currentTimestamp());
}

namespace {
const SyncedSettings& syncedOrDefaults() {
  // Static, because a reference to it is returned. It stands in for the synced settings while
  // there is no game root.
  static const SyncedSettings defaults;
  auto* root = GameRoot::instance();
  return root ? root->syncedData : defaults;
}
}  // namespace

bool PlayerProfile::shouldDisplayInterstitials() { return playCount() >= syncedOrDefaults().interstitialsMinPlay; }

bool PlayerProfile::shouldDisplayInterstitialsForMulti() {
  const auto& s = syncedOrDefaults();
  int64_t last = lastInterstitialDisplayTime(), now = GameUtilities::currentTimestamp();
  if (last > now) return true;  // the clock was set back
  // Both conditions have to hold: the pause since the last advert and enough plays. With an
  // interval of 120 and the last advert at 1000, the first moment that passes is 1121.
  return last < now - s.interstitialsMinIntervalMulti && playCount() > s.interstitialsMinPlay;
}

// ---------------------------------------------------------------- reset and restore

void PlayerProfile::clearAll() {
  // What is to survive has to be read before deleteAll, since afterwards the getters would return
  // defaults. A value missing from this list is lost with the wipe.
  bool signin = offerSigninCompleted(), facebook = offerFacebookCompleted(), twitter = offerTwitterCompleted();
  bool rate = offerRateCompleted();
  std::string apps = offerAppCompleted();
  std::array<int, 5> push{pushID1(), pushID2(), pushID3(), pushID4(), pushID5()};
  int userId = user_id();
  std::string secret = pass();
  // This is the combined answer of flag and VIP level, so a mode that was open through VIP level 5
  // comes back as unlocked by the flag although the points are gone.
  bool locked = customizableModeLocked();
  std::string firstLaunchVersion = Prefs::getString("firstlaunch_check_version", "");

  Prefs::deleteAll();
  // Follows the wipe directly. Otherwise coins, level and the other cached values would still be
  // returned from memory although their keys no longer exist.
  resetCaches();

  Prefs::setString("firstlaunch_check_version", firstLaunchVersion);
  setOfferRateCompleted(rate);
  setOfferFacebookCompleted(facebook);
  setOfferTwitterCompleted(twitter);
  setOfferSigninCompleted(signin);
  setOfferAppCompletedText(apps);
  for (int i = 0; i < 5; ++i) setPushID(i, push[i]);
  setUser_id(userId);
  setPass(secret);
  setCustomizableModeLocked(locked);
  // Done last, when the kept values are back in the store.
  GameRoot::resetSelection();
}

namespace {
// A bonus key as the per-map pattern writes it: <map>_race<digits>_bonus.
bool isRaceBonusKey(const std::string& key) {
  for (auto name : EnumNames<MapType>::names) {
    std::string prefix = std::string(name) + "_race";
    // 6 is the length of "_bonus". Asking for more than prefix and suffix together leaves at least
    // one character for the id and stops the two from overlapping in a short key.
    if (key.size() <= prefix.size() + 6 || key.compare(0, prefix.size(), prefix) != 0) continue;
    if (key.compare(key.size() - 6, 6, "_bonus") != 0) continue;
    std::string id = key.substr(prefix.size(), key.size() - prefix.size() - 6);
    // A minus sign is allowed, because the keys are written from a signed id. "-" alone leaves an
    // empty id, which the next test refuses.
    if (id.front() == '-') id.erase(0, 1);
    // At most nine digits, so the number fits an int.
    if (!id.empty() && id.size() < 10 && id.find_first_not_of("0123456789") == std::string::npos) return true;
  }
  return false;
}
}  // namespace

// Writes a cloud record over the local profile, mostly through the ordinary setters, so listeners
// hear of the new name, tickets and bike. Absent groups of bonuses, bikes or missions are skipped
// and leave the local values alone, whereas race positions are written for each map in any case.
void PlayerProfile::LoadGame(const CloudSaveSnapshot& s) {
  // The record carries progress only; the device id, push token, options,
  // upgrades, dates, the coin log and other parts' keys stay as they are
  // instead of being erased with nothing to restore them from.
  resetCaches();

  setPlayerName(s.PlayerName);
  // Also limits a level from the record to the valid range. The caches were just emptied, so it is
  // compared with the level still in the store.
  setLevel(s.Level);
  setUser_id(s.UserID);
  setCurrentMissionId(s.CurrentMissionID);
  setPlayerCountry(s.Country);
  setVipPoint(s.VipPoint);
  // Written past setCoins and addCoins, so the restore leaves no entry in the coin log, does not
  // raise the data version and raises no coinsChanged. Resetting the cache makes the next coins()
  // read this number.
  Prefs::setInt("coins", s.Coins);
  _coins = -1;
  setTickets(s.Tickets);
  Prefs::setString("firstlaunch_check_version", s.FirstLaunchVersion);
  setOfferRateCompleted(s.OfferRateCompleted);
  setOfferFacebookCompleted(s.OfferFacebookCompleted);
  setOfferTwitterCompleted(s.OfferTwitterCompleted);
  setOfferSigninCompleted(s.OfferSigninCompleted);
  setOfferAppCompletedText(s.OfferAppCompleted);
  setCustomizableModeLocked(s.CustomizableModeLocked);
  setLastSelectedCarModel(s.LastSelectedCarModel);

  setShouldDisplayTutorialForControls(s.shouldDisplayTutorialForControls);
  setShouldDisplayTutorialForHighSpeed(s.shouldDisplayTutorialForHighSpeed);
  setShouldDisplayTutorialForFrontLift(s.shouldDisplayTutorialForFrontLift);
  setShouldDisplayTutorialForNitro(s.shouldDisplayTutorialForNitro);
  setShouldDisplayScenarioVideo(s.shouldDisplayScenarioVideo);
  setShouldDisplayTrainerForScenario(s.shouldDisplayTrainerForScenario);
  setShouldDisplayTrainerForFirstMotoBuy(s.shouldDisplayTrainerForFirstMotoBuy);
  setShouldDisplayFirstRaceFromGarage(s.shouldDisplayFirstRaceFromGarage);
  setShouldDisplayTrainerForMap(s.shouldDisplayTrainerForMap);
  setShouldDisplayFirstRaceFromMap(s.shouldDisplayFirstRaceFromMap);
  setShouldDisplayTrainerForFreeMode(s.shouldDisplayTrainerForFreeMode);
  setShouldDisplayTrainerForPoliceMode(s.shouldDisplayTrainerForPoliceMode);
  setShouldDisplayRaceForPoliceMode(s.shouldDisplayRaceForPoliceMode);
  setShouldDisplayTrainerForCustomizableMode(s.shouldDisplayTrainerForCustomizableMode);
  setShouldDisplayTrainerForOnlineMode(s.shouldDisplayTrainerForOnlineMode);
  setShouldDisplayTrainerForCaseOpen(s.shouldDisplayTrainerForCaseOpen);
  setShouldDisplayTrainerForPolice(s.shouldDisplayTrainerForPolice);
  setShouldDisplayTrainerForUpgrade(s.shouldDisplayTrainerForUpgrade);
  setShouldDisplayTrainerForFinalRace(s.shouldDisplayTrainerForFinalRace);
  setShouldDisplayTrainerForTheEnd(s.shouldDisplayTrainerForTheEnd);
  setShouldDisplayTutorialForGangSelect(s.shouldDisplayTutorialForGangSelect);

  Prefs::setInt("tutorialStep", s.controlTutorialStpes);

  // Goes through the maps rather than the record's entries, so each map gets a value: one missing
  // from the record is set to 0. If the record has no positions at all, each map is set to -1 and
  // an error is logged for it.
  for (int m = 0; m < enumCount<MapType>(); ++m) {
    auto map = static_cast<MapType>(m);
    int id = 0;
    if (!s.currentRaceIdByLevel) {
      engine::log::error("Error getting currentRaceId for map:{}", mapName(map));
      id = -1;
    } else if (auto it = s.currentRaceIdByLevel->find(m); it != s.currentRaceIdByLevel->end()) {
      id = it->second;
    }
    setCurrentRaceIdForLevel(map, id);
  }
  if (s.raceBonusStateByLevel)
    for (auto& [key, state] : *s.raceBonusStateByLevel) {
      // Only bonus keys: a record must not be able to overwrite any other value.
      if (!isRaceBonusKey(key)) {
        engine::log::warn("restore: skipping bonus entry under an unexpected key '{}'", key);
        continue;
      }
      writeFlag(key, state);
    }
  if (s.purchasedCars)
    for (auto& [model, owned] : *s.purchasedCars) {
      // Only bikes named in the record are written, so one owned locally and not named there stays
      // owned.
      setCarPurchased(model, owned);
      engine::log::info("Moto : {}  {}", model, owned ? "True" : "False");
    }
  if (s.collectedMissions)
    for (auto& [id, collected] : *s.collectedMissions) writeFlag(Mission::collectedKey(id), collected);

  // Comes after the last write, so the selection is reset against the restored values.
  GameRoot::resetSelection();
}

}  // namespace game
