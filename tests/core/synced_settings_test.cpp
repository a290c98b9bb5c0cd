/*
 * Runs settings syncs against a local HTTP server and checks what is posted, what a reply changes,
 * and what reaches the log. A sync posts the profile's and root's data; its reply may update the
 * user in the profile, the settings in memory and the cached copy under the "settings" key,
 * depending on the sync type. Replies are handled while the engine steps, so the tests pump frames
 * until syncing() turns false. Later tests call SyncedSettings directly, for cache loading, change
 * events, room lookup and bad values, and the last one checks the redaction of passes.
 */
#include "core/synced_settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <set>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/sync_response.h"
#include "engine/app/launch_options.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_http_server.h"

namespace game {
namespace {

using testing_support::LoopbackHttpServer;

// The 24 keys of the cached settings in the order they are written. The order is not alphabetical,
// so comparing it with keysOf also checks that the JSON object keeps insertion order.
const std::vector<std::string> kFieldOrder = {
    "exitApps", "gameTypes", "promotions", "starterPack", "freeOffers", "ABinterstitialsMinInterval",
    "interstitialsMinInterval", "interstitialsMinIntervalMulti", "interstitialsMinPlay", "videosEnabled",
    "multiplayerEnabled", "mailInviteEnabled", "newVersion", "admobCPC", "rematchMaxDiff", "rematchPercent",
    "emailBatchInterval", "isWatchAndEarnEnable", "isWatchAndContinueEnable", "isWatchAndMultiplyEnable",
    "watchAndEarnReward", "countryCode", "countryName", "versionCode"};

std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

// The settings a server might send: one exit app, a changed reward, no promotions.
const char* kServerSettings =
    R"({"exitApps":[{"image":"https://img.example/a.png","icon":"","cpi":0.5,"name":"Other","url":"https://store.example/o"}],
        "watchAndEarnReward":3500,"multiplayerEnabled":true,"versionCode":4})";

// Provides an awake profile and root. Tests point the sync at a server with useServer before they
// start one.
class SyncTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    // Created inactive so that the cars and the version are in place before the root wakes.
    auto* object = engine::GameObject::create("GameRoot", nullptr, false);
    root = object->addComponent<GameRoot>();
    root->cars.resize(3);
    root->cars[0].model = "free_bike";
    root->cars[1].model = "paid_bike";
    root->cars[1].price = 1000;
    root->cars[2].model = "other_free";
    // The scene's version. Cached settings with version 4, as several tests store them, are not
    // older than this and so survive loading.
    root->syncedData.versionCode = 4;
    object->setActive(true);
    step();
  }

  // The address is looked up when a sync starts, so a test can call this again for a new server
  // and its next sync goes there.
  void useServer(const LoopbackHttpServer& server) { engine::LaunchOptions::set("sync-server", server.url()); }
  bool pump(const std::function<bool()>& pred, double seconds = 10.0) {
    return testing_support::pumpUntil([this] { step(); }, pred, seconds);
  }
  // One sync of `type`, run until its reply is handled.
  void syncAndWait(SyncType type) {
    root->syncedData.SyncWithWeb(type);
    // A failed ASSERT leaves just this helper, not the calling test, so the caller's later checks
    // still run after a time-out.
    ASSERT_TRUE(pump([this] { return !root->syncedData.syncing(); }));
  }
  // The body is captured by value, because the handler runs long after this function has returned.
  static LoopbackHttpServer::Handler replying(std::string body) {
    return [body](const auto&, httplib::Response& res) { res.set_content(body, "application/json"); };
  }

  PlayerProfile* profile = nullptr;
  GameRoot* root = nullptr;
};

