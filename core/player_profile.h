// The player's persisted state: a typed layer over the key-value store. Every
// value has a fixed key and a default read while the key is absent; a few are
// cached after their first read, and the values the interface shows raise
// static change events when written. The profile object lives in the boot
// scene and outlives every scene load.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/game_types.h"
#include "core/player_profile_fields.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class GarageItem;
struct CloudSaveSnapshot;

class PlayerProfile : public engine::Component {
 public:
  // The profile; while none is stored, the scene is searched once for it.
  static PlayerProfile* instance();

  void awake() override;
  void onDestroy() override;

  // ---- Events (static; handlers run in order of registration) ----
  using coinChangedDelegate = std::function<void()>;
  using ticketsChangedDelegate = std::function<void()>;
  using levelChangedDelegate = std::function<void()>;
  using vipLevelChangedDelegate = std::function<void()>;
  using sfxVolumeChangedDelegate = std::function<void(float)>;
  using musicVolumeChangedDelegate = std::function<void(float)>;
  using sensitivityChangedDelegate = std::function<void(float)>;
  using controlChangedDelegate = std::function<void()>;
  using accelerationChangedDelegate = std::function<void()>;
  using cameraChangedDelegate = std::function<void()>;
  using speedUnitChangedDelegate = std::function<void(bool)>;
  using playerNameChangedDelegate = std::function<void()>;
  using playerAvatarChangedDelegate = std::function<void()>;
  using qualityChangedDelegate = std::function<void(int)>;
  using carChangedHandler = std::function<void(const std::string&)>;

  static inline engine::Event<> coinsChanged;
  static inline engine::Event<> ticketsChanged;
  static inline engine::Event<> levelChanged;
  static inline engine::Event<> vipLevelChanged;
  static inline engine::Event<float> sfxVolumeChanged;
  static inline engine::Event<float> musicVolumeChanged;
  static inline engine::Event<float> sensitivityChanged;
  static inline engine::Event<> controlChanged;
  static inline engine::Event<> accelerationChanged;
  static inline engine::Event<> cameraChanged;
  static inline engine::Event<bool> speedUnitChanged;
  static inline engine::Event<> playerNameChanged;
  static inline engine::Event<> playerAvatarChanged;
  static inline engine::Event<int> qualityChanged;
  static inline engine::Event<const std::string&> carChanged;

  // ---- Plain persisted values, generated from player_profile_fields.h ----
#define REDLINE_DECL_INT(g, s, key, def) int g() const; void s(int value);
#define REDLINE_DECL_FLOAT(g, s, key, def) float g() const; void s(float value);
#define REDLINE_DECL_STRING(g, s, key, def) std::string g() const; void s(const std::string& value);
#define REDLINE_DECL_FLAG(g, s, key, def) bool g() const; void s(bool value);
#define REDLINE_DECL_ENUM(g, s, T, key, def) T g() const; void s(T value);
  REDLINE_PROFILE_INTS(REDLINE_DECL_INT)
  REDLINE_PROFILE_FLOATS(REDLINE_DECL_FLOAT)
  REDLINE_PROFILE_STRINGS(REDLINE_DECL_STRING)
  REDLINE_PROFILE_FLAGS(REDLINE_DECL_FLAG)
  REDLINE_PROFILE_NAMED_ENUMS(REDLINE_DECL_ENUM)
#undef REDLINE_DECL_INT
#undef REDLINE_DECL_FLOAT
#undef REDLINE_DECL_STRING
#undef REDLINE_DECL_FLAG
#undef REDLINE_DECL_ENUM

  // ---- Currency ----
  int coins();
  void setCoins(int value);  // raises coinsChanged; no log entry, no version bump
  // Both bump the save version, raise coinsChanged, log the change and return the
  // new balance. The balance may go below zero; it saturates at the int limits.
  int addCoins(int coin, CoinTransactionReason coinType);
  int removeCoins(int coin, CoinTransactionReason coinType);
  // Raises the save version ("version") by one, so the next cloud-save merge
  // treats the local data as newer; works before the profile object exists.
  static void addLocalDataVersion();
  void storeCoinTransaction(int coin, CoinTransactionReason coinType);
  std::string latestCointransactions() const;
  int tickets();
  void setTickets(int value);  // raises ticketsChanged

  // ---- Experience and level ----
  float level();
  void setLevel(float value);  // raises levelChanged when |value| > the old whole level
  int playerLevel();
  float xpPercent();
  int playerXP();
  // Levels past this are out of reach and past where the experience a level
  // needs still fits an int: a stored level is clamped into 1..this on reading.
  static constexpr int kMaxPlayerLevel = 1000;
  static int getXpForLevel(float lvl);
  static int getMaxXpForLevel(float lvl);
  void addXP(int xp);

  // ---- VIP ----
  static constexpr std::array<int, 5> vipLevelPoints{10, 50, 100, 250, 500};
  int vipPoint();
  void setVipPoint(int value);
  int playerVipLevel();
  void addVipPoint(int vp);
  float getVipProgress();
  static int getMaxVipPointForVipLevel(float viplvl);

