/*
 * Holds the state that outlives a scene and runs the one-time start-up. awake publishes the object
 * as the instance and initialises the synced settings; start then runs init and hands over the
 * launch options, guarded by a static flag so that a root from a later scene load skips both. The
 * race selection, navigation flags and store items are static and last until a process reset,
 * while the car and country lists belong to one root. The static car lookup therefore goes through
 * the instance and gives null when there is none.
 */
#include "core/game_root.h"

#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/app/launch_options.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/graphics/quality_settings.h"
#include "engine/store/key_value_store.h"

namespace game {

namespace {
// Returns the static state to its starting values and drops the event subscribers, so callbacks
// from the ended run are not raised in the next. A new static field has to be added here or it
// survives the reset.
const bool g_registered = engine::ProcessState::add("GameRoot", [] {
  GameRoot::currentGameType = GameMode::Racing;
  GameRoot::currentLevelType = MapType::City;
  GameRoot::currentWeatherType = WeatherType::Day;
  GameRoot::currentLaneType = LaneType::Oneway;
  GameRoot::playerCar.clear();
  GameRoot::playerCarPhoto.clear();
  GameRoot::shouldForwardToGarage = GameRoot::shouldForwardToMission = GameRoot::shouldForwardToMap = false;
  GameRoot::shouldForwardToRaces = GameRoot::shouldForwardToMultiplayer = GameRoot::shouldForwardToStore = false;
  GameRoot::shouldForwardToRooms = false;
  GameRoot::isLoggedIn = GameRoot::isFirstLaunch = GameRoot::didInitExecute = false;
  GameRoot::storeItems.reset();
  GameRoot::profileChanged.clear();
  GameRoot::pricesChanged.clear();
  GameRoot::resetInstance();
});
}  // namespace

void GameRoot::resetInstance() { _instance = nullptr; }

void GameRoot::awake() {
  (void)g_registered;
  _instance = this;
  syncedData.Init();
}

void GameRoot::start() {
  if (didInitExecute) return;
  // Set before init runs, so a nested call to start returns at the check above instead of counting
  // the launch twice.
  didInitExecute = true;
  init();
  deliverLaunchCallbacks();
}

void GameRoot::onDestroy() {
  // A newer root may already have taken over in awake when the old one is destroyed; clearing
  // without this test would wipe out the new instance.
  if (_instance == this) _instance = nullptr;
}

void GameRoot::init() {
  PlayerProfile* profile = PlayerProfile::instance();
  // Without a profile level 2 is used, which also selects 60 frames per second below; only levels
  // under 1 get 30.
  int quality = profile ? profile->qualityLevel() : 2;
  engine::QualitySettings::setQualityLevel(quality);
  engine::Screen::setSleepTimeoutNever(true);
  // Raised before it is compared: a count of 0 becomes 1 and firstLaunch runs, the next process
  // start makes it 2 and skips it.
  PlayerProfile::setLaunchCount(PlayerProfile::launchCount() + 1);
  if (PlayerProfile::launchCount() == 1) firstLaunch();
  engine::Time::setTargetFrameRate(quality < 1 ? 30 : 60);
  for (size_t i = 0; i < cars.size(); ++i) {
    // The index is the car's position in the vector, so reordering cars later would leave it
    // stale.
    cars[i].index = static_cast<int>(i);
    cars[i].numberItems();
  }
}

void GameRoot::firstLaunch() {
  isFirstLaunch = true;
  engine::Prefs::setString("firstlaunch_check_version", "1.0.0");
  engine::Prefs::setString("maplock_check_version", "1.0.0");
  engine::log::info("FIRST_LAUNCH");
}

void GameRoot::resetSelection() {
  currentLevelType = MapType::Village;
  currentWeatherType = WeatherType::Day;
  currentGameType = GameMode::Racing;
  currentLaneType = LaneType::Oneway;
}

// The pointer leads into the instance's vector, so it must not be kept past a change to that
// vector or the end of the root.
BikeModel* GameRoot::getCarWithModel(const std::string& model) {
  if (!_instance || _instance->cars.empty()) return nullptr;
  for (auto& bike : _instance->cars)
    if (bike.model == model) return &bike;
  return &_instance->cars.front();
}

const CountryInfo* GameRoot::getCountryFromCode(const std::string& code) const {
  for (auto& c : countries)
    if (c.code == code) return &c;
  return nullptr;
}

// Null means either that the store has not filled the list or that the sku is not in it. Replacing
// the list invalidates the pointer.
const StoreItem* GameRoot::getSKUInfo(const std::string& sku) {
  if (!storeItems) return nullptr;
  for (auto& item : *storeItems)
    if (item.sku == sku) return &item;
  return nullptr;
}

// Goes by catalogue order, not by time of purchase: with cars A, B and C, of which A and C are
// purchased, it returns C's model. With none purchased it returns A's.
std::string GameRoot::GetLastPurchasedCar() const {
  if (cars.empty()) return {};
  const BikeModel* last = nullptr;
  for (auto& bike : cars)
    if (bike.isPurchased()) last = &bike;
  return last ? last->model : cars.front().model;
}

namespace {
// Picks the last map in catalogue order whose lastRaceId is 0 or more, whatever the size of the
// ids: with 4, 2 and -1 it is the second map. If all are negative the first map stands in, and
// GetLastUnlockedRace then returns a negative number as text.
const MapRaceList* lastUnlockedMap() {
  RaceCatalog* catalog = RaceCatalog::instance();
  if (!catalog || catalog->maps.empty()) return nullptr;
  const MapRaceList* last = nullptr;
  for (auto& map : catalog->maps)
    if (map.lastRaceId >= 0) last = &map;
  return last ? last : &catalog->maps.front();
}
}  // namespace

std::string GameRoot::GetLastUnlockedArea() const {
  auto* map = lastUnlockedMap();
  return map ? map->name : std::string{};
}

std::string GameRoot::GetLastUnlockedRace() const {
  auto* map = lastUnlockedMap();
  return map ? std::to_string(map->lastRaceId) : std::string{};
}

void GameRoot::userProfileChanged() {
  if (profileChanged.hasSubscribers()) profileChanged.raise();
}

// The profile is written first, so the referrer is in place when the sync is requested. The sync
// is requested even without a profile.
void GameRoot::referrerReceived(const std::string& referrer) {
  if (auto* profile = PlayerProfile::instance()) profile->setReferrer(referrer);
  syncedData.SyncWithWeb(SyncType::USER);
}

void GameRoot::pushRegistrationComplete(const std::string& token) {
  if (auto* profile = PlayerProfile::instance()) profile->setPushToken(token);
  syncedData.SyncWithWeb(SyncType::USER);
}

void GameRoot::openedFromNotification(const std::string& /*extraData*/) {}

void GameRoot::registerForPushNotifications() {}

// Each option is handled on its own, so a start with both a referrer and a push token requests two
// USER syncs.
void GameRoot::deliverLaunchCallbacks() {
  if (auto referrer = engine::LaunchOptions::get("referrer")) referrerReceived(*referrer);
  if (auto token = engine::LaunchOptions::get("push-token")) pushRegistrationComplete(*token);
  if (auto extra = engine::LaunchOptions::get("opened-from-notification")) openedFromNotification(*extra);
}

}  // namespace game