TEST_F(SyncTest, PostsTheTwentyFourFieldsInTheServersOrder) {
  LoopbackHttpServer server(replying("{}"));
  useServer(server);
  // The paid bike is bought, while the two without a price need no purchase to be listed.
  profile->setCarPurchased("paid_bike", true);
  profile->setReferrer("abc");
  profile->setPushToken("tok-1");
  syncAndWait(SyncType::USER);

  // One sync must make exactly one request. Its fields are kept as a list of pairs, so both their
  // order and repeated names can be checked.
  auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/cmd/sync");
  std::vector<std::string> keys;
  for (auto& [k, v] : got[0].fields) keys.push_back(k);
  // There are 24 distinct names but 26 entries, since cars[] is sent once for each of the three
  // bikes.
  const std::vector<std::string> expected = {
      "user_id", "pass", "uuid", "os", "sync_type", "name", "level", "viplevel", "wins", "token", "launchcount",
      "coins", "purchased_skus", "offer_app_completed", "tickets", "cars[]", "cars[]", "cars[]",
      "minigame_spin_count", "ad_impressions", "ad_clicks", "referrer", "language", "version", "quality",
      "coin_transactions"};
  EXPECT_EQ(keys, expected);
  std::map<std::string, std::string> one;
  std::vector<std::string> cars;
  // Repeated cars[] values go into a vector, because a map would keep just the last one. Both
  // branches end in void() so that the conditional operator has the same type on each side.
  for (auto& [k, v] : got[0].fields) (k == "cars[]" ? (cars.push_back(v), void()) : (one[k] = v, void()));
  EXPECT_EQ(cars, (std::vector<std::string>{"free_bike", "paid_bike", "other_free"}));
  EXPECT_EQ(one["os"], "android");
  EXPECT_EQ(one["sync_type"], "USER");
  // A profile without a server id sends 0.
  EXPECT_EQ(one["user_id"], "0");
  EXPECT_EQ(one["pass"], "");
  EXPECT_EQ(one["referrer"], "abc");
  EXPECT_EQ(one["token"], "tok-1");
  EXPECT_EQ(one["version"], "46");
  EXPECT_EQ(one["uuid"], PlayerProfile::deviceUniqueIdentifier());
  // The default name carries a number from 1000 to 99999, captured here by the group in the
  // pattern.
  std::smatch m;
  ASSERT_TRUE(std::regex_match(one["name"], m, std::regex("Rider ([0-9]+)"))) << one["name"];
  int n = std::stoi(m[1]);
  EXPECT_GE(n, 1000);
  EXPECT_LT(n, 100000);
}