  // ---- Per bike ----
  bool isCarPurchased(const std::string& carModel);
  void setCarPurchased(const std::string& carModel, bool isPurchased);
  void setCarFreeUntil(const std::string& carModel, int untilTimeStamp);
  int hoursLeftForFreeCar(const std::string& carModel);
  int getPurchasedCarCount();
  int getMaxSpeedUpgradeLevelForCar(const std::string& carModel) const;
  int getBrakingUpgradeLevelForCar(const std::string& carModel) const;
  int getHandlingUpgradeLevelForCar(const std::string& carModel) const;
  int getAccelerationUpgradeLevelForCar(const std::string& carModel) const;
  int getNitroUpgradeLevelForCar(const std::string& carModel) const;
  void increaseMaxSpeedUpgradeLevel(const std::string& carModel);
  void increaseBrakingSpeedUpgradeLevel(const std::string& carModel);
  void increaseStrafeSpeedUpgradeLevel(const std::string& carModel);
  void increaseAccelerationUpgradeLevel(const std::string& carModel);
  void increaseNitroUpgradeLevel(const std::string& carModel);
  int getLastSelectedColorForCar(const std::string& carModel) const;
  void setLastSelectedColorForCar(const std::string& carModel, int index);
  int getLastSelectedDecalForCar(const std::string& carModel) const;
  void setLastSelectedDecalForCar(const std::string& carModel, int index);
  int getLastSelectedTiresForCar(const std::string& carModel) const;
  void setLastSelectedTiresForCar(const std::string& carModel, int index);
  // Index 0 of every kind always counts as bought.
  bool isGarageItemPurchased(const std::string& carModel, const GarageItem& item) const;
  void setGarageItemPurchased(const std::string& carModel, const GarageItem& item);
  // The same by item kind ("color", "tire", "decal") and index.
  bool isGarageItemPurchased(const std::string& carModel, const std::string& type, int index) const;
  void setGarageItemPurchased(const std::string& carModel, const std::string& type, int index);
  std::string getPlateForCar(const std::string& carModel);
  void setPlateForCar(const std::string& carModel, const std::string& newPlate);
  std::string lastSelectedCarModel() const;
  void setLastSelectedCarModel(const std::string& model);  // raises carChanged

  // ---- Per map ----
  int getCurrentRaceIdForLevel(MapType level) const;
  void setCurrentRaceIdForLevel(MapType level, int id);
  bool getRaceBonusState(MapType level, int raceId) const;
  void setRaceBonusState(MapType level, int raceId, bool state);
  int getLoseRaceCountForRace(MapType levelType, int raceId) const;
  void addLoseRaceForRace(MapType levelType, int raceId);
  WeatherType getSelectedWeatherForLevel(MapType level) const;
  void setSelectedWeatherForLevel(MapType level, WeatherType weatherName);
  bool isWeatherUnlockedForLevel(MapType level, WeatherType weather) const;
  void unlockWeatherForLevel(MapType level, WeatherType weather);
  int getHighScore(MapType level, WeatherType weatherName, LaneType laneType) const;
  void setHighScore(MapType level, WeatherType weatherName, LaneType laneType, int score);
  float getCustomRaceMaxDistance(MapType map) const;
  void setCustomRaceMaxDistance(MapType map, float distance);
  float getPoliceRaceMaxDistance(MapType map) const;
  void setPoliceRaceMaxDistance(MapType map, float distance);
  int getPoliceRaceMaxEliminated(MapType map) const;
  void setPoliceRaceMaxEliminated(MapType map, int count);

  // ---- Records (writing keeps the larger value) ----
  int highscore() const;
  void setHighscore(int value);
  int highscoreForSpeed() const;
  void setHighscoreForSpeed(int value);
  float highscoreForMaxDistance() const;
  void setHighscoreForMaxDistance(float value);

  // ---- Missions ----
  bool getIsMissionRewardCollected(int missionId) const;
  void setIsMissionRewardCollected(int missionId, bool collected);

  // ---- Online races ----
  // The win counter a map keeps for the online win track and the race's end:
  // Village 1, Desert 2, Winter 3, City 4; 0 for a map without one.
  static int onlineWinCounterOfMap(MapType map);
  int onlineWinCount(MapType map) const;  // 0 for a map without a counter
  // A won online race: `wins` and the map's counter (when it has one) up by 1.
  void countOnlineWin(MapType map);
  // The map's counter alone (when it has one) up by 1: a won custom race against rivals.
  void countOnlineMapWin(MapType map);
  bool isMultiPlayerRewardCollected(const std::string& reward) const;
  void SetMultiPlayerRewardCollected(const std::string& reward, bool isCollected);
  // Start of the next three-day period, as stored date text ("yyyy-MM-dd").
  std::string GetMultiplayerStartDay() const;
  engine::DateTime multiplayerResetDate() const;
  void setMultiplayerResetDate(const engine::DateTime& value);
  engine::DateTime multiplayerLastParticipateDate();
  void setMultiplayerLastParticipateDate(const engine::DateTime& value);

