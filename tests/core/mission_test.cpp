/*
 * Tests the mission table, the rules that judge a mission, its titles and its stored flags. Rules
 * are pairs written as type:value and joined by semicolons; the tests feed counters into them and
 * ask for a status. The catalogue goes by the current mission id in the profile, and collected
 * flags are kept in the preferences, so they survive a catalogue that is destroyed and created
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "core/catalog_terms.h"
#include "core/cloud_save_snapshot.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

using namespace game;

namespace {

// Writes the rules in the form ParseRules reads, so the expected tables can hold plain strings.
std::string rulesText(const MissionRules& rules) {
  std::string out;
  for (const auto& [type, value] : rules.GetRulesArray()) {
    if (!out.empty()) out += ";";
    out += std::to_string(static_cast<int>(type)) + ":" + std::to_string(value);
  }
  return out;
}

class MissionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    profile = engine::GameObject::create("profile")->addComponent<PlayerProfile>();
    catalog = engine::GameObject::create("missions")->addComponent<MissionCatalog>();
  }

  // For ids in the table, 1 to 100: GetMissionById gives null for one it lacks, and the reference
  // needs a mission behind it. The reference is good only as long as the present catalogue lives.
  Mission& mission(int id) {
    Mission* m = catalog->GetMissionById(id);
    EXPECT_NE(m, nullptr);
    return *m;
  }

  PlayerProfile* profile = nullptr;
  MissionCatalog* catalog = nullptr;
};

TEST_F(MissionTest, TheTableRepeatsElevenTemplatesOverNineCycles) {
  ASSERT_EQ(catalog->GetNumMissions(), 100);
  const std::vector<std::string> cycle1 = {"5:1", "8:1", "7:4",     "1:1",  "6:4", "2:1;0:5000;3:1",
                                           "9:1", "2:1;7:5;4:1", "0:10000", "10:1", "11:2"};
  const std::vector<std::string> cycle9 = {"5:9", "8:9", "7:12",     "1:9",  "6:36", "2:1;0:16000;3:1",
                                           "9:9", "2:1;7:13;4:1", "0:26000", "10:9", "11:10"};
  const MissionType types[] = {MissionType::Mission2, MissionType::Mission3, MissionType::Mission1,
                               MissionType::Mission5, MissionType::Mission6, MissionType::Mission9,
                               MissionType::Mission7, MissionType::Mission8, MissionType::Mission4,
                               MissionType::Mission17, MissionType::Mission18};
  for (int position = 1; position <= 11; ++position) {
    SCOPED_TRACE(position);
    const Mission& first = catalog->missions[static_cast<size_t>(position - 1)];
    // A mission's id is (cycle - 1) * 11 + position, so the ninth cycle starts after 88 and ends
    // at 99. Its first rule has grown from 5:1 to 5:9.
    const Mission& last = catalog->missions[static_cast<size_t>(88 + position - 1)];
    EXPECT_EQ(first.id, position);
    EXPECT_EQ(last.id, 88 + position);
    EXPECT_EQ(rulesText(first.rules), cycle1[static_cast<size_t>(position - 1)]);
    EXPECT_EQ(rulesText(last.rules), cycle9[static_cast<size_t>(position - 1)]);
    EXPECT_EQ(first.type, types[position - 1]);
    EXPECT_EQ(last.type, types[position - 1]);
  }
  // The hundredth stands outside the cycles: as position 1 of a tenth it would have type Mission2,
  // but it has Mission1 and a rule value of its own.
  const Mission& hundredth = catalog->missions.back();
  EXPECT_EQ(hundredth.id, 100);
  EXPECT_EQ(hundredth.type, MissionType::Mission1);
  EXPECT_EQ(rulesText(hundredth.rules), "7:29");
  for (const Mission& m : catalog->missions) {
    EXPECT_EQ(m.mapType, MapType::Village);
    EXPECT_EQ(m.prizeType, MissionPrizeType::Coin);
  }
  EXPECT_EQ(mission(1).prizeValue, 1000);
  EXPECT_EQ(mission(61).prizeValue, 30890);
  EXPECT_EQ(mission(100).prizeValue, 52000);
  // Prizes do not rise throughout, so nothing may rely on their being sorted by id.
  EXPECT_LT(mission(73).prizeValue, mission(72).prizeValue);
  EXPECT_LT(mission(77).prizeValue, mission(76).prizeValue);
}

struct Counters {
  int score = 0, elapsed = 0, timeLeft = 0, nitro = 0, brake = 0, distance = 0, trucks = 0;
};

// Sets all seven counters, because cases share the rules of one mission and would otherwise
// inherit values from the case before.
void apply(MissionRules& rules, const Counters& c) {
  rules.SetScore(c.score);
  rules.SetElapsedTime(c.elapsed);
  rules.SetTimeLeft(c.timeLeft);
  rules.SetNitroUsed(c.nitro);
  rules.SetBrakeUsed(c.brake);
  rules.SetDistance(c.distance);
  rules.SetNearPassTruckCount(c.trucks);
}

TEST_F(MissionTest, MissionsAreJudgedAtTheirEdges) {
  struct Case {
    int id;
    const char* what;
    Counters counters;
    MissionStatus expected;
  };
  // Rules count in larger units than the counters: mission 1 has 5:1, one kilometre, and is done
  // at 1000 m; mission 4 has 1:1, one minute, and is done at 60 s. Mission 6 joins a minute, 5000
  // points and no nitro. Exactly 0 s left still wins while -1 fails, a broken limit outweighs a
  // goal already reached, and keeping the limits alone does not finish a mission.
  const Case cases[] = {
      {1, "999 m", {.distance = 999}, MissionStatus::Unfinished},
      {1, "1000 m", {.distance = 1000}, MissionStatus::Finished},
      {4, "59 s", {.elapsed = 59}, MissionStatus::Unfinished},
      {4, "60 s", {.elapsed = 60}, MissionStatus::Finished},
      {6, "start", {.elapsed = 0, .timeLeft = 60}, MissionStatus::Unfinished},
      {6, "4999 points", {.score = 4999, .elapsed = 59, .timeLeft = 1}, MissionStatus::Unfinished},
      {6, "5000 points within the minute", {.score = 5000, .elapsed = 40, .timeLeft = 20}, MissionStatus::Finished},
      {6, "5000 points on the minute", {.score = 5000, .elapsed = 60, .timeLeft = 0}, MissionStatus::Finished},
      {6, "time out", {.score = 4000, .elapsed = 61, .timeLeft = -1}, MissionStatus::Failed},
      {6, "nitro used", {.score = 100, .elapsed = 5, .timeLeft = 55, .nitro = 1}, MissionStatus::Failed},
      {6, "nitro used after the goal", {.score = 6000, .elapsed = 5, .timeLeft = 55, .nitro = 1},
       MissionStatus::Failed},
      {8, "brake used", {.elapsed = 5, .timeLeft = 55, .brake = 1}, MissionStatus::Failed},
      {7, "trucks passed", {.trucks = 1}, MissionStatus::Finished},
      {7, "no trucks", {.trucks = 0}, MissionStatus::Unfinished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.id << ": " << c.what);
    MissionRules& rules = mission(c.id).GetRules();
    apply(rules, c.counters);
    EXPECT_EQ(rules.GetMissionsStatus(), c.expected);
  }
}

TEST(MissionRules, MalformedEntriesAreSkippedAndZeroRulesIgnored) {
  MissionRules rules;
  // Two entries survive, 5:1 and 8:2. Dropped are text without a colon, an entry of three parts
  // (so 7:2:3 gives no rule of type 7), the empty entry, a type or value that is not a number, and
  // the types -1 and 12, which lie outside the range.
  rules.ParseRules("5:1;bad;7:2:3;;x:4;3:y;12:1;-1:5;8:2");
  EXPECT_EQ(rules.GetRulesArray().size(), 2u);
  EXPECT_EQ(rules.GetRuleValue(RuleType::Distance), 1);
  EXPECT_EQ(rules.GetRuleValue(RuleType::NearPassBusCount), 2);
  EXPECT_FALSE(rules.IsRuleExist(RuleType::TotalNearPassCount));
  EXPECT_EQ(rules.GetRuleValue(RuleType::TimeLeft), 0);

  EXPECT_FALSE(rules.AddRule(RuleType::Distance, 9)) << "a type has one rule";
  EXPECT_EQ(rules.GetRuleValue(RuleType::Distance), 1);
  rules.SetRuleValue(RuleType::Distance, 0);
  rules.SetRuleValue(RuleType::TimeLeft, 0);
  // Would fail the mission if the time rule counted; at 0 it does not, and the distance, not
  // covered at all, does not hold it back either. That leaves the 2 buses.
  rules.SetTimeLeft(-5);
  rules.SetNearPassBusCount(2);
  EXPECT_EQ(rules.GetMissionsStatus(), MissionStatus::Finished) << "rules of 0 neither fail nor hold back";

  MissionRules police;
  police.ParseRules("10:2;11:3");
  police.SetEliminatedPoliceCount(2);
  // The first goal is met and the second is one short, 2 of 3; both have to hold at once.
  police.SetNearPassWhileWheelieCount(2);
  EXPECT_EQ(police.GetMissionsStatus(), MissionStatus::Unfinished);
  police.SetNearPassWhileWheelieCount(3);
  EXPECT_EQ(police.GetMissionsStatus(), MissionStatus::Finished);
}

TEST_F(MissionTest, TitlesFillTheRuleValuesIntoTheTermOrTheFallback) {
  EXPECT_EQ(mission(1).title, "Ride 1 km");
  EXPECT_EQ(mission(7).title, "Near miss 1 trucks at high speed") << "the text names what is judged";
  EXPECT_EQ(mission(8).title, "Near miss 5 cars in 1 minutes at high speed without using the brake");

  // Two languages of the engine's localisation: one without mission terms, one with a single term.
  const std::string dir = testing_support::makeTempDir("redline-mission-terms");
  // Each temporary stream closes at the end of its statement, so the files are complete before
  // setLanguage reads them.
  std::ofstream(dir + "/xx.json") << "{}";
  std::ofstream(dir + "/de.json") << R"({"mission2": "{5} km fahren"})";
  engine::Localization::setFolder(dir);
  ASSERT_TRUE(engine::Localization::setLanguage("xx"));
  // {5} stands for the value of the rule of type 5, here 5:2. The language has no term for
  // Mission2, so the text given here is used.
  Mission ride(3, MissionType::Mission2, MapType::Village, "Ride {5} km", MissionPrizeType::Coin, 10, "5:2");
  EXPECT_EQ(ride.title, "Ride 2 km");
  // Titles are stored text, so the catalogue is told to fill them again after a change of
  // language. Mission 7 now says police cars where the earlier term said trucks, which shows that
  // the fallback is in use.
  catalog->RetranslateMissions();
  EXPECT_EQ(mission(7).title, "Near miss 1 police cars at high speed");

  ASSERT_TRUE(engine::Localization::setLanguage("de"));
  catalog->RetranslateMissions();
  // Mission 12 is position 1 of the second cycle: its type Mission2 picks the term, and its rule
  // 5:2 supplies the 2.
  EXPECT_EQ(mission(12).title, "2 km fahren");
}

TEST_F(MissionTest, CurrentMissionFollowsTheProfileAndEndsAfterTheLast) {
  EXPECT_EQ(catalog->GetCurrentMission(), &mission(1));
  profile->setCurrentMissionId(100);
  EXPECT_EQ(catalog->GetCurrentMission()->id, 100);
  profile->setCurrentMissionId(101);
  // Past the last mission there is no current one, and the finished check has to answer false for
  // it.
  EXPECT_EQ(catalog->GetCurrentMission(), nullptr);
  EXPECT_FALSE(catalog->IsCurrentMissionFinished());
  EXPECT_EQ(catalog->GetMissionById(0), nullptr);

  profile->setCurrentMissionId(5);
  mission(5).setIsFinished(true);
  EXPECT_TRUE(catalog->IsCurrentMissionFinished());
  EXPECT_EQ(engine::Prefs::getInt("missFinish5", 0), 1);
}

TEST_F(MissionTest, CollectedRewardsAreKeptUnderOneKeyAcrossWakes) {
  profile->setCurrentMissionId(6);
  // Counts the missions below the current id: with 6 as current, 1 to 5 give 5, and collecting 2
  // and 4 leaves 3.
  EXPECT_EQ(catalog->GetUncollectedRewardsCount(), 5);
  mission(2).setIsCollected(true);
  mission(4).setIsCollected(true);
  mission(6).setIsCollected(true);  // not yet reached: does not count
  EXPECT_EQ(engine::Prefs::getInt("missCollect2", 0), 1);
  EXPECT_EQ(catalog->GetUncollectedRewardsCount(), 3);

  // The step lets the destruction take effect before a new catalogue is made. The old pointer is
  // dead by then and must be replaced, as mission() goes through it.
  engine::GameObject::destroy(catalog->gameObject());
  step();
  EXPECT_EQ(MissionCatalog::instance(), nullptr);
  catalog = engine::GameObject::create("missions")->addComponent<MissionCatalog>();
  EXPECT_EQ(MissionCatalog::instance(), catalog);
  EXPECT_TRUE(mission(2).isCollected()) << "a new wake keeps what was collected";
  EXPECT_EQ(catalog->GetUncollectedRewardsCount(), 3);
}

// Whoever writes a mission's collected flag (the profile, the mission record or a
// cloud restore), every reader sees it, also after the catalogue wakes again.
TEST_F(MissionTest, TheProfileTheRecordAndTheRestoreShareTheCollectedFlag) {
  struct Case {
    const char* writer;
    std::function<void(int, bool)> write;
  };
  // The writers look up catalog at the moment of the call, so they still work after the loop has
  // put a new catalogue in its place.
  const Case cases[] = {
      {"profile", [&](int id, bool v) { profile->setIsMissionRewardCollected(id, v); }},
      {"mission record", [&](int id, bool v) { mission(id).setIsCollected(v); }},
      {"cloud restore",
       [&](int id, bool v) {
         CloudSaveSnapshot s;
         s.collectedMissions = std::map<int, bool>{{id, v}};
         profile->LoadGame(s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    // Clears what the previous writer left, so a flag found later comes from this one.
    engine::Prefs::deleteAll();
    EXPECT_FALSE(profile->getIsMissionRewardCollected(3));
    c.write(3, true);
    EXPECT_TRUE(profile->getIsMissionRewardCollected(3));
    EXPECT_TRUE(mission(3).isCollected());
    EXPECT_FALSE(profile->getIsMissionRewardCollected(4)) << "only that mission";

    engine::GameObject::destroy(catalog->gameObject());
    step();
    catalog = engine::GameObject::create("missions")->addComponent<MissionCatalog>();
    EXPECT_TRUE(mission(3).isCollected()) << "a new wake keeps it";
    profile->setCurrentMissionId(5);
    // With 5 as current, missions 1 to 4 count; number 3 is collected, which leaves three.
    EXPECT_EQ(catalog->GetUncollectedRewardsCount(), 3);

    c.write(3, false);
    EXPECT_FALSE(profile->getIsMissionRewardCollected(3));
    EXPECT_FALSE(mission(3).isCollected());
  }
}

}  // namespace
