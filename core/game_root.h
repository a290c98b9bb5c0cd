// The application root: the catalogues the scene sets, the synced settings, the
// current race selection and the menu navigation flags (static, outliving every
// scene load), and the start-up that runs once per process. The platform's
// callbacks (install referrer, push token, opened from a notification) arrive here.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bike_model.h"
#include "core/game_types.h"
#include "core/scene_records.h"
#include "core/store_catalog.h"
#include "core/synced_settings.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class GameRoot : public engine::Component {
 public:
  using profileChangedDelegate = std::function<void()>;
  using pricesChangedDelegate = std::function<void()>;

  // ---- Instance fields, set by the scene ----
  std::vector<BikeModel> cars;  // catalogue order; never empty once the scene is built
  SyncedSettings syncedData;
  StoreCatalog storedata;
  std::vector<CountryInfo> countries;
  std::vector<std::string> leaderBoardCountries;  // flag picture names
  std::vector<std::string> Avaters;               // avatar picture names
  std::array<std::string, 3> MultiplayNames;
  std::array<std::string, 3> MultiplayAvaters;
  std::array<std::string, 3> MultiplayCountries;
  int ShowPromotionTimes = 2;

  // ---- Static state (outlives scene loads; reset through ProcessState) ----
  static GameRoot* instance() { return _instance; }
  static inline GameMode currentGameType = GameMode::Racing;
  static inline MapType currentLevelType = MapType::City;
  static inline WeatherType currentWeatherType = WeatherType::Day;
  static inline LaneType currentLaneType = LaneType::Oneway;
  static inline std::string playerCar;
  static inline std::string playerCarPhoto;  // picture resource or texture name
  static inline bool shouldForwardToGarage = false;
  static inline bool shouldForwardToMission = false;
  static inline bool shouldForwardToMap = false;
  static inline bool shouldForwardToRaces = false;
  static inline bool shouldForwardToMultiplayer = false;
  static inline bool shouldForwardToStore = false;
  static inline bool shouldForwardToRooms = false;
  static inline bool isLoggedIn = false;
  static inline bool isFirstLaunch = false;
  static inline bool didInitExecute = false;
  static inline std::optional<std::vector<StoreItem>> storeItems;  // none until the store fills it

  static inline engine::Event<> profileChanged;
  static inline engine::Event<> pricesChanged;

  // ---- Life cycle ----
  void awake() override;
  void start() override;
  void onDestroy() override;

  // ---- Queries ----
  // The first bike with exactly this model, else the first bike; null only with an empty catalogue.
  static BikeModel* getCarWithModel(const std::string& model);
  const CountryInfo* getCountryFromCode(const std::string& code) const;
  static const StoreItem* getSKUInfo(const std::string& sku);
  std::string GetLastPurchasedCar() const;
  std::string GetLastUnlockedArea() const;
  std::string GetLastUnlockedRace() const;

  static void userProfileChanged();
  // Sets the current selection the reset and the restore go back to.
  static void resetSelection();

  // ---- Platform callbacks ----
  void referrerReceived(const std::string& referrer);
  void pushRegistrationComplete(const std::string& token);
  void openedFromNotification(const std::string& extraData);
  void registerForPushNotifications();
  // Delivers --referrer, --push-token and --opened-from-notification.
  void deliverLaunchCallbacks();

  // The one-time start-up (normally run by start()).
  void init();
  void firstLaunch();
  static void resetInstance();

 private:
  static inline GameRoot* _instance = nullptr;
};

}  // namespace game
