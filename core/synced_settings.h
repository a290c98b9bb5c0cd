// The values the game's settings server may change without an update, cached
// under "settings", and the client that syncs them. The application root holds
// one (`GameRoot.syncedData`). Syncs run as routines on the player profile, which
// lives for the whole run: a root goes with its scene, and a sync asked for at
// launch would go with the boot scene. A reply's settings go to the cache and to
// the root current when it arrives.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/free_offer.h"
#include "core/json_reader.h"
#include "core/online_room_type.h"
#include "core/promo_app_entry.h"
#include "core/promotion_offer.h"
#include "core/starter_pack_offer.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace game {

enum class SyncType { ALL = 0, USER = 1, SETTINGS = 2 };
std::string_view syncTypeName(SyncType type);

class SyncedSettings {
 public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  using exitAppsChangedHandler = std::function<void()>;
  using offersChangedHandler = std::function<void()>;
  using videoSettingsChangedHandler = std::function<void()>;
  using userIDChangedHandler = std::function<void()>;
  using settingsReadyHandler = std::function<void()>;

  static constexpr const char* kCacheKey = "settings";
  // Version sent as the request's "version" field.
  static constexpr int kProtocolVersion = 46;

  // Public fields in declaration order, which is also the order of the JSON keys.
  std::vector<PromoAppEntry> exitApps;
  std::vector<OnlineRoomType> gameTypes;
  std::vector<PromotionOffer> promotions;
  std::optional<StarterPackOffer> starterPack;
  std::vector<FreeOffer> freeOffers;
  int ABinterstitialsMinInterval = 30;
  int interstitialsMinInterval = 0;
  int interstitialsMinIntervalMulti = 0;  // seconds
  int interstitialsMinPlay = 0;           // races
  bool videosEnabled = false;
  bool multiplayerEnabled = false;
  bool mailInviteEnabled = false;
  bool newVersion = false;
  float admobCPC = 0.0f;
  float rematchMaxDiff = 0.0f;
  float rematchPercent = 0.0f;
  int emailBatchInterval = 0;
  bool isWatchAndEarnEnable = true;
  bool isWatchAndContinueEnable = true;
  bool isWatchAndMultiplyEnable = true;
  int watchAndEarnReward = 2000;  // coins
  std::string countryCode;
  std::string countryName;
  int versionCode = 0;

  static inline engine::Event<> exitAppsChanged;
  static inline engine::Event<> offersChanged;
  static inline engine::Event<> videoSettingsChanged;
  static inline engine::Event<> userIDChanged;
  // Nothing raises it: the server's settings arrive through exitAppsChanged and friends.
  static inline engine::Event<> settingsReady;

  // The scene's starting values: assets/synced_settings_default.json applied to
  // a fresh object (its "versionCode" is the scene's version).
  static SyncedSettings sceneDefaults();

  // Loads the cached settings; a cache older than this object's versionCode is deleted.
  void Init();
  // Applies new settings given in their cache form. Lists, records and texts
  // missing (or null) keep their current values; numbers and switches missing
  // fall back to a fresh object's defaults. Change events only once ready.
  void SetValuesWithObject(const Json& data);
  void SetValuesWithObject(const SyncedSettings& data) { SetValuesWithObject(data.toJson()); }

  // The cache form: the 24 keys in declaration order.
  Json toJson() const;
  // `data` as the JSON writer would write it back once read: the 24 keys in
  // order, bad values dropped, absent lists, records and texts as null.
  static Json normalized(const Json& data);

  // The online rooms of a map: the entries of `gameTypes` whose `Level` is the
  // map, in list order. The list holds four a map for City, Village, Winter and
  // Desert (entries 4 x map + k, as the map screen's room points read it); found
  // by `Level`, a list in another layout (an older server's one room a map) still
  // answers right. A map without rooms of its own uses the Desert's.
  std::vector<const OnlineRoomType*> roomsOfMap(MapType map) const;
  // Room `position` (from 0) of the map, or null when it has none there.
  const OnlineRoomType* roomOfMap(MapType map, int position = 0) const;

  // Sync with the settings server (the platform callbacks ask for USER).
  void SyncWithWeb(SyncType syncType);
  static engine::Routine WaitAndSync(SyncType syncType);
  static engine::Routine SyncWithWebEnumerator(SyncType syncType);
  // A reply's body as a sync hands it over: the settings to the cache and the
  // current root, the user id and pass to the profile; anything unfit is
  // refused with a log line.
  static void DealSyncReply(const std::string& body, SyncType syncType);
  // The request form: 24 fields in the server's order, "cars[]" repeated.
  static FormFields FormData(SyncType syncType);

  bool ready() const { return isReady; }
  // A sync is in flight in this process (whichever root asked for it).
  static bool syncing();

  // Limits of one sync transfer; tests shorten them.
  static inline std::chrono::milliseconds connectTimeout{10000};
  static inline std::chrono::milliseconds transferTimeout{30000};

 private:
  bool isReady = false;
};

}  // namespace game