  // ---- Custom race (the plain ones are in the table) ----
  bool customizableModeLocked();  // the stored flag, and VIP level below 5
  void setCustomizableModeLocked(bool locked);

  // ---- Identity ----
  std::string playerName() const;
  void setPlayerName(const std::string& value);  // raises playerNameChanged
  std::string playerAvatar() const;
  void setPlayerAvatar(const std::string& value);  // raises playerAvatarChanged
  // 32 lower-case hex digits of 128 random bits, generated and stored once.
  static std::string deviceUniqueIdentifier();
  std::string pushToken();
  void setPushToken(const std::string& value);
  int pushID1();
  void setPushID1(int value);
  int pushID2();
  void setPushID2(int value);
  int pushID3();
  void setPushID3(int value);
  int pushID4();
  void setPushID4(int value);
  int pushID5();
  void setPushID5(int value);

  // ---- Counters and time stamps ----
  int installTimeStamp();  // the first read stamps the current UTC time
  void setInstallTimeStamp(int value);
  static int launchCount();
  static void setLaunchCount(int value);
  static int playCount();
  static void setPlayCount(int value);
  static int currentTimestamp();  // local clock seconds, see GameUtilities

  // ---- Options ----
  bool speedUnitKMH();
  void setSpeedUnitKMH(bool value);
  float sfxVolume();
  void setSfxVolume(float value);
  float musicVolume();
  void setMusicVolume(float value);
  float sensitivity();
  void setSensitivity(float value);
  ControlMode controlMode() const;
  void setControlMode(ControlMode value);
  AccelerationMode accelerationMode() const;
  void setAccelerationMode(AccelerationMode value);
  CameraMode cameraMode();
  void setCameraMode(CameraMode value);
  int qualityLevel();
  void setQualityLevel(int value);
  bool trafficDirRight();
  void setTrafficDirRight(bool value);
  static bool shouldDisplayScenarioVideo();
  static void setShouldDisplayScenarioVideo(bool value);

  // ---- Bonus and case dates (unset reads store today / now first) ----
  engine::DateTime nextBonusDate();
  void setNextBonusDate(const engine::DateTime& value);
  engine::DateTime nextLoginBonusDate();
  void setNextLoginBonusDate(const engine::DateTime& value);
  engine::DateTime nextFreePremiumCaseDate();
  void setNextFreePremiumCaseDate(const engine::DateTime& value);
  engine::DateTime nextFremiumCaseWithAdDate();
  void setNextFremiumCaseWithAdDate(const engine::DateTime& value);

  // ---- Offers, promotions, prices ----
  bool isOfferAppCompleted(const std::string& package) const;
  void setOfferAppCompleted(const std::string& package);
  bool isOfferAppStarted(const std::string& package) const;
  void setOfferAppStarted(const std::string& package, bool started);
  bool isPromotionPromoted(int id) const;
  void setPromotionPromoted(int id, bool promoted);
  std::optional<std::string> getPriceOf(const std::string& sku) const;
  void setPriceOf(const std::string& sku, const std::string& price);
  void addPurchasedSKU(const std::string& sku);

  // ---- Adverts ----
  bool adFree();  // true at any VIP level above 0
  void setAdFree(bool value);
  int lastInterstitialDisplayTime();
  void setLastInterstitialDisplayTime(int value);
  void recordInterstitialDisplay();
  bool shouldDisplayInterstitials();
  bool shouldDisplayInterstitialsForMulti();
  bool isNotFirstEnterGame = false;  // in memory only

  // ---- Reset and restore ----
  void clearAll();
  void LoadGame(const CloudSaveSnapshot& snapshotData);

  // Back to the not-loaded state of every cache (after the store was erased).
  void resetCaches();
  // The statics back to their process-start values (ProcessState).
  static void resetStatics();

 private:
  static inline PlayerProfile* _instance = nullptr;
  static inline int _launchCount = -1;
  static inline int _playCount = -1;

  int _version = 0;
  int _rateus = 0;
  int _coins = -1;
  int _tickets = -1;
  float _level = -1;
  int _vipPoint = -1;
  int _installTimeStamp = -1;
  int _lastInterstitialDisplayTime = -1;
  std::optional<std::string> _pushToken;
  std::array<int, 5> _pushID{-1, -1, -1, -1, -1};
  int _qualityLevel = -1;
  CameraMode _cameraMode = CameraMode::NONE;
  bool _trafficDirFirstRead = false, _trafficDirRight = true;
  bool _speedUnitFirstRead = false, _speedUnitKMH = true;
  float _sfxVolume = -1, _sensitivity = -1, _musicVolume = -1;

  int pushID(int i);
  void setPushID(int i, int value);
  engine::DateTime readDate(const std::string& key, bool withTime);
};

}  // namespace game