// The sync type decides which half of the same reply is used. The id and the contactsSynced mark
// need a type that covers the user and an id other than 0. The pass follows the type alone, so in
// the case with id 0 it is still stored.
TEST_F(SyncTest, AReplyIsAppliedAccordingToTheSyncType) {
  struct Case {
    const char* name;
    SyncType type;
    int userID;
    bool expectUserStored, expectSettingsApplied;
  };
  const Case cases[] = {
      {"USER stores id and pass, not the settings", SyncType::USER, 77, true, false},
      {"SETTINGS applies and caches, ignores a new id", SyncType::SETTINGS, 88, false, true},
      {"ALL does both", SyncType::ALL, 99, true, true},
      {"USER with id 0 changes nothing of the user", SyncType::USER, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store and the profile's caches are both cleared, so that an id or pass from the previous
    // case cannot satisfy this one.
    engine::Prefs::deleteAll();
    profile->resetCaches();
    root->syncedData = SyncedSettings{};
    // The version is set before Init, which compares it with the cached one.
    root->syncedData.versionCode = 4;
    root->syncedData.Init();
    Json reply = {{"settings", Json::parse(kServerSettings)}, {"userID", c.userID}, {"level", 3.5}, {"pass", "s3cret"}};
    LoopbackHttpServer server(replying(reply.dump()));
    useServer(server);
    syncAndWait(c.type);

    bool userExpected = c.expectUserStored;
    EXPECT_EQ(profile->user_id(), userExpected ? c.userID : 0);
    EXPECT_EQ(profile->contactsSynced(), userExpected);
    EXPECT_EQ(profile->pass(), c.type == SyncType::SETTINGS ? "" : "s3cret");
    // 2000 is the built-in default and 3500 the server's value, so the number shows whether the
    // settings were applied.
    EXPECT_EQ(root->syncedData.watchAndEarnReward, c.expectSettingsApplied ? 3500 : 2000);
    EXPECT_EQ(root->syncedData.exitApps.size(), c.expectSettingsApplied ? 1u : 0u);
    ASSERT_EQ(engine::Prefs::hasKey("settings"), c.expectSettingsApplied);
    if (c.expectSettingsApplied) {
      Json cached = Json::parse(engine::Prefs::getString("settings"));
      // The server sent four settings, yet the cache holds all 24 fields: the whole state is
      // written, not the reply.
      EXPECT_EQ(keysOf(cached), kFieldOrder);
      EXPECT_EQ(cached["watchAndEarnReward"], 3500);
      EXPECT_TRUE(cached["promotions"].is_null());  // not sent, so none
    }
  }
}

// The event is static, so it is subscribed to without a settings object, and the subscription is
// held in sub for the whole test. Receiving the same id 5 again raises nothing but still marks the
// contacts as synced; changing to 6 raises it once.
TEST_F(SyncTest, OnlyANewUserIdRaisesTheEvent) {
  int raised = 0;
  auto sub = SyncedSettings::userIDChanged.subscribe([&] { ++raised; });
  profile->setUser_id(5);
  {
    // The inner block ends this server before the next one is started.
    LoopbackHttpServer server(replying(R"({"userID":5})"));
    useServer(server);
    syncAndWait(SyncType::USER);
  }
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(profile->contactsSynced());
  {
    LoopbackHttpServer server(replying(R"({"userID":6})"));
    useServer(server);
    syncAndWait(SyncType::USER);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(profile->user_id(), 6);
}

TEST_F(SyncTest, SyncsNeverOverlap) {
  // Atomic, because the handler runs on the server's side while the test thread keeps stepping the
  // engine.
  std::atomic<int> inFlight{0}, maxInFlight{0};
  LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
    int now = ++inFlight;
    maxInFlight = std::max(maxInFlight.load(), now);
    // Each request is held for 150 ms, long enough for a second one to arrive and raise the count
    // if syncs overlapped.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    --inFlight;
    res.set_content(R"({"userID":1})", "application/json");
  });
  useServer(server);
  root->syncedData.SyncWithWeb(SyncType::USER);
  root->syncedData.SyncWithWeb(SyncType::USER);
  root->syncedData.SyncWithWeb(SyncType::USER);
  // Both conditions are needed: three requests show that no queued sync was dropped, and syncing()
  // being false shows that the last reply was handled.
  ASSERT_TRUE(pump([&] { return server.requestCount() == 3 && !root->syncedData.syncing(); }));
  EXPECT_EQ(maxInFlight.load(), 1);
}

TEST_F(SyncTest, AServerThatNeverAnswersIsTimedOutAndTheNextSyncRuns) {
  // Shortened to 300 ms so that the stalled request is given up quickly.
  SyncedSettings::transferTimeout = std::chrono::milliseconds(300);
  // Put in place beforehand to show that a timed-out sync leaves the cached settings as they were.
  engine::Prefs::setString("settings", R"({"versionCode":4,"watchAndEarnReward":1234})");
  std::atomic<int> calls{0};
  // The handler needs the server, which does not exist until the handler has been passed to it.
  // The pointer is filled in right after construction, before any request can be sent.
  LoopbackHttpServer* self = nullptr;
  LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
    // Only the first request stalls; the second gets a normal reply, which proves that the
    // time-out freed the way for it.
    if (++calls == 1) self->stall();
    res.set_content(R"({"userID":42,"pass":"p"})", "application/json");
  });
  self = &server;
  useServer(server);
  engine::log::Capture log;
  auto started = std::chrono::steady_clock::now();
  syncAndWait(SyncType::ALL);
  // The sync's time-out ended it, far sooner than the server's 20 s stall (loaded machines allowed for).
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(12));
  EXPECT_TRUE(log.contains("Settings sync failed"));
  EXPECT_EQ(engine::Prefs::getString("settings"), R"({"versionCode":4,"watchAndEarnReward":1234})");
  EXPECT_EQ(profile->user_id(), 0);

  syncAndWait(SyncType::USER);
  EXPECT_EQ(profile->user_id(), 42);
}

