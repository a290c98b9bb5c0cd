/*
 * Holds the settings the server can tune, keeps them cached and syncs them together with the
 * player's id and pass. Defaults, cache and replies all pass through SetValuesWithObject, which
 * normalises the JSON before assigning. SyncWithWeb starts a routine on the profile that waits for
 * its turn, posts the form and hands the reply to DealSyncReply, which writes the cache and
 * updates the present root. The busy flag, the events and the timeouts are shared by the whole
 * process. Init lays the cache over the values already loaded and then sets isReady, from which
 * point changes are compared and announced.
 */
#include "core/synced_settings.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "core/catalog_loader.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/sync_response.h"
#include "core/sync_server.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/i18n/localization.h"
#include "engine/net/http_client.h"
#include "engine/store/key_value_store.h"

namespace game {
namespace {

// One flag for the process, not one a settings object: every scene's root has
// its own object, and syncs asked for from any of them must never overlap.
bool isSyncing = false;

// Held by a running sync; cleared however the sync ends, also when its routine is
// stopped with the object it runs on, so later syncs never wait for it forever.
struct SyncInFlight {
  // Does not check whether the flag is already set; WaitAndSync has to wait for it to clear first.
  SyncInFlight() { isSyncing = true; }
  ~SyncInFlight() { isSyncing = false; }
  // A copy's destructor would clear the flag while the first holder is still syncing.
  SyncInFlight(const SyncInFlight&) = delete;
  SyncInFlight& operator=(const SyncInFlight&) = delete;
};

// A process state reset drops the subscribers along with the busy flag and puts the timeouts back
// to 10 and 30 seconds.
const bool registered = engine::ProcessState::add("SyncedSettings", [] {
  isSyncing = false;
  SyncedSettings::exitAppsChanged.clear();
  SyncedSettings::offersChanged.clear();
  SyncedSettings::videoSettingsChanged.clear();
  SyncedSettings::userIDChanged.clear();
  SyncedSettings::settingsReady.clear();
  SyncedSettings::connectTimeout = std::chrono::milliseconds{10000};
  SyncedSettings::transferTimeout = std::chrono::milliseconds{30000};
});

// Replies are a few kilobytes; anything near this is not our server.
constexpr size_t kMaxReplyBytes = 1u << 20;


// Null means no list was sent (missing, null or of another type); an empty array means a list was
// sent without a usable entry. SetValuesWithObject keeps its old list for the first and empties it
// for the second. Entries pass through T and back, so they come out in the form T itself writes.
template <typename T>
Json normalizedList(const Json& data, const char* key) {
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return nullptr;
  if (!it->is_array()) {
    engine::log::warn("Settings: {} is not a list; ignored", key);
    return nullptr;
  }
  Json out = Json::array();
  for (size_t i = 0; i < it->size(); ++i) {
    std::string where = std::string(key) + "[" + std::to_string(i) + "]";
    if (auto item = T::fromJson((*it)[i], where)) out.push_back(item->toJson());
    else engine::log::warn("Settings: {} is not a record; skipped", where);
  }
  return out;
}

// Reads lists that normalizedList has already put in order, which is why no context is given for
// messages.
template <typename T>
std::vector<T> listFrom(const Json& normalizedArray) {
  std::vector<T> out;
  if (!normalizedArray.is_array()) return out;
  for (const auto& item : normalizedArray)
    if (auto v = T::fromJson(item, "")) out.push_back(std::move(*v));
  return out;
}

// Gives the same form as normalizedList, so that the dumps of both can be compared.
template <typename T>
Json listJson(const std::vector<T>& items) {
  Json out = Json::array();
  for (const auto& item : items) out.push_back(item.toJson());
  return out;
}

// Null marks a text that was not sent, which SetValuesWithObject takes as a sign to keep the
// present one.
Json textOrNull(const JsonReader& r, const char* key) {
  auto v = r.getOptionalString(key);
  return v ? Json(*v) : Json(nullptr);
}

}  // namespace

std::string_view syncTypeName(SyncType type) {
  switch (type) {
    case SyncType::ALL: return "ALL";
    case SyncType::USER: return "USER";
    case SyncType::SETTINGS: return "SETTINGS";
  }
  // Reached only by a value outside the enum.
  return "ALL";
}

// The keys and value forms have to match those of normalized, because SetValuesWithObject compares
// dumps of the two. A new setting therefore needs a line here, in normalized and in
// SetValuesWithObject.
Json SyncedSettings::toJson() const {
  Json j;
  j["exitApps"] = listJson(exitApps);
  j["gameTypes"] = listJson(gameTypes);
  j["promotions"] = listJson(promotions);
  j["starterPack"] = starterPack ? starterPack->toJson() : Json(nullptr);
  j["freeOffers"] = listJson(freeOffers);
  j["ABinterstitialsMinInterval"] = ABinterstitialsMinInterval;
  j["interstitialsMinInterval"] = interstitialsMinInterval;
  j["interstitialsMinIntervalMulti"] = interstitialsMinIntervalMulti;
  j["interstitialsMinPlay"] = interstitialsMinPlay;
  j["videosEnabled"] = videosEnabled;
  j["multiplayerEnabled"] = multiplayerEnabled;
  j["mailInviteEnabled"] = mailInviteEnabled;
  j["newVersion"] = newVersion;
  j["admobCPC"] = admobCPC;
  j["rematchMaxDiff"] = rematchMaxDiff;
  j["rematchPercent"] = rematchPercent;
  j["emailBatchInterval"] = emailBatchInterval;
  j["isWatchAndEarnEnable"] = isWatchAndEarnEnable;
  j["isWatchAndContinueEnable"] = isWatchAndContinueEnable;
  j["isWatchAndMultiplyEnable"] = isWatchAndMultiplyEnable;
  j["watchAndEarnReward"] = watchAndEarnReward;
  j["countryCode"] = countryCode;
  j["countryName"] = countryName;
  j["versionCode"] = versionCode;
  return j;
}

// Brings any JSON to one fixed set of keys. A missing number or switch gets its default, not the
// value currently held; a missing list, record or text becomes null. Null stays null on a second
// pass, so DealSyncReply can hand its normalised copy to SetValuesWithObject, which normalises
// again.
Json SyncedSettings::normalized(const Json& data) {
  // Static because d may refer to it for the rest of the function.
  static const Json empty = Json::object();
  const Json& d = data.is_object() ? data : empty;
  // An untouched object supplies the fallbacks, so defaults are kept in one place, the class
  // itself.
  const SyncedSettings fresh;
  JsonReader r(d, "settings");
  Json j;
  j["exitApps"] = normalizedList<PromoAppEntry>(d, "exitApps");
  j["gameTypes"] = normalizedList<OnlineRoomType>(d, "gameTypes");
  j["promotions"] = normalizedList<PromotionOffer>(d, "promotions");
  j["starterPack"] = nullptr;
  // Whether the pack is missing, null or unreadable, the result is the same null; only the
  // unreadable one is logged.
  if (auto it = d.find("starterPack"); it != d.end() && !it->is_null()) {
    if (auto pack = StarterPackOffer::fromJson(*it, "starterPack")) j["starterPack"] = pack->toJson();
    else engine::log::warn("Settings: starterPack is not a record; ignored");
  }
  j["freeOffers"] = normalizedList<FreeOffer>(d, "freeOffers");
  j["ABinterstitialsMinInterval"] = r.getInt("ABinterstitialsMinInterval", fresh.ABinterstitialsMinInterval);
  j["interstitialsMinInterval"] = r.getInt("interstitialsMinInterval", fresh.interstitialsMinInterval);
  j["interstitialsMinIntervalMulti"] = r.getInt("interstitialsMinIntervalMulti", fresh.interstitialsMinIntervalMulti);
  j["interstitialsMinPlay"] = r.getInt("interstitialsMinPlay", fresh.interstitialsMinPlay);
  j["videosEnabled"] = r.getBool("videosEnabled", fresh.videosEnabled);
  j["multiplayerEnabled"] = r.getBool("multiplayerEnabled", fresh.multiplayerEnabled);
  j["mailInviteEnabled"] = r.getBool("mailInviteEnabled", fresh.mailInviteEnabled);
  j["newVersion"] = r.getBool("newVersion", fresh.newVersion);
  j["admobCPC"] = r.getFloat("admobCPC", fresh.admobCPC);
  j["rematchMaxDiff"] = r.getFloat("rematchMaxDiff", fresh.rematchMaxDiff);
  j["rematchPercent"] = r.getFloat("rematchPercent", fresh.rematchPercent);
  j["emailBatchInterval"] = r.getInt("emailBatchInterval", fresh.emailBatchInterval);
  j["isWatchAndEarnEnable"] = r.getBool("isWatchAndEarnEnable", fresh.isWatchAndEarnEnable);
  j["isWatchAndContinueEnable"] = r.getBool("isWatchAndContinueEnable", fresh.isWatchAndContinueEnable);
  j["isWatchAndMultiplyEnable"] = r.getBool("isWatchAndMultiplyEnable", fresh.isWatchAndMultiplyEnable);
  j["watchAndEarnReward"] = r.getInt("watchAndEarnReward", fresh.watchAndEarnReward);
  j["countryCode"] = textOrNull(r, "countryCode");
  j["countryName"] = textOrNull(r, "countryName");
  j["versionCode"] = r.getInt("versionCode", fresh.versionCode);
  return j;
}

// Normalises, compares with the present values, assigns, and raises the events last.
void SyncedSettings::SetValuesWithObject(const Json& data) {
  const Json n = normalized(data);
  bool exitAppsDiffer = false, offersDiffer = false, videosDiffer = false;
  // The comparison has to come before the assignments, since toJson reads the members. Until
  // isReady is set nothing is compared, so loading values at startup raises no event.
  if (isReady) {
    const Json current = toJson();
    exitAppsDiffer = current["exitApps"].dump() != n["exitApps"].dump();
    offersDiffer = current["freeOffers"].dump() != n["freeOffers"].dump();
    videosDiffer = current["videosEnabled"].dump() != n["videosEnabled"].dump();
  }

  // Lists, the record and texts only when sent; numbers and switches always.
  if (!n["exitApps"].is_null()) exitApps = listFrom<PromoAppEntry>(n["exitApps"]);
  // Replacing this list invalidates the room pointers handed out by roomsOfMap and roomOfMap.
  if (!n["gameTypes"].is_null()) gameTypes = listFrom<OnlineRoomType>(n["gameTypes"]);
  if (!n["promotions"].is_null()) promotions = listFrom<PromotionOffer>(n["promotions"]);
  if (!n["starterPack"].is_null()) starterPack = StarterPackOffer::fromJson(n["starterPack"], "starterPack");
  if (!n["freeOffers"].is_null()) freeOffers = listFrom<FreeOffer>(n["freeOffers"]);
  // From here on get needs no null check: normalized has filled each number and switch, if need be
  // with its default.
  ABinterstitialsMinInterval = n["ABinterstitialsMinInterval"].get<int>();
  interstitialsMinInterval = n["interstitialsMinInterval"].get<int>();
  interstitialsMinIntervalMulti = n["interstitialsMinIntervalMulti"].get<int>();
  interstitialsMinPlay = n["interstitialsMinPlay"].get<int>();
  videosEnabled = n["videosEnabled"].get<bool>();
  multiplayerEnabled = n["multiplayerEnabled"].get<bool>();
  mailInviteEnabled = n["mailInviteEnabled"].get<bool>();
  newVersion = n["newVersion"].get<bool>();
  admobCPC = n["admobCPC"].get<float>();
  rematchMaxDiff = n["rematchMaxDiff"].get<float>();
  rematchPercent = n["rematchPercent"].get<float>();
  emailBatchInterval = n["emailBatchInterval"].get<int>();
  isWatchAndEarnEnable = n["isWatchAndEarnEnable"].get<bool>();
  isWatchAndContinueEnable = n["isWatchAndContinueEnable"].get<bool>();
  isWatchAndMultiplyEnable = n["isWatchAndMultiplyEnable"].get<bool>();
  watchAndEarnReward = n["watchAndEarnReward"].get<int>();
  if (!n["countryCode"].is_null()) countryCode = n["countryCode"].get<std::string>();
  if (!n["countryName"].is_null()) countryName = n["countryName"].get<std::string>();
  versionCode = n["versionCode"].get<int>();

  // Raised after the last assignment, so a listener that reads the settings finds the new values
  // throughout.
  if (offersDiffer && offersChanged.hasSubscribers()) offersChanged.raise();
  if (exitAppsDiffer && exitAppsChanged.hasSubscribers()) exitAppsChanged.raise();
  if (videosDiffer && videoSettingsChanged.hasSubscribers()) videoSettingsChanged.raise();
}

// The pointers lead into gameTypes: they are good only while this object lives and its list is not
// replaced or resized.
std::vector<const OnlineRoomType*> SyncedSettings::roomsOfMap(MapType map) const {
  auto of = [this](MapType m) {
    std::vector<const OnlineRoomType*> rooms;
    for (const auto& room : gameTypes)
      if (room.Level == m) rooms.push_back(&room);
    return rooms;
  };
  auto rooms = of(map);
  // A map without rooms borrows those of Desert; the result is empty only when Desert has none
  // either.
  if (rooms.empty() && map != MapType::Desert) rooms = of(MapType::Desert);
  return rooms;
}

// The position counts within the map's own rooms, not within gameTypes. With rooms for Desert,
// City, Desert, position 1 of Desert is the third entry; a map without rooms gets that same entry
// through the Desert fallback.
const OnlineRoomType* SyncedSettings::roomOfMap(MapType map, int position) const {
  const auto rooms = roomsOfMap(map);
  if (position < 0 || position >= static_cast<int>(rooms.size())) return nullptr;
  return rooms[static_cast<size_t>(position)];
}

// Reads the defaults from the asset folder. If that fails, the object comes back with the values
// its class gives it. Setting isReady is left to Init.
SyncedSettings SyncedSettings::sceneDefaults() {
  SyncedSettings s;
  const std::string path = CatalogLoader::assetRoot() + "/synced_settings_default.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so bad or empty text gives a discarded value, which
  // the next test catches together with a file that did not open.
  Json data = Json::parse(text.str(), nullptr, false);
  if (!in || data.is_discarded() || !data.is_object()) {
    engine::log::error("Default synced settings missing or unreadable: {}", path);
    return s;
  }
  s.SetValuesWithObject(data);
  return s;
}

// Call it once the defaults are in place: their versionCode decides whether the cache still
// counts, and lists the cache holds as null keep their default. An unreadable cache is logged and
// the defaults stay.
void SyncedSettings::Init() {
  try {
    const std::string text = engine::Prefs::getString(kCacheKey, "");
    if (!text.empty()) {
      // The depth is measured before parsing. Text nested too deep becomes null, which the next
      // test turns away as not being an object.
      Json data = jsonNestingDepth(text) > SyncResponse::kMaxDepth ? Json(nullptr) : Json::parse(text, nullptr, false);
      if (data.is_discarded() || !data.is_object()) {
        engine::log::error("Settings deserilization error");
      } else if (JsonReader(data, "settings").getInt("versionCode", 0) < versionCode) {
        // With versionCode 5 loaded, a cache of version 4 is deleted while one of version 5 or 6
        // is applied. A cache without the key counts as 0.
        engine::Prefs::deleteKey(kCacheKey);
      } else {
        SetValuesWithObject(data);
      }
    }
  } catch (const std::exception&) {
    engine::log::error("Settings deserilization error");
  }
  // Set after the cache is applied, so the first load announces no changes, and set even when the
  // cache could not be read.
  isReady = true;
}

// True while a request is under way; a sync still waiting for its turn does not count.
bool SyncedSettings::syncing() { return isSyncing; }

// Returns at once. The routine runs on the profile, so without one there is nothing to carry it.
void SyncedSettings::SyncWithWeb(SyncType syncType) {
  PlayerProfile* profile = PlayerProfile::instance();
  if (!profile) {
    engine::log::warn("Settings sync skipped: no player profile");
    return;
  }
  profile->startRoutine(WaitAndSync(syncType));
}

engine::Routine SyncedSettings::WaitAndSync(SyncType syncType) {
  while (isSyncing) co_await engine::WaitSeconds{0.5};
  // Looked up after the wait, because the profile may have changed or gone in the meantime.
  PlayerProfile* profile = PlayerProfile::instance();
  if (!profile) co_return;
  // Started, not awaited: it marks itself busy before any waiting sync looks again.
  profile->startRoutine(SyncWithWebEnumerator(syncType));
}

// Called when the request goes out, not when the sync was asked for, so it carries the values of
// that moment. Without a profile the form is empty.
SyncedSettings::FormFields SyncedSettings::FormData(SyncType syncType) {
  FormFields f;
  PlayerProfile* p = PlayerProfile::instance();
  if (!p) return f;
  auto add = [&f](const char* key, std::string value) { f.emplace_back(key, std::move(value)); };
  auto num = [](long long v) { return std::to_string(v); };
  std::string name = p->playerName();
  // Only fills this form: the profile keeps its empty name, and the next form draws a new number.
  if (name.empty()) name = "Rider " + num(engine::Random::range(1000, 100000));

  add("user_id", num(p->user_id()));
  add("pass", p->pass());
  add("uuid", PlayerProfile::deviceUniqueIdentifier());
  add("os", "android");
  add("sync_type", std::string(syncTypeName(syncType)));
  add("name", name);
  add("level", num(p->playerLevel()));
  add("viplevel", num(p->playerVipLevel()));
  add("wins", num(p->wins()));
  add("token", p->pushToken());
  add("launchcount", num(PlayerProfile::launchCount()));
  add("coins", num(p->coins()));
  add("purchased_skus", p->purchasedSKUS());
  add("offer_app_completed", p->offerAppCompleted());
  add("tickets", num(p->tickets()));
  // The key is repeated for each purchased bike, so the form has to be a list of pairs and not a
  // map. Without a root the field is left out.
  if (GameRoot* root = GameRoot::instance())
    for (const BikeModel& bike : root->cars)
      if (bike.isPurchased()) add("cars[]", bike.model);
  add("minigame_spin_count", num(p->miniGameSpinCount()));
  add("ad_impressions", num(p->adImpressions()));
  add("ad_clicks", num(p->adClicks()));
  add("referrer", p->referrer());
  add("language", engine::Localization::language());
  add("version", num(kProtocolVersion));
  add("quality", num(p->qualityLevel()));
  add("coin_transactions", p->latestCointransactions());
  return f;
}

engine::Routine SyncedSettings::SyncWithWebEnumerator(SyncType syncType) {
  auto url = SyncServer::syncUrl();
  PlayerProfile* owner = PlayerProfile::instance();
  if (!url || !owner) co_return;
  // Taken after the checks, so a sync without a server address or profile never marks the process
  // as busy.
  const SyncInFlight busy;

  engine::HttpOptions options;
  options.connectTimeout = connectTimeout;
  options.totalTimeout = transferTimeout;
  options.maxBytes = kMaxReplyBytes;
  // Shared with the callback, which may still run after this routine was stopped and its frame is
  // gone.
  auto result = std::make_shared<std::optional<engine::HttpResult>>();
  auto request = engine::HttpClient::postForm(
      *url, FormData(syncType), options, [result](const engine::HttpResult& r) { *result = r; }, owner->lifetime());
  // Ends on the reply, or when the client dropped the request (a process reset).
  // The predicate reads the frame's locals by reference: they live as long as the routine.
  co_await engine::WaitUntil{[&result, &request] {
    return result->has_value() || !engine::HttpClient::isPending(request);
  }};

  // An empty result means the request was dropped, so it has no error text to read. Either way the
  // present settings and the cache stay as they are, and no retry is made here.
  if (!result->has_value() || !(*result)->ok) {
    engine::log::warn("Settings sync failed: {}", result->has_value() ? (*result)->error : "request dropped");
    co_return;
  }
  // Runs while the busy flag is still held, so a waiting sync builds its form with the id and pass
  // stored from this reply.
  DealSyncReply((*result)->body, syncType);
}

// The sync type decides what a reply may change: SETTINGS only the settings, USER only the id and
// pass, ALL both.
void SyncedSettings::DealSyncReply(const std::string& body, SyncType syncType) {
  // The two SyncResponse calls below test the depth as well; testing here gives this case its own
  // error message.
  if (SyncResponse::tooDeep(body)) {
    engine::log::error("Settings sync reply refused: it nests deeper than {} levels ({} bytes)", SyncResponse::kMaxDepth,
                       body.size());
    return;
  }
  const PlayerProfile* asking = PlayerProfile::instance();
  // Copied before the reply is applied, because setPass may replace it and the handler at the end
  // still needs the old value to mask it.
  const std::string storedPass = asking ? asking->pass() : "";
  engine::log::info("Settings sync reply: {}", SyncResponse::redactedForLog(body, storedPass));
  try {
    auto reply = SyncResponse::parse(body);
    PlayerProfile* profile = PlayerProfile::instance();
    if (!reply) {
      engine::log::error("gecersiz settings datasi");
    } else if (profile) {
      bool settingsOnly = false;
      if (syncType != SyncType::USER) {
        if (reply->settings) {
          Json settings = normalized(*reply->settings);
          // The cache is replaced, not merged. Lists this reply left out are stored as null, so a
          // later Init keeps the defaults for them, not the lists of an earlier reply.
          engine::Prefs::setString(kCacheKey, settings.dump());
          // The root that asked may have gone with its scene; the cache reaches later ones.
          if (GameRoot* root = GameRoot::instance()) root->syncedData.SetValuesWithObject(settings);
        }
        settingsOnly = syncType == SyncType::SETTINGS;
      }
      if (!settingsOnly) {
        // An id of 0, the fallback when the reply has none, leaves the stored id alone. An id
        // equal to the stored one raises no event.
        if (reply->userID > 0) {
          if (!profile->contactsSynced()) profile->setContactsSynced(true);
          if (profile->user_id() != reply->userID) {
            // Stored before the event is raised, so listeners read the new id.
            profile->setUser_id(reply->userID);
            if (userIDChanged.hasSubscribers()) userIDChanged.raise();
          }
        }
        // An empty pass never wipes the one the server issued before.
        if (reply->pass && !reply->pass->empty()) profile->setPass(*reply->pass);
      }
    }
  } catch (const std::exception& e) {
    // Nothing is rolled back: a cache already written or values already set stay.
    engine::log::error("{}", SyncResponse::redactedForLog(body, storedPass));
    engine::log::error("{}", e.what());
  }
}

}  // namespace game
