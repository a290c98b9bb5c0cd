/*
 * Exercises the player profile through its public accessors and checks the outcome in three
 * places: the value read back, the raw entry in the key-value store, and the static events raised.
 * A fixture gives each test a clock frozen at a known moment and a newly created profile
 * component, so dates and defaults can be compared exactly. Tests either write through the profile
 * and inspect the store, or plant text or numbers in the store and read them through the profile.
 * The coin log, cloud load and full reset get the longest traces, because they combine stored
 * keys, in-memory values and events.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/cloud_save_snapshot.h"
#include "core/coin_transaction.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"

using namespace game;
using engine::Prefs;

namespace {

// The profile is created as a component on a game object, so its waking code runs during SetUp.
// The raw pointer is only borrowed; no test deletes it.
class PlayerProfileTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The clock has to be frozen before the component is added, because waking stores the current
    // time as the install time. The second argument is the local offset in seconds, so local time
    // equals UTC unless a test sets another offset.
    engine::Clock::setFixed(engine::DateTime{2024, 3, 5, 14, 7, 9}.toUnix(), 0);
    profile = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
  }
  void TearDown() override {
    // The fixed clock is global state, so it is handed back to system time here; otherwise it
    // would carry over into tests that run later in the same process.
    engine::Clock::useSystem();
    EngineFixture::TearDown();
  }
  // Returns a sorted copy of the store's current keys. Two such copies taken around a write show
  // which keys that write created.
  std::set<std::string> keys() const {
    auto k = store.keys();
    return {k.begin(), k.end()};
  }
  PlayerProfile* profile = nullptr;
};

TEST_F(PlayerProfileTest, EveryTableValueReadsItsDefaultAndWritesItsOwnKey) {
  // Waking has already written to the store, at least the install time. Emptying it first makes
  // the absent-key check, and with it the default reads, meaningful.
  Prefs::deleteAll();
  std::set<std::string_view> seen;
  for (const auto& f : profileFieldTable()) {
    EXPECT_TRUE(seen.insert(f.key).second) << "key listed twice: " << f.key;
    EXPECT_FALSE(Prefs::hasKey(std::string(f.key)));
  }
  // Each accessor returns the table's default while its key is absent; after a
  // write through the setter the store holds exactly that value under the key.
  auto field = [](std::string_view getter) {
    for (const auto& f : profileFieldTable())
      if (f.getter == getter) return f;
    ADD_FAILURE() << "not in the table: " << getter;
    return profileFieldTable()[0];
  };
// Each macro receives one entry of a field list. #g turns the accessor's name into text, which
// selects the table row holding the expected default. The raw read uses -1 as its fallback, so a
// write that landed under another key shows up as -1 instead of 4242.
#define CHECK_INT(g, s, key, def)                                   \
  EXPECT_EQ(profile->g(), field(#g).intDefault) << #g;              \
  profile->s(4242);                                                 \
  EXPECT_EQ(Prefs::getInt(key, -1), 4242) << #g;                    \
  EXPECT_EQ(profile->g(), 4242) << #g;
// 0.25 has an exact binary form, so the value is not rounded on its way into the store.
#define CHECK_FLOAT(g, s, key, def)                                 \
  EXPECT_FLOAT_EQ(profile->g(), field(#g).floatDefault) << #g;      \
  profile->s(0.25f);                                                \
  EXPECT_FLOAT_EQ(Prefs::getFloat(key, -1), 0.25f) << #g;
#define CHECK_STRING(g, s, key, def)                                \
  EXPECT_EQ(profile->g(), std::string(field(#g).textDefault)) << #g; \
  profile->s("written");                                            \
  EXPECT_EQ(Prefs::getString(key, ""), "written") << #g;
// Flags are stored as the integers 1 and 0. Writing the opposite of the current value guarantees a
// change: a flag that defaults to 1 must leave 0 in the store, and one that defaults to 0 must
// leave 1.
#define CHECK_FLAG(g, s, key, def)                                  \
  EXPECT_EQ(profile->g(), field(#g).intDefault == 1) << #g;         \
  profile->s(!profile->g());                                        \
  EXPECT_EQ(Prefs::getInt(key, -1), field(#g).intDefault == 1 ? 0 : 1) << #g;
// Picks an enumerator that differs from the default by parity: default 0 or 2 gives 1, default 1
// or 3 gives 0. The enum therefore needs valid names for both 0 and 1. These enums are stored by
// name, not by number.
#define CHECK_ENUM(g, s, T, key, def)                               \
  EXPECT_EQ(enumName(profile->g()), std::string(field(#g).textDefault)) << #g; \
  profile->s(static_cast<T>(1 - static_cast<int>(def) % 2));        \
  EXPECT_EQ(Prefs::getString(key, ""), enumName(profile->g())) << #g;
  // The five lists expand to one block of checks per entry, so a field added to a list is covered
  // here without further edits, provided the table has a row for its accessor.
  REDLINE_PROFILE_INTS(CHECK_INT)
  REDLINE_PROFILE_FLOATS(CHECK_FLOAT)
  REDLINE_PROFILE_STRINGS(CHECK_STRING)
  REDLINE_PROFILE_FLAGS(CHECK_FLAG)
  REDLINE_PROFILE_NAMED_ENUMS(CHECK_ENUM)
#undef CHECK_INT
#undef CHECK_FLOAT
#undef CHECK_STRING
#undef CHECK_FLAG
#undef CHECK_ENUM
}

// Nothing is written before these reads, so they pin the defaults a new player meets. Changing one
// of them also changes what existing players see for any value they never stored.
TEST_F(PlayerProfileTest, AFreshInstallHasTheStartingValues) {
  EXPECT_EQ(profile->coins(), 0);
  EXPECT_EQ(profile->tickets(), 1);
  EXPECT_FLOAT_EQ(profile->level(), 1.0f);
  EXPECT_EQ(profile->playerLevel(), 1);
  EXPECT_EQ(profile->playerXP(), 0);
  EXPECT_EQ(profile->playerVipLevel(), 0);
  EXPECT_EQ(profile->gameVersion(), 0);
  EXPECT_EQ(profile->latestCointransactions(), "");
  EXPECT_EQ(profile->currentMissionId(), 1);
  EXPECT_EQ(profile->playerAvatar(), "player");
  EXPECT_TRUE(profile->speedUnitKMH());
  EXPECT_FLOAT_EQ(profile->sfxVolume(), 1.0f);
  EXPECT_FLOAT_EQ(profile->musicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(profile->sensitivity(), 6.0f);
  EXPECT_EQ(profile->controlMode(), ControlMode::GYRO);
  EXPECT_EQ(profile->accelerationMode(), AccelerationMode::MANUEL);
  EXPECT_EQ(profile->cameraMode(), CameraMode::HOOD);
  EXPECT_TRUE(profile->trafficDirRight());
  EXPECT_TRUE(PlayerProfile::shouldDisplayScenarioVideo());
  EXPECT_TRUE(profile->shouldDisplayTutorialForControls());
  EXPECT_TRUE(profile->shouldDisplayTrainerForScenario());
  EXPECT_TRUE(profile->shouldDisplayTrainerForFirstMotoBuy());
  // Unlike the tutorial and trainer flags checked above, this one starts off.
  EXPECT_FALSE(profile->shouldDisplayTrainerForUpgrade());
  EXPECT_EQ(profile->selectedLevel(), MapType::Village);
  EXPECT_EQ(profile->customizableModeRaceMode(), RaceMode::Normal);
  EXPECT_FLOAT_EQ(profile->customizableModeRaceDistance(), 5.0f);
  EXPECT_TRUE(profile->customizableModeLocked());
  // Waking stamped the install time with the current UTC time.
  EXPECT_EQ(Prefs::getInt("installTimeStamp", 0), static_cast<int>(engine::Clock::nowUnix()));
}

// A level is one float: the whole part is the level, the fraction is the share of that level's
// experience already earned. Level 1 takes 200 and level 2 takes 500. From 1.75, adding 100 spends
// 50 to finish level 1 and leaves 50 of 500, giving 2.1. From 1.0, adding 5000 uses 3400 to pass
// levels 1 to 4 and leaves 1600 of the 2600 that level 5 takes.
TEST_F(PlayerProfileTest, AddXpCrossesLevelsAsTheWorkedValuesShow) {
  struct Case { float start; int xp; float expected; };
  const Case cases[] = {
      {1.0f, 150, 1.75f}, {1.75f, 100, 2.1f}, {1.0f, 200, 2.0f}, {1.0f, 201, 2.0f + 1.0f / 500},
      {1.0f, 5000, 5.0f + 1600.0f / 2600}, {3.0f, 0, 3.0f},
  };
  for (const auto& c : cases) {
    profile->setLevel(c.start);
    profile->addXP(c.xp);
    EXPECT_NEAR(profile->level(), c.expected, 1e-5) << c.start << " + " << c.xp;
    // The stored level is compared as well, since addXP has to write its result through and not
    // just keep it in memory.
    EXPECT_NEAR(Prefs::getFloat("playerLevel", 0), c.expected, 1e-5);
  }
  profile->setLevel(1.0f);
  profile->addXP(5000);
  EXPECT_EQ(profile->playerLevel(), 5);
  EXPECT_NEAR(profile->playerXP(), 1600, 1);  // float truncation may land on 1599
  EXPECT_EQ(PlayerProfile::getMaxXpForLevel(7.3f), 5000);
}

// The stored number may be anything a float can hold, so the limits are checked both when a
// profile starts on it and after the largest possible gain.
TEST_F(PlayerProfileTest, AStoredLevelPastAnySaneRangeIsClampedAndAddingXpStillEnds) {
  for (float stored : {4635.0f, 4635.9f, 1e6f, 1e9f, FLT_MAX, -FLT_MAX, -3.0f, 0.5f}) {
    SCOPED_TRACE(stored);
    Prefs::setFloat("playerLevel", stored);
    // A new component is created after each planted value, so the value is already in the store
    // when the profile wakes.
    auto* fresh = engine::GameObject::create("PlayerProfile")->addComponent<PlayerProfile>();
    EXPECT_GE(fresh->playerLevel(), 1);
    EXPECT_LE(fresh->playerLevel(), PlayerProfile::kMaxPlayerLevel);
    fresh->addXP(INT_MAX);  // ends, and leaves a level the game can go on with
    EXPECT_TRUE(std::isfinite(fresh->level()));
    EXPECT_LE(fresh->playerLevel(), PlayerProfile::kMaxPlayerLevel);
    EXPECT_GE(fresh->playerXP(), 0);
    // The bound is one above the maximum level because a fraction for earned experience may follow
    // the whole part.
    EXPECT_LE(Prefs::getFloat("playerLevel", 0), PlayerProfile::kMaxPlayerLevel + 1.0f);
  }
  // The experience arithmetic holds whatever level it is asked about.
  for (float lvl : {4635.0f, 1e9f, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_GT(PlayerProfile::getMaxXpForLevel(lvl), 0) << lvl;
    EXPECT_GE(PlayerProfile::getXpForLevel(lvl), 0) << lvl;
  }
}

// The event is suppressed only for writing the same value when it has no fraction: 3.0 over 3.0 is
// silent, while 1.6 over 1.6 still raises it. Listeners therefore have to tolerate an event that
// brings no change.
TEST_F(PlayerProfileTest, LevelChangedFollowsEveryGainButNotAnEqualWholeLevel) {
  int raised = 0;
  // The subscription is declared after the counter its handler refers to, so it is destroyed
  // first. The event itself is static and outlives the test.
  auto sub = PlayerProfile::levelChanged.subscribe([&] { ++raised; });
  profile->setLevel(3.0f);
  // Discards the events raised by the preparing write, so the next check counts one call alone.
  raised = 0;
  profile->setLevel(3.0f);
  EXPECT_EQ(raised, 0);
  profile->setLevel(1.5f);
  raised = 0;
  profile->setLevel(1.6f);
  EXPECT_EQ(raised, 1);
  profile->addXP(0);  // rewrites 1.6, which has a fraction
  EXPECT_EQ(raised, 2);
}

TEST_F(PlayerProfileTest, TheCoinLogHoldsTheExactTextAndBumpsTheVersion) {
  int events = 0;
  auto sub = PlayerProfile::coinsChanged.subscribe([&] { ++events; });
  EXPECT_EQ(profile->addCoins(350, CoinTransactionReason::SINGLEPLAYER), 350);
  // The literal fixes the member order, the numeric reason code and the date format, which makes
  // any change to the stored format visible. The frozen clock has no fraction of a second, so none
  // appears in the date.
  EXPECT_EQ(profile->latestCointransactions(), R"([{"transactionType":7,"date":"2024-03-05T14:07:09Z","coins":350}])");
  EXPECT_EQ(profile->gameVersion(), 1);
  EXPECT_EQ(events, 1);

  // The balance may go below zero: 350 - 500 = -150. The log records the removal as a negative
  // amount, -500, under the same member that credits use.
  EXPECT_EQ(profile->removeCoins(500, CoinTransactionReason::UPGRADE), -150);
  EXPECT_EQ(Prefs::getInt("coins", 0), -150);
  EXPECT_EQ(profile->gameVersion(), 2);
  auto log = CoinTransaction::listFromText(profile->latestCointransactions());
  // Parsing yields a result that may be empty, so this must stop the test before the list is
  // dereferenced.
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 2u);
  EXPECT_EQ(log->back().coins, -500);
  EXPECT_EQ(log->back().transactionType, CoinTransactionReason::UPGRADE);

  // Direct writes raise the event only.
  std::string before = profile->latestCointransactions();
  profile->setCoins(10);
  profile->setTickets(4);
  EXPECT_EQ(profile->latestCointransactions(), before);
  EXPECT_EQ(profile->gameVersion(), 2);
  // One event each from addCoins, removeCoins and setCoins. The ticket write does not count
  // towards this one.
  EXPECT_EQ(events, 3);
}

// The fraction is counted in ten-millionths of a second, seven digits in full. Trailing zeros are
// dropped, so 5200000 is written as .52, and a zero fraction drops the point too. Parsing pads on
// the right again, turning .52 back into 5200000.
TEST_F(PlayerProfileTest, CoinLogDatesCarryUpToSevenFractionDigits) {
  engine::DateTime d{2024, 3, 5, 14, 7, 9};
  EXPECT_EQ(CoinTransaction::formatDate(d, 1234567), "2024-03-05T14:07:09.1234567Z");
  EXPECT_EQ(CoinTransaction::formatDate(engine::DateTime{2024, 3, 5, 14, 7, 41}, 5200000), "2024-03-05T14:07:41.52Z");
  EXPECT_EQ(CoinTransaction::formatDate(d, 0), "2024-03-05T14:07:09Z");
  engine::DateTime back;
  int32_t ticks = 0;
  ASSERT_TRUE(CoinTransaction::parseDate("2024-03-05T14:07:41.52Z", back, ticks));
  EXPECT_EQ(ticks, 5200000);
  // One fault each: a day that does not exist even in a leap year, a space in place of the T, no
  // closing Z, and a point with no digits after it.
  for (const char* bad : {"2024-02-30T00:00:00Z", "2024-03-05 14:07:09Z", "2024-03-05T14:07:09", "2024-03-05T14:07:09.Z"})
    EXPECT_FALSE(CoinTransaction::parseDate(bad, back, ticks)) << bad;
}

// Entries carry the amounts 1 to 31 in order. The 31st goes over the limit of 30 and pushes out
// the oldest, so the list now runs from 2 to 31.
TEST_F(PlayerProfileTest, TheCoinLogKeepsTheLatestThirtyEntries) {
  for (int i = 1; i <= 31; ++i) profile->addCoins(i, CoinTransactionReason::QUEST);
  auto log = CoinTransaction::listFromText(profile->latestCointransactions());
  ASSERT_TRUE(log);
  ASSERT_EQ(log->size(), 30u);
  EXPECT_EQ(log->front().coins, 2);
  EXPECT_EQ(log->back().coins, 31);
}

TEST_F(PlayerProfileTest, ACoinLogThatIsNoListRestartsWithTheNewEntryAndSaysSo) {
  // The first text is not JSON at all; the other two parse but are not arrays. All three count as
  // no list, so the new entry starts a fresh one.
  for (const char* bad : {"{oops", "{}", "42"}) {
    Prefs::setString("cointransactions", bad);
    // The capture is created anew for each text, so every round has to produce its own log
    // message.
    engine::log::Capture capture;
    profile->addCoins(5, CoinTransactionReason::PUSH);
    EXPECT_EQ(profile->latestCointransactions(), R"([{"transactionType":2,"date":"2024-03-05T14:07:09Z","coins":5}])")
        << bad;
    EXPECT_TRUE(capture.contains("coin log")) << bad;
  }
  // Writing back a text nested this deep would overflow the stack: it stays as it was.
  const std::string deep = "[" + std::string(200000, '[') + std::string(200000, ']') + "]";
  Prefs::setString("cointransactions", deep);
  engine::log::Capture capture;
  profile->addCoins(5, CoinTransactionReason::PUSH);
  EXPECT_EQ(profile->latestCointransactions(), deep);
  EXPECT_TRUE(capture.contains("coin log"));
}

// Covers an impossible date, a reason code that is not accepted, a missing reason and an element
// that is not an object. Adding coins has to work on the raw list: rebuilding it from the readable
// entries alone would lose these.
TEST_F(PlayerProfileTest, CoinLogEntriesItCannotReadAreKeptAndNoCreditDropsTheOthers) {
  const std::vector<std::string> unreadable = {
      R"({"transactionType":7,"date":"2024-02-30T10:00:00Z","coins":100})",
      R"({"transactionType":99,"date":"2024-03-01T10:00:00Z","coins":100})",
      R"({"date":"2024-03-01T10:00:00Z","coins":100})",
      R"("not an entry")",
  };
  for (const std::string& bad : unreadable) {
    SCOPED_TRACE(bad);
    std::string text = "[";
    // Builds 28 readable entries with the amounts 1 to 28 and slips the unreadable one in at index
    // 5, 29 in all. The credit that follows makes exactly 30, so the length limit removes nothing.
    for (int i = 0; i < 28; ++i) {
      if (i == 5) text += bad + ",";
      text += R"({"transactionType":7,"date":"2024-03-01T10:00:)" + fmt::format("{:02}", i) + R"(Z","coins":)" +
              std::to_string(i + 1) + "},";
    }
    // The loop leaves a comma after the last entry; it is overwritten with the closing bracket.
    text.back() = ']';
    Prefs::setString("cointransactions", text);
    engine::log::Capture capture;
    profile->addCoins(5, CoinTransactionReason::PUSH);

    // The ordered JSON type keeps members in their written order, so the comparison below would
    // also notice an entry whose members had been rearranged.
    const auto stored = nlohmann::ordered_json::parse(profile->latestCointransactions());
    ASSERT_EQ(stored.size(), 30u);
    EXPECT_EQ(stored[5], nlohmann::ordered_json::parse(bad)) << "kept as it was";
    auto readable = CoinTransaction::listFromText(profile->latestCointransactions());
    ASSERT_TRUE(readable);
    // 30 stored entries less the unreadable one. The first amount, 1, shows the oldest entry
    // survived, and the last, 5, is the new credit.
    ASSERT_EQ(readable->size(), 29u);
    EXPECT_EQ(readable->front().coins, 1);
    EXPECT_EQ(readable->back().coins, 5);
    EXPECT_TRUE(capture.contains("coin log")) << "the unreadable entry is reported";
  }
}

TEST_F(PlayerProfileTest, CoinLogDatesCarryTheFractionOfTheSecond) {
  // The third argument is the fraction of the second in the same ten-millionths the log writes.
  // Moving the clock between the two credits shows that each entry takes its own time.
  engine::Clock::setFixed(engine::DateTime{2024, 3, 5, 14, 7, 9}.toUnix(), 0, 1234567);
  profile->addCoins(350, CoinTransactionReason::SINGLEPLAYER);
  engine::Clock::setFixed(engine::DateTime{2024, 3, 5, 14, 7, 41}.toUnix(), 0, 5200000);
  profile->addCoins(1, CoinTransactionReason::SINGLEPLAYER);
  EXPECT_EQ(profile->latestCointransactions(),
            R"([{"transactionType":7,"date":"2024-03-05T14:07:09.1234567Z","coins":350},)"
            R"({"transactionType":7,"date":"2024-03-05T14:07:41.52Z","coins":1}])");
}

// Signed overflow is undefined in C++, so sums have to be limited before they leave the range:
// INT_MAX - 5 plus 10 stops at INT_MAX, and INT_MIN + 5 minus 10 stops at INT_MIN.
TEST_F(PlayerProfileTest, CoinArithmeticSaturatesAtTheIntLimits) {
  profile->setCoins(INT_MAX - 5);
  EXPECT_EQ(profile->addCoins(10, CoinTransactionReason::PURCHASE), INT_MAX);
  profile->setCoins(INT_MIN + 5);
  EXPECT_EQ(profile->removeCoins(10, CoinTransactionReason::UPGRADE), INT_MIN);
  profile->setCoins(0);
  // INT_MIN has no positive counterpart in an int. Removing it from zero gives INT_MAX for the
  // balance, and the logged amount is limited in the same way.
  profile->removeCoins(INT_MIN, CoinTransactionReason::UPGRADE);
  EXPECT_EQ(profile->coins(), INT_MAX);
  auto log = CoinTransaction::listFromText(profile->latestCointransactions());
  ASSERT_TRUE(log);
  EXPECT_EQ(log->back().coins, INT_MAX);
}

TEST_F(PlayerProfileTest, VipLevelsAndProgress) {
  // The pairs sit on both sides of the thresholds: 9 points are level 0 and 10 are level 1, 499
  // are level 4 and 500 are level 5. Further points stay at level 5.
  const std::pair<int, int> levels[] = {{0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {499, 4}, {500, 5}, {9000, 5}};
  for (auto [points, lvl] : levels) {
    profile->setVipPoint(points);
    EXPECT_EQ(profile->playerVipLevel(), lvl) << points;
  }
  // Each of the five levels fills a fifth of the bar. 30 points are level 1, halfway from 10 to
  // 50, so 0.2 + 0.5 / 5 = 0.3; 75 points are level 2, halfway from 50 to 100, so 0.4 + 0.1 = 0.5.
  // Past 500 the bar stays full.
  const std::pair<int, float> progress[] = {{0, 0.0f}, {30, 0.3f}, {75, 0.5f}, {500, 1.0f}, {800, 1.0f}};
  for (auto [points, p] : progress) {
    profile->setVipPoint(points);
    EXPECT_NEAR(profile->getVipProgress(), p, 1e-6) << points;
  }
  // The result is the point total at which the given level ends. A fraction is dropped, so 2.9
  // counts as level 2 and gives 100, and levels past the last keep 500.
  const std::pair<float, int> next[] = {{-1, 1}, {0, 10}, {1, 50}, {2.9f, 100}, {3, 250}, {4, 500}, {7, 500}};
  for (auto [lvl, max] : next) EXPECT_EQ(PlayerProfile::getMaxVipPointForVipLevel(lvl), max) << lvl;

  int raised = 0;
  auto sub = PlayerProfile::vipLevelChanged.subscribe([&] { ++raised; });
  // This write drops the total from 800 to 40, and so the level from 5 to 1, without raising the
  // event. Only addVipPoint reports a change here: 45 is still level 1, while 50 reaches level 2.
  profile->setVipPoint(40);
  profile->addVipPoint(5);
  EXPECT_EQ(raised, 0);
  profile->addVipPoint(5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(profile->vipPoint(), 50);
  // VIP levels unlock the custom race and remove adverts.
  EXPECT_TRUE(profile->adFree());
  profile->setVipPoint(500);
  EXPECT_FALSE(profile->customizableModeLocked());
}

// These keys are the save format. Changing a separator, a prefix or an enum name would leave
// values already stored under the old key unreachable. Note that the forms differ: some parts are
// joined with an underscore, others follow the prefix directly.
TEST_F(PlayerProfileTest, PerBikeMapAndModeValuesUseTheirComposedKeys) {
  struct Case { std::function<void()> write; std::string key; };
  const std::vector<Case> cases = {
      {[&] { profile->setHighScore(MapType::Village, WeatherType::Day, LaneType::Oneway, 5); }, "Village_Day_Oneway_highScore"},
      {[&] { profile->setRaceBonusState(MapType::City, 3, true); }, "City_race3_bonus"},
      {[&] { profile->addLoseRaceForRace(MapType::Desert2, -1); }, "Desert2_-1_loseRaceCount"},
      {[&] { profile->setCurrentRaceIdForLevel(MapType::Winter2, 4); }, "Winter2_currentRace"},
      {[&] { profile->setSelectedWeatherForLevel(MapType::Winter, WeatherType::Night); }, "Winter_lastSelectedWeather"},
      {[&] { profile->unlockWeatherForLevel(MapType::City2, WeatherType::Evening); }, "City2_Evening_Unlocked"},
      {[&] { profile->setCustomRaceMaxDistance(MapType::City, 2); }, "customMaxDist_City"},
      {[&] { profile->setPoliceRaceMaxDistance(MapType::Desert, 2); }, "policeMaxDist_Desert"},
      {[&] { profile->setPoliceRaceMaxEliminated(MapType::Winter2, 2); }, "policeMaxEliminated_Winter2"},
      {[&] { profile->increaseMaxSpeedUpgradeLevel("bike_1"); }, "carMaxSpeed_bike_1"},
      {[&] { profile->increaseBrakingSpeedUpgradeLevel("bike_1"); }, "carBrakingSpeed_bike_1"},
      {[&] { profile->increaseStrafeSpeedUpgradeLevel("bike_1"); }, "carStrafeSpeed_bike_1"},
      {[&] { profile->increaseAccelerationUpgradeLevel("bike_1"); }, "carAcceleration_bike_1"},
      {[&] { profile->increaseNitroUpgradeLevel("bike_1"); }, "carNitro_bike_1"},
      {[&] { profile->setLastSelectedTiresForCar("bike_1", 2); }, "carLastSelectedTires_bike_1"},
      {[&] { profile->setGarageItemPurchased("bike_1", "decal", 2); }, "carItems_bike_1_decal"},
      {[&] { profile->setCarPurchased("bike_1", true); }, "carPurchased_bike_1"},
      {[&] { profile->setIsMissionRewardCollected(12, true); }, "missCollect12"},
      {[&] { profile->SetMultiPlayerRewardCollected("0_1", true); }, "reward_0_1"},
      {[&] { profile->setOfferAppStarted("com.x", true); }, "offerAppStartedcom.x"},
      {[&] { profile->setPromotionPromoted(3, true); }, "isPromotionPromoted3"},
      {[&] { profile->setPriceOf("com.zkp.coin_1", "$1"); }, "skuPricecom.zkp.coin_1"},
  };
  for (const auto& c : cases) {
    // Comparing the keys before and after a write catches a misspelt key, a missing write and a
    // stray second key alike. Each case must use a key that does not exist yet, or the difference
    // comes out empty.
    auto before = keys();
    c.write();
    auto after = keys();
    std::vector<std::string> added;
    for (auto& k : after)
      if (!before.count(k)) added.push_back(k);
    EXPECT_EQ(added, std::vector<std::string>{c.key});
  }
  // The weather is stored by name, and garage items as a JSON list of indices under one key per
  // bike and item type.
  EXPECT_EQ(Prefs::getString("Winter_lastSelectedWeather", ""), "Night");
  EXPECT_EQ(Prefs::getString("carItems_bike_1_decal", ""), "[2]");
  EXPECT_EQ(profile->getLoseRaceCountForRace(MapType::Desert2, -1), 1);
  EXPECT_EQ(profile->getSelectedWeatherForLevel(MapType::Winter), WeatherType::Night);
}

// The high score only rises, so 500 after 800 is ignored. Day weather is open on the first map
// without being unlocked, but not on City, and item 0 of a kind counts as owned without a
// purchase.
TEST_F(PlayerProfileTest, RecordsWeatherGarageItemsAndPlates) {
  profile->setHighscore(800);
  profile->setHighscore(500);
  EXPECT_EQ(profile->highscore(), 800);
  EXPECT_TRUE(profile->isWeatherUnlockedForLevel(MapType::Village, WeatherType::Day));
  EXPECT_FALSE(profile->isWeatherUnlockedForLevel(MapType::Village, WeatherType::Night));
  EXPECT_FALSE(profile->isWeatherUnlockedForLevel(MapType::City, WeatherType::Day));
  EXPECT_TRUE(profile->isGarageItemPurchased("bike_1", "color", 0));
  EXPECT_FALSE(profile->isGarageItemPurchased("bike_1", "color", 1));
  profile->setGarageItemPurchased("bike_1", "color", 1);
  profile->setGarageItemPurchased("bike_1", "color", 1);
  // Each purchase call appends to the list, so buying the same item twice stores its index twice.
  // Ownership only asks whether the index occurs.
  EXPECT_EQ(Prefs::getString("carItems_bike_1_color", ""), "[1,1]");
  EXPECT_TRUE(profile->isGarageItemPurchased("bike_1", "color", 1));
  // Text that is not a list reads as nothing bought.
  Prefs::setString("carItems_bike_2_tire", "not a list");
  EXPECT_FALSE(profile->isGarageItemPurchased("bike_2", "tire", 3));
  // Reading a plate that was never set also stores the default one, so this getter writes to the
  // store.
  EXPECT_EQ(profile->getPlateForCar("bike_1"), "Zorvanta");
  EXPECT_EQ(Prefs::getString("carPlate_bike_1", ""), "Zorvanta");
  profile->setPlateForCar("bike_1", "RED 1");
  EXPECT_EQ(profile->getPlateForCar("bike_1"), "RED 1");
}

// Values are planted in the store directly to act as old or damaged saves. Names match in any
// case; an empty or unknown name gives the field's default. Enums kept as numbers fall back in the
// same way when the number is out of range, whether too large or negative.
TEST_F(PlayerProfileTest, EnumNamesParseIgnoringCaseAndUnknownNamesGiveTheDefault) {
  Prefs::setString("lastSelectedLevel", "village");
  EXPECT_EQ(profile->selectedLevel(), MapType::Village);
  Prefs::setString("lastSelectedLevel", "winter2");
  EXPECT_EQ(profile->selectedLevel(), MapType::Winter2);
  Prefs::setString("lastSelectedLevel", "Atlantis");
  EXPECT_EQ(profile->selectedLevel(), MapType::Village);
  Prefs::setString("lastSelectedGameMode", "");
  EXPECT_EQ(profile->selectedGameType(), GameMode::Racing);
  Prefs::setString("City_lastSelectedWeather", "Storm");
  EXPECT_EQ(profile->getSelectedWeatherForLevel(MapType::City), WeatherType::Day);
  Prefs::setInt("cameraMode", 42);
  EXPECT_EQ(profile->cameraMode(), CameraMode::HOOD);
  Prefs::setInt("controlMode", -3);
  EXPECT_EQ(profile->controlMode(), ControlMode::GYRO);
}

// Hours are rounded up, so one second left still shows as 1 and 3601 seconds as 2. A period that
// ends at this very second counts as over and gives 0.
TEST_F(PlayerProfileTest, FreeBikeHoursRoundUpAndAnEndedPeriodIsDeleted) {
  const int64_t now = engine::Clock::nowUnix();
  const std::pair<int64_t, int> cases[] = {{0, 0}, {1, 1}, {3600, 1}, {3601, 2}, {36000, 10}};
  for (auto [ahead, hours] : cases) {
    profile->setCarFreeUntil("bike_2", ahead == 0 ? static_cast<int>(now) : static_cast<int>(now + ahead));
    EXPECT_EQ(profile->hoursLeftForFreeCar("bike_2"), hours) << ahead;
  }
  // The last case left the bike free for 36000 seconds, and a free bike counts as purchased.
  // Advancing by 36001 passes the end by one second; the next query then returns false and its key
  // is gone.
  EXPECT_TRUE(profile->isCarPurchased("bike_2"));
  engine::Clock::advance(36001);
  EXPECT_FALSE(profile->isCarPurchased("bike_2"));
  EXPECT_FALSE(Prefs::hasKey("carFree_bike_2"));
  EXPECT_EQ(profile->hoursLeftForFreeCar("nobike"), 0);
}

// The options differ on purpose in these checks: sound volume and quality stay silent when the
// value is unchanged, while camera mode and speed unit raise their event on every write. The speed
// unit is already true by default and still reports once.
TEST_F(PlayerProfileTest, OptionEventsFollowTheirEqualityRules) {
  int sfx = 0, camera = 0, quality = 0, speed = 0;
  engine::SubscriptionSet subs;
  subs += PlayerProfile::sfxVolumeChanged.subscribe([&](float) { ++sfx; });
  subs += PlayerProfile::cameraChanged.subscribe([&] { ++camera; });
  subs += PlayerProfile::qualityChanged.subscribe([&](int) { ++quality; });
  subs += PlayerProfile::speedUnitChanged.subscribe([&](bool) { ++speed; });
  profile->setSfxVolume(0.5f);
  profile->setSfxVolume(0.5f);
  profile->setSfxVolume(1.0f);
  EXPECT_EQ(sfx, 2);
  profile->setCameraMode(CameraMode::TOP);
  profile->setCameraMode(CameraMode::TOP);
  EXPECT_EQ(camera, 2);
  profile->setSpeedUnitKMH(true);
  EXPECT_EQ(speed, 1);
  // Puts 1 in the store without going through the setter, so the first setter call is an equal
  // write. Of the three calls, only the step from 1 to 2 raises the event.
  Prefs::setInt("qualityLevel", 1);
  profile->setQualityLevel(1);
  profile->setQualityLevel(2);
  profile->setQualityLevel(2);
  EXPECT_EQ(quality, 1);
  EXPECT_EQ(Prefs::getInt("qualityLevel", -1), 2);
}

// The offset of 3600 seconds moves local time past midnight, so a date taken from UTC by mistake
// would read 5 March. Reading an unset date also stores it.
TEST_F(PlayerProfileTest, DatesAreStoredAsIsoTextAndUnsetOrBadTextReadsAsNow) {
  engine::Clock::setFixed(engine::DateTime{2024, 3, 5, 23, 30, 0}.toUnix(), 3600);  // local: 6 March 00:30
  EXPECT_EQ(profile->nextBonusDate(), (engine::DateTime{2024, 3, 6}));
  EXPECT_EQ(Prefs::getString("nextBonusDate", ""), "2024-03-06");
  EXPECT_EQ(profile->nextFreePremiumCaseDate(), (engine::DateTime{2024, 3, 6, 0, 30, 0}));
  EXPECT_EQ(Prefs::getString("nextFreePremiumCaseDate", ""), "2024-03-06T00:30:00");
  // Login bonus dates keep only the day, so the 15:00 is lost. The premium case date above keeps
  // its time.
  profile->setNextLoginBonusDate(engine::DateTime{2024, 4, 1, 15, 0, 0});
  EXPECT_EQ(Prefs::getString("nextLoginBonusDate", ""), "2024-04-01");
  EXPECT_EQ(profile->nextLoginBonusDate(), (engine::DateTime{2024, 4, 1}));
  // Text in another date format is not interpreted; it reads as the current local day.
  Prefs::setString("nextLoginBonusDate", "05/03/2024");
  EXPECT_EQ(profile->nextLoginBonusDate(), (engine::DateTime{2024, 3, 6}));
}

// Starts fall on 1, 4, 7 January 2018 and so on, and the result is the first start strictly after
// today: 4 January itself gives the 7th. Days before the first start need rounding down, as 31
// December 2017 is day -1; rounding towards zero would give 4 January instead of the 1st.
TEST_F(PlayerProfileTest, OnlinePeriodsStartEveryThirdDayFrom2018) {
  const std::pair<engine::DateTime, std::string> cases[] = {
      {{2018, 1, 1, 12}, "2018-01-04"}, {{2018, 1, 2}, "2018-01-04"}, {{2018, 1, 3, 23, 59, 59}, "2018-01-04"},
      {{2018, 1, 4}, "2018-01-07"},     {{2017, 12, 31}, "2018-01-01"},
  };
  for (auto& [day, start] : cases) {
    engine::Clock::setFixed(day.toUnix(), 0);
    EXPECT_EQ(profile->GetMultiplayerStartDay(), start);
  }
  engine::Clock::setFixed(engine::DateTime{2018, 1, 2}.toUnix(), 0);
  // With nothing stored, the last participation date reads as the upcoming start, and that value
  // is written to the store.
  EXPECT_EQ(profile->multiplayerLastParticipateDate(), (engine::DateTime{2018, 1, 4}));
  EXPECT_EQ(Prefs::getString("multiplayerLastParticipateDate", ""), "2018-01-04");
}

TEST_F(PlayerProfileTest, OfferAppsCompareWholeNames) {
  profile->setOfferAppCompleted("com.game.racer");
  // Each completed name is stored behind a colon. A search for the bare text would also accept
  // com.game, which is merely the beginning of the stored name, and the empty text.
  EXPECT_EQ(profile->offerAppCompleted(), ":com.game.racer");
  EXPECT_TRUE(profile->isOfferAppCompleted("com.game.racer"));
  EXPECT_FALSE(profile->isOfferAppCompleted("com.game"));
  EXPECT_FALSE(profile->isOfferAppCompleted(""));
  profile->setOfferAppCompleted("x");
  EXPECT_TRUE(profile->isOfferAppCompleted("x"));
  profile->addPurchasedSKU("a");
  profile->addPurchasedSKU("b");
  EXPECT_EQ(profile->purchasedSKUS(), "a|b");
  // An unknown price comes back as no value, so callers can tell it from a price text.
  EXPECT_FALSE(profile->getPriceOf("none").has_value());
}

TEST_F(PlayerProfileTest, TheDeviceIdIs128RandomBitsGeneratedOnce) {
  std::string id = PlayerProfile::deviceUniqueIdentifier();
  // 32 hexadecimal digits of 4 bits each make the 128 bits.
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(PlayerProfile::deviceUniqueIdentifier(), id);
  // The stored key is the only thing that keeps the id stable: once it is deleted, the next call
  // generates a different one.
  Prefs::deleteKey("deviceUniqueIdentifier");
  EXPECT_NE(PlayerProfile::deviceUniqueIdentifier(), id);
}

TEST_F(PlayerProfileTest, ClearAllKeepsOffersIdentityAndTheUnlockedCustomRace) {
  profile->setOfferSigninCompleted(true);
  profile->setOfferFacebookCompleted(true);
  profile->setOfferTwitterCompleted(true);
  profile->setOfferRateCompleted(true);
  profile->setOfferAppCompleted("com.a");
  profile->setPushID3(77);
  profile->setUser_id(1234);
  profile->setPass("s3cret");
  Prefs::setString("firstlaunch_check_version", "1.0.0");
  // 500 points unlock the custom race. The reset takes the points back to 0, yet the race must
  // stay unlocked, so the unlock cannot depend on the points alone.
  profile->setVipPoint(500);
  profile->addCoins(900, CoinTransactionReason::PURCHASE);
  profile->setTickets(9);
  profile->setLevel(4.5f);
  profile->setSfxVolume(0.2f);
  PlayerProfile::setLaunchCount(7);
  std::string id = PlayerProfile::deviceUniqueIdentifier();
  // These selections are static and live outside the store, so wiping the keys would not touch
  // them. They are moved off their defaults to make the reset visible.
  GameRoot::currentLevelType = MapType::Desert;
  GameRoot::currentGameType = GameMode::Police;
  // Subscribing after the preparing writes means that only events raised by the reset itself are
  // counted, and none are expected.
  int events = 0;
  engine::SubscriptionSet subs;
  subs += PlayerProfile::coinsChanged.subscribe([&] { ++events; });
  subs += PlayerProfile::ticketsChanged.subscribe([&] { ++events; });

  profile->clearAll();

  EXPECT_EQ(events, 0);
  EXPECT_TRUE(profile->offerSigninCompleted());
  EXPECT_TRUE(profile->offerFacebookCompleted());
  EXPECT_TRUE(profile->offerTwitterCompleted());
  EXPECT_TRUE(profile->offerRateCompleted());
  EXPECT_TRUE(profile->isOfferAppCompleted("com.a"));
  EXPECT_EQ(profile->pushID3(), 77);
  EXPECT_EQ(profile->user_id(), 1234);
  EXPECT_EQ(profile->pass(), "s3cret");
  EXPECT_EQ(Prefs::getString("firstlaunch_check_version", ""), "1.0.0");
  EXPECT_FALSE(profile->customizableModeLocked());
  EXPECT_EQ(profile->vipPoint(), 0);
  // Coins are also held in memory, so the reset has to refresh that copy along with the store;
  // otherwise the old balance of 900 would still be returned.
  EXPECT_EQ(profile->coins(), 0);
  EXPECT_EQ(profile->tickets(), 1);
  EXPECT_FLOAT_EQ(profile->level(), 1.0f);
  EXPECT_FLOAT_EQ(profile->sfxVolume(), 1.0f);
  EXPECT_EQ(PlayerProfile::launchCount(), 0);
  EXPECT_EQ(profile->latestCointransactions(), "");
  // The device id is not among the kept identity values: the reset drops it and the next read
  // generates another.
  EXPECT_NE(PlayerProfile::deviceUniqueIdentifier(), id);
  EXPECT_EQ(GameRoot::currentLevelType, MapType::Village);
  EXPECT_EQ(GameRoot::currentWeatherType, WeatherType::Day);
  EXPECT_EQ(GameRoot::currentGameType, GameMode::Racing);
  EXPECT_EQ(GameRoot::currentLaneType, LaneType::Oneway);
}

TEST_F(PlayerProfileTest, LoadGameRestoresTheRecordAndKeepsWhatItDoesNotCarry) {
  // The sound volume, the upgrade, the device id and the pass are set beforehand because the
  // record has no place for them. They show that loading lays the record over the existing data
  // and does not clear it first.
  profile->setSfxVolume(0.3f);
  profile->increaseNitroUpgradeLevel("bike_1");
  std::string id = PlayerProfile::deviceUniqueIdentifier();
  profile->setPass("s3cret");

  CloudSaveSnapshot s;
  s.PlayerName = "Ada";
  s.Level = 3.25f;
  s.Coins = 4200;
  s.Tickets = 6;
  s.VipPoint = 60;
  s.LastSelectedCarModel = "bike_3";
  s.shouldDisplayScenarioVideo = false;
  s.controlTutorialStpes = 4;
  s.purchasedCars = std::map<std::string, bool>{{"bike_3", true}};
  s.collectedMissions = std::map<int, bool>{{7, true}};
  // The record supplies bonus states by full store key. The second key names an unrelated value,
  // and copying it unchecked would overwrite the pass set above.
  s.raceBonusStateByLevel = std::map<std::string, bool>{{"City_race2_bonus", true}, {"pass", true}};
  int coinEvents = 0, nameEvents = 0;
  engine::SubscriptionSet subs;
  subs += PlayerProfile::coinsChanged.subscribe([&] { ++coinEvents; });
  subs += PlayerProfile::playerNameChanged.subscribe([&] { ++nameEvents; });
  engine::log::Capture capture;

  profile->LoadGame(s);

  EXPECT_EQ(profile->playerName(), "Ada");
  EXPECT_EQ(nameEvents, 1);
  // Loading replaces the coins without an event, a log entry or a version bump, while the player
  // name does raise its event. Anything that shows the balance has to be refreshed separately
  // after a load.
  EXPECT_EQ(coinEvents, 0);
  EXPECT_EQ(profile->coins(), 4200);
  EXPECT_EQ(profile->gameVersion(), 0);
  EXPECT_EQ(profile->tickets(), 6);
  EXPECT_FLOAT_EQ(profile->level(), 3.25f);
  EXPECT_EQ(profile->playerVipLevel(), 2);
  EXPECT_FALSE(PlayerProfile::shouldDisplayScenarioVideo());
  EXPECT_EQ(Prefs::getInt("tutorialStep", 0), 4);
  EXPECT_TRUE(profile->isCarPurchased("bike_3"));
  EXPECT_TRUE(Prefs::getInt("missCollect7", 0));
  EXPECT_TRUE(profile->getRaceBonusState(MapType::City, 2));
  EXPECT_EQ(profile->pass(), "s3cret");  // a record must not overwrite other keys
  // This record carries no race ids at all, so each map is set to -1.
  for (int m = 0; m < enumCount<MapType>(); ++m)
    EXPECT_EQ(profile->getCurrentRaceIdForLevel(static_cast<MapType>(m)), -1);
  // Not carried by the record, so kept.
  EXPECT_FLOAT_EQ(profile->sfxVolume(), 0.3f);
  EXPECT_EQ(profile->getNitroUpgradeLevelForCar("bike_1"), 1);
  EXPECT_EQ(PlayerProfile::deviceUniqueIdentifier(), id);

  auto lines = capture.lines();
  int errors = 0;
  bool moto = false;
  for (auto& l : lines) {
    // Adds one for each log line holding the message, since the comparison yields true or false.
    // The expected total of seven goes with the maps left without a race id.
    errors += l.find("Error getting currentRaceId for map:") != std::string::npos;
    moto = moto || l.find("Moto : bike_3  True") != std::string::npos;
    // The log lists loaded data, and the pass must not turn up in any line.
    EXPECT_EQ(l.find("s3cret"), std::string::npos);
  }
  EXPECT_EQ(errors, 7);
  EXPECT_TRUE(moto);

  // Now the ids are present but cover a single map. Desert takes 3, City, which is not listed,
  // reads 0 instead of -1, and the number 99 belongs to no map and must not disturb the load.
  s.currentRaceIdByLevel = std::map<int, int>{{static_cast<int>(MapType::Desert), 3}, {99, 5}};
  profile->LoadGame(s);
  EXPECT_EQ(profile->getCurrentRaceIdForLevel(MapType::Desert), 3);
  EXPECT_EQ(profile->getCurrentRaceIdForLevel(MapType::City), 0);
}

TEST_F(PlayerProfileTest, InterstitialRules) {
  // The limits come from the synced data on GameRoot, so one has to exist before the rules are
  // asked.
  auto* root = engine::GameObject::create("GameRoot")->addComponent<GameRoot>();
  root->syncedData.interstitialsMinPlay = 3;
  root->syncedData.interstitialsMinIntervalMulti = 60;
  // The two rules treat the limit differently: three plays satisfy the first, but the multiplayer
  // rule wants more than three.
  PlayerProfile::setPlayCount(2);
  EXPECT_FALSE(profile->shouldDisplayInterstitials());
  PlayerProfile::setPlayCount(3);
  EXPECT_TRUE(profile->shouldDisplayInterstitials());
  EXPECT_FALSE(profile->shouldDisplayInterstitialsForMulti());  // not more than 3 races
  PlayerProfile::setPlayCount(4);
  // Recording counts an impression and starts the 60-second pause, so the same play count is now
  // refused until 61 seconds have gone by.
  profile->recordInterstitialDisplay();
  EXPECT_EQ(profile->adImpressions(), 1);
  EXPECT_FALSE(profile->shouldDisplayInterstitialsForMulti());
  engine::Clock::advance(61);
  EXPECT_TRUE(profile->shouldDisplayInterstitialsForMulti());
  // The clock now stands before the recorded display, 61 - 3600 = -3539 seconds. Treating that as
  // too little time passed would block adverts for about an hour, so a negative interval counts as
  // allowed.
  engine::Clock::advance(-3600);  // set back
  EXPECT_TRUE(profile->shouldDisplayInterstitialsForMulti());
}

TEST_F(PlayerProfileTest, CachesSurviveScenesAndStaticsCountLaunches) {
  EXPECT_EQ(PlayerProfile::instance(), profile);
  profile->setCoins(12);
  // Coins come from the value held in memory, so 99 goes unnoticed and 12 is returned. The launch
  // count below does pick up a number written straight to the store.
  Prefs::setInt("coins", 99);  // bypasses the cache, as no part should
  EXPECT_EQ(profile->coins(), 12);
  Prefs::setInt("launchCount", 4);
  EXPECT_EQ(PlayerProfile::launchCount(), 4);
  PlayerProfile::setLaunchCount(5);
  EXPECT_EQ(Prefs::getInt("launchCount", 0), 5);
}

}  // namespace