// A sync runs on the profile's object; one stopped with it must not keep the
// next sync waiting, and a root replaced meanwhile changes nothing.
TEST_F(SyncTest, ASyncStoppedWithItsObjectDoesNotHoldUpTheNext) {
  std::atomic<int> calls{0};
  LoopbackHttpServer* self = nullptr;
  LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
    if (++calls == 1) self->stall();
    res.set_content(R"({"userID":42,"pass":"p"})", "application/json");
  });
  self = &server;
  useServer(server);
  root->syncedData.SyncWithWeb(SyncType::USER);
  // Wait until the request has reached the server, so that the sync is stopped in mid-transfer and
  // not before it began.
  ASSERT_TRUE(pump([&] { return server.requestCount() == 1; }));
  EXPECT_TRUE(root->syncedData.syncing());
  // After this, root points to a destroyed component, so the checks below use the static syncing()
  // instead of going through it.
  engine::GameObject::destroy(root->gameObject());
  step();
  EXPECT_TRUE(SyncedSettings::syncing()) << "the root is not what the sync runs on";

  // The sync ends with the profile's object. The shared syncing state has to be cleared here too,
  // or later syncs would wait for one that can no longer finish.
  engine::GameObject::destroy(profile->gameObject());
  step();
  EXPECT_FALSE(SyncedSettings::syncing());
  profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  // A settings object without a root is enough to start a sync, as the profile carries it.
  SyncedSettings settings;
  settings.SyncWithWeb(SyncType::USER);
  ASSERT_TRUE(pump([&] { return profile->user_id() == 42; }));
  // The stalled request and the new one; nothing was sent twice.
  EXPECT_EQ(server.requestCount(), 2u);
}

// An array and null are valid JSON but not objects, so they are refused like broken text. The last
// body would be usable, but its status 500 makes the sync fail before its values count.
TEST_F(SyncTest, AFailedOrMalformedReplyChangesNothing) {
  struct Case { const char* body; int status; const char* logged; };
  const Case cases[] = {
      {"this is not json", 200, "gecersiz settings datasi"},
      {"[1,2,3]", 200, "gecersiz settings datasi"},
      {"null", 200, "gecersiz settings datasi"},
      {R"({"userID":9,"pass":"x"})", 500, "Settings sync failed"},
  };
  // Known old values are stored first, so that any change made by a bad reply would show.
  profile->setUser_id(3);
  profile->setPass("old");
  engine::Prefs::setString("settings", R"({"versionCode":4})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    LoopbackHttpServer server([&](const auto&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.body, "application/json");
    });
    useServer(server);
    engine::log::Capture log;
    syncAndWait(SyncType::ALL);
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(profile->user_id(), 3);
    EXPECT_EQ(profile->pass(), "old");
    EXPECT_EQ(engine::Prefs::getString("settings"), R"({"versionCode":4})");
  }
}

TEST_F(SyncTest, ThePassNeverReachesTheLog) {
  profile->setPass("REQUESTSECRET");
  // The new pass also appears as the country name, so hiding just the "pass" field would leave it
  // readable in the log.
  LoopbackHttpServer server(replying(R"({"userID":12,"pass":"REPLYSECRET","settings":{"countryName":"REPLYSECRET"}})"));
  useServer(server);
  engine::log::Capture log;
  syncAndWait(SyncType::ALL);
  EXPECT_EQ(profile->pass(), "REPLYSECRET");
  // Shows that something was logged and redacted; with an empty log the loop below would prove
  // nothing.
  EXPECT_TRUE(log.contains("***"));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find("REPLYSECRET"), std::string::npos) << line;
    EXPECT_EQ(line.find("REQUESTSECRET"), std::string::npos) << line;
  }
}

TEST_F(SyncTest, ADeeplyNestedReplyIsRefusedWithoutRecursingOnItsDepth) {
  const std::string deep = std::string(250000, '[') + std::string(250000, ']');  // 500 KB, under the size cap
  // The nesting sits once inside a known setting and once in a field the game does not use. Both
  // are refused, so the depth is checked over the whole text. Handling each level by recursion
  // could exhaust the stack at 250,000 levels.
  const std::string bodies[] = {
      R"({"userID":7,"pass":"p","settings":{"exitApps":)" + deep + R"(,"watchAndEarnReward":1}})",
      R"({"userID":7,"pass":"p","note":)" + deep + "}",
  };
  profile->setUser_id(3);
  engine::Prefs::setString("settings", R"({"versionCode":4})");
  for (const std::string& body : bodies) {
    LoopbackHttpServer server(replying(body));
    useServer(server);
    engine::log::Capture log;
    syncAndWait(SyncType::ALL);
    EXPECT_TRUE(log.contains("nests deeper"));
    // The id 7 comes before the nested part in the text, yet it is not applied either: the reply
    // is refused as a whole.
    EXPECT_EQ(profile->user_id(), 3) << "nothing of a refused reply is applied";
    EXPECT_EQ(engine::Prefs::getString("settings"), R"({"versionCode":4})");
  }
}

TEST_F(SyncTest, TheStoredPassIsRedactedAtAnyDepthAndByValueAndTheReplyLoggedCut) {
  // This pass is known from the profile alone; the reply has no top-level "pass" field to learn it
  // from.
  profile->setPass("STOREDSECRET");
  // The stored pass appears as part of a sentence, inside a longer word and as a key. Another
  // secret sits under a nested "pass" key, and the 100,000-character name makes the reply far
  // longer than a log line may be.
  Json reply = {{"userID", 12},
                {"message", "your pass is STOREDSECRET"},
                {"data", {{"inner", {{{"pass", "NESTEDSECRET"}}, "xSTOREDSECRETy"}}, {"STOREDSECRET", 1}}},
                {"settings", {{"countryName", std::string(100000, 'n')}}}};
  LoopbackHttpServer server(replying(reply.dump()));
  useServer(server);
  engine::log::Capture log;
  syncAndWait(SyncType::ALL);
  // Confirms that the reply was accepted, so the log lines checked below come from a normal sync.
  ASSERT_EQ(profile->user_id(), 12);
  bool replyLogged = false;
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find("STOREDSECRET"), std::string::npos) << line.substr(0, 300);
    EXPECT_EQ(line.find("NESTEDSECRET"), std::string::npos) << line.substr(0, 300);
    EXPECT_LT(line.size(), 8192u) << "a reply is logged cut";
    // The redacted sentence must turn up in at least one line; otherwise the checks for absence
    // could pass because the reply was not logged at all.
    replyLogged |= line.find("your pass is ***") != std::string::npos;
  }
  EXPECT_TRUE(replyLogged);
}

TEST_F(SyncTest, TheServerAddressMustBeSetAndSafe) {
  struct Case { const char* address; const char* logged; };
  // Refused are plain http to a remote host, a scheme other than http or https even on the local
  // machine, and an address that carries a user name and password.
  const Case cases[] = {
      {"", "No settings server is set"},
      {"http://sync.example.com", "Settings server address refused"},
      {"ftp://127.0.0.1", "Settings server address refused"},
      {"https://user:pw@sync.example.com", "Settings server address refused"},
  };
  LoopbackHttpServer server(replying(R"({"userID":5})"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    engine::LaunchOptions::clear();
    // For the case without an address the flag is left unset, not set to an empty value.
    if (*c.address) engine::LaunchOptions::set("sync-server", c.address);
    engine::log::Capture log;
    root->syncedData.SyncWithWeb(SyncType::USER);
    // A few frames are run so that a sync started by mistake would have a chance to show.
    step(5);
    EXPECT_FALSE(root->syncedData.syncing());
    EXPECT_EQ(log.count(c.logged), 1);
  }
  // Said once per process, not at every sync.
  engine::LaunchOptions::clear();
  engine::log::Capture again;
  root->syncedData.SyncWithWeb(SyncType::USER);
  EXPECT_EQ(again.count("No settings server is set"), 0);

  // The store key serves when no flag is given.
  engine::Prefs::setString("syncServer", server.url() + "/");
  // With the launch options cleared, the address comes from the store. It was saved with a
  // trailing slash, which must not spoil the request path. The count of 1 below also shows that no
  // earlier case reached this server.
  syncAndWait(SyncType::USER);
  EXPECT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(profile->user_id(), 5);
}

class SyncedSettingsTest : public testing_support::EngineFixture {};

// With scene version 4, a cache of version 3 is deleted and the defaults stay, while versions 4
// and 5 are loaded. A loaded cache also brings its own version, so the object then holds 5 in the
// last case.
TEST_F(SyncedSettingsTest, TheCacheIsLoadedUnlessOlderThanTheScene) {
  struct Case { int cachedVersion; bool kept; };
  for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.cachedVersion);
    Json cache = {{"versionCode", c.cachedVersion}, {"watchAndEarnReward", 700}};
    engine::Prefs::setString("settings", cache.dump());
    SyncedSettings s;
    s.versionCode = 4;
    s.Init();
    EXPECT_TRUE(s.ready());
    EXPECT_EQ(engine::Prefs::hasKey("settings"), c.kept);
    EXPECT_EQ(s.watchAndEarnReward, c.kept ? 700 : 2000);
    EXPECT_EQ(s.versionCode, c.kept ? c.cachedVersion : 4);
  }
  // Unreadable text is reported but left in the store, and Init still ends ready, with the default
  // values.
  engine::Prefs::setString("settings", "{broken");
  engine::log::Capture log;
  SyncedSettings s;
  s.Init();
  EXPECT_TRUE(log.contains("Settings deserilization error"));
  EXPECT_EQ(engine::Prefs::getString("settings"), "{broken");
  EXPECT_TRUE(s.ready());
}

// Lists and numbers are treated differently when a key is missing: promotions and rooms keep what
// they had, while a number goes back to its default. Events are raised for real differences, after
// Init.
TEST_F(SyncedSettingsTest, NewSettingsKeepWhatTheyLeaveOutAndRaiseOnlyRealChanges) {
  SyncedSettings s = SyncedSettings::sceneDefaults();
  ASSERT_GE(s.gameTypes.size(), 4u);
  ASSERT_FALSE(s.promotions.empty());
  ASSERT_TRUE(s.starterPack);
  EXPECT_GT(s.versionCode, 0);
  // Copies taken before any update, to compare with what is left afterwards.
  const auto promotions = s.promotions;
  const auto rooms = s.gameTypes;
  std::vector<std::string> raised;
  auto a = SyncedSettings::exitAppsChanged.subscribe([&] { raised.push_back("exitApps"); });
  auto b = SyncedSettings::offersChanged.subscribe([&] { raised.push_back("offers"); });
  auto c = SyncedSettings::videoSettingsChanged.subscribe([&] { raised.push_back("video"); });

  // Before Init nothing is announced.
  s.SetValuesWithObject(Json::parse(R"({"exitApps":[{"name":"x"}]})"));
  EXPECT_TRUE(raised.empty());
  s.Init();

  s.SetValuesWithObject(Json::parse(
      R"({"exitApps":[{"name":"y"}],"freeOffers":[{"offerType":3,"coins":100}],"videosEnabled":true,"multiplayerEnabled":true})"));
  // The events come in a fixed order, offers first, which differs from the order of the keys in
  // the JSON.
  EXPECT_EQ(raised, (std::vector<std::string>{"offers", "exitApps", "video"}));
  EXPECT_EQ(s.promotions, promotions);             // no "promotions" key
  EXPECT_EQ(s.gameTypes, rooms);                   // no "gameTypes" key
  EXPECT_EQ(s.watchAndEarnReward, 2000);           // a number left out goes back to its default
  EXPECT_EQ(s.exitApps.at(0).name, "y");
  EXPECT_EQ(s.freeOffers.at(0).offerType, FreeOfferType::APP);

  raised.clear();
  // The lists are equal to those already held, so nothing is raised, although multiplayerEnabled
  // is left out this time.
  s.SetValuesWithObject(Json::parse(
      R"({"exitApps":[{"name":"y"}],"freeOffers":[{"offerType":3,"coins":100}],"videosEnabled":true})"));
  EXPECT_TRUE(raised.empty());
}

// The map screen reads room k of map m as entry 4 x m + k; the lobby asks for
// the room of a map. Both go through roomOfMap, which finds rooms by their map.
TEST_F(SyncedSettingsTest, OnlineRoomsAreFoundByTheirMap) {
  const SyncedSettings s = SyncedSettings::sceneDefaults();
  ASSERT_EQ(s.gameTypes.size(), 16u) << "four rooms for each of City, Village, Winter and Desert";
  std::set<int> ids;
  for (int m = 0; m <= static_cast<int>(MapType::Desert); ++m) {
    const auto map = static_cast<MapType>(m);
    for (int k = 0; k < 4; ++k) {
      const OnlineRoomType* room = s.roomOfMap(map, k);
      ASSERT_NE(room, nullptr) << m << "/" << k;
      // Comparing addresses shows that the room is the list's own entry. For map 1 and position 2
      // that is entry 4 x 1 + 2 = 6.
      EXPECT_EQ(room, &s.gameTypes[static_cast<size_t>(4 * m + k)]) << m << "/" << k;
      EXPECT_EQ(room->Level, map);
      EXPECT_GT(room->TargetDistance, 0);
      ids.insert(room->RoomID);
    }
    // Positions run from 0 to 3 for each map; position 4 must not run on into the next map's
    // rooms.
    EXPECT_EQ(s.roomOfMap(map, 4), nullptr);
    EXPECT_EQ(s.roomOfMap(map, -1), nullptr);
  }
  EXPECT_EQ(ids.size(), 16u) << "every room has its own id";

  struct Case {
    const char* what;
    const char* list;
    MapType map;
    int position;
    const char* name;  // nullptr: no room
  };
  // Maps after Desert have no rooms of their own and use Desert's at the same position: City2 at 0
  // gives the first Desert room, Desert2 at 3 the fourth. Rooms are matched by Level, not by place
  // in the list, so in the reversed list Winter is found second. Without a Desert room a later map
  // gets none.
  const Case cases[] = {
      {"four a map", nullptr, MapType::Village, 2, "Village Dash"},
      {"later maps take the Desert's", nullptr, MapType::City2, 0, "Desert Sprint"},
      {"later maps take the Desert's", nullptr, MapType::Desert2, 3, "Desert Storm"},
      {"one a map (older server)", R"([{"Name":"c","Level":0},{"Name":"v","Level":1},{"Name":"w","Level":2},{"Name":"d","Level":3}])",
       MapType::Village, 0, "v"},
      {"one a map (older server)", R"([{"Name":"c","Level":0},{"Name":"v","Level":1}])", MapType::Village, 1, nullptr},
      {"a list in any order", R"([{"Name":"d","Level":3},{"Name":"w","Level":2}])", MapType::Winter, 0, "w"},
      {"no Desert room for a later map", R"([{"Name":"c","Level":0}])", MapType::Winter2, 0, nullptr},
      {"an empty list", "[]", MapType::City, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SyncedSettings settings = SyncedSettings::sceneDefaults();
    // A null list keeps the scene's 16 rooms; a given one replaces them all, so each case starts
    // from fresh defaults.
    if (c.list) settings.SetValuesWithObject(Json::parse(std::string(R"({"gameTypes":)") + c.list + "}"));
    const OnlineRoomType* room = settings.roomOfMap(c.map, c.position);
    if (!c.name) {
      EXPECT_EQ(room, nullptr);
    } else {
      ASSERT_NE(room, nullptr);
      EXPECT_EQ(room->Name, c.name);
    }
  }
}

// One bad value must not cost the rest. The string in the room list is dropped, leaving two rooms,
// while a room with bad fields is kept and those fields are defaulted: Level 99 becomes City and
// Bet becomes 0.
TEST_F(SyncedSettingsTest, BadReceivedValuesAreSkippedOrDefaulted) {
  SyncedSettings s;
  s.Init();
  engine::log::Capture log;
  s.SetValuesWithObject(Json::parse(R"({
      "gameTypes": ["not a room", {"Name":"ok","Level":99,"Bet":"lots","Color":{"r":999,"g":-4}}, {"Name":"b","Level":2}],
      "exitApps": {"not":"a list"},
      "starterPack": 7,
      "watchAndEarnReward": 1e30,
      "videosEnabled": "yes",
      "freeOffers": [{"offerType": -1}],
      "countryCode": 12
  })"));
  ASSERT_EQ(s.gameTypes.size(), 2u);
  EXPECT_EQ(s.gameTypes[0].Name, "ok");
  EXPECT_EQ(s.gameTypes[0].Level, MapType::City);
  EXPECT_EQ(s.gameTypes[0].Bet, 0);
  // Colour parts are clamped to 0 to 255, so 999 gives 255 and -4 gives 0. The parts left out
  // become 0 for blue and 255 for alpha.
  EXPECT_EQ(s.gameTypes[0].Color, (RoomColor{255, 0, 0, 255}));
  EXPECT_EQ(s.gameTypes[1].Level, MapType::Winter);
  EXPECT_TRUE(s.exitApps.empty());
  EXPECT_FALSE(s.starterPack);
  // 1e30 does not fit an int, so the default is used instead of a converted number.
  EXPECT_EQ(s.watchAndEarnReward, 2000);
  EXPECT_FALSE(s.videosEnabled);
  EXPECT_EQ(s.freeOffers.at(0).offerType, FreeOfferType::FBLIKE);
  EXPECT_EQ(s.countryCode, "");
  // A lower bound, since most of the bad values above should leave a line of their own in the log.
  EXPECT_GE(log.count("Settings:"), 7);
}

// Two passes are hidden: the one found in the reply's own "pass" field and the stored one given as
// the second argument. Each is replaced wherever it occurs, in values, in keys and inside longer
// words.
TEST(SyncResponseTest, ThePassIsRedactedEverywhere) {
  std::string text =
      R"({"userID":1,"pass":"abc123","settings":{"countryName":"xxabc123yy","exitApps":[{"name":"abc123"}]},)"
      R"("echo":"q\"uote","q\"uote":7})";
  // The stored pass contains a quote, which JSON writes with a backslash. Searching the raw text
  // for the plain pass would miss it.
  std::string shown = SyncResponse::redactedForLog(text, "q\"uote");
  EXPECT_EQ(shown.find("abc123"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("uote"), std::string::npos) << "a pass JSON escapes is found too: " << shown;
  EXPECT_NE(shown.find(R"("pass":"***")"), std::string::npos);
  // Only the matching part is replaced, so the text around it stays readable.
  EXPECT_NE(shown.find("xx***yy"), std::string::npos);
  // Text that is not JSON is redacted as well, here in the form name=value.
  EXPECT_EQ(SyncResponse::redactedForLog("pass=abc123", "").find("abc123"), std::string::npos);
}

}  // namespace
}  // namespace game
