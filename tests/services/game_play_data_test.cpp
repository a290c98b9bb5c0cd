// The cloud-save snapshot: the writer's exact text, the merge's version rules,
// what a merge writes and what it leaves, and the snapshots it refuses whole.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>

#include <nlohmann/json.hpp>

#include "services/game_play_data.h"
#include "tests/services/games_service_fixture.h"

using namespace game;
using Json = nlohmann::ordered_json;

namespace {

// Fixture for the snapshot tests. The local side is usually the fixture profile at version 6, the
// cloud side a snapshot from cloud() handed to merge(), so a merge test decides which side is
// newer by choosing the two versions.
class GamePlayDataTest : public games_service_test::GamesServiceFixture {
 protected:
  // Signed in with nothing in the cloud and nothing uploaded yet.
  void signIn() {
    // Null bytes make the load at sign-in upload nothing, while an empty string would already send
    // a first snapshot. The switch to an empty save therefore waits until deliverAll() has
    // answered that load.
    service->savedBytes = std::nullopt;
    startManagers();
    service->deliverAll();
    service->savedBytes = std::string{};
    // Signing in also raises the profile's version, so a test that needs a known one sets it after
    // this call.
    service->commits.clear();
  }
  void merge(const std::string& text) {
    GamePlayData::DealCloudData(text);
    service->deliverAll();
  }
  // A cloud copy differing from the fixture in every value.
  static Json cloud(int version) {
    // The lists are positional: one digit per bike in catalogue order, seven race ids in map
    // order, and four values in each police or free-ride list. The best distance is in metres,
    // while the profile holds kilometres.
    return Json{{"SavedDataVersion", version}, {"PlayerName", "Cloud"},      {"Avatar", "Avatars/racer_01"},
                {"Country", "de"},             {"PlayerVipPoint", 77},       {"MissionId", 40},
                {"Level", 9.5},                {"Tickets", 8},               {"Coins", 9999},
                {"SelectedLevel", "winter2"},  {"SelectedLaneType", "ONEWAY"}, {"SelectedGameType", "FreeRide"},
                {"HighScore", 70000},          {"HighscoreForMaxDistance", 20000},
                {"CarPurchased", "110000000000"}, {"MapLevelPassed", "9,8,7,6,5,4,3"},
                {"PoliceMaxDistance", "1,2,3,4.5"}, {"PoliceMaxEliminated", "5,6,7,8"},
                {"FreeRideDistance", "4,3,2,1"}};
  }
};

TEST_F(GamePlayDataTest, TheWriterGivesTheSnapshotLineAndRaisesTheVersion) {
  writeFixtureProfile();
  // Writing has a side effect: version 6 in the profile becomes 7, and the text carries that 7.
  // The best distance of 12.9 km goes out as 12000, whole kilometres times 1000, while the per-map
  // lists keep their fractions. The text is compared whole, so member order and spacing count too.
  EXPECT_EQ(GamePlayData::GetUploadString(),
            R"({"SavedDataVersion":7, "PlayerName":"Mara","Avatar":"Avatars/player","Country":"it","PlayerVipPoint":55, )"
            R"("MissionId":12,"Level":7.25,"Tickets":30,"Coins":125000,"SelectedLevel":"Winter","SelectedLaneType":"Twoway",)"
            R"("SelectedGameType":"Police","HighScore":48210,"HighscoreForMaxDistance":12000,"CarPurchased":"100000000100",)"
            R"("MapLevelPassed":"5,3,1,0,0,0,0","PoliceMaxDistance":"2.5,0,12.9,0","PoliceMaxEliminated":"4,0,2,0",)"
            R"("FreeRideDistance":"3.75,0,0,1.5"})");
  EXPECT_EQ(profile->gameVersion(), 7);
  EXPECT_FLOAT_EQ(profile->highscoreForMaxDistance(), 12.9f) << "the profile keeps its own best";

  profile->setGameVersion(-4);  // a version below zero is written as 1
  EXPECT_NE(GamePlayData::GetUploadString().find(R"({"SavedDataVersion":1, )"), std::string::npos);
}

TEST_F(GamePlayDataTest, NamesWithQuotesBackslashesOrBrokenUtf8RoundTripAsOneReadableSnapshot) {
  signIn();
  // Without escaping, the second name would close its own string and start a Coins member, and its
  // country holds a raw newline, which JSON does not allow inside a string. In the third, the byte
  // ff cannot occur in UTF-8 and comes back as U+FFFD, the three bytes ef bf bd.
  const struct {
    std::string name, country, restoredName;
  } cases[] = {
      {R"(Ann "Ace" \ 1\)", R"(a"b)", R"(Ann "Ace" \ 1\)"},
      {"Zo\xc3\xab\",\"Coins\":1", "x\ny", "Zo\xc3\xab\",\"Coins\":1"},
      {"Bad\xff", "", "Bad\xef\xbf\xbd"},  // invalid UTF-8 comes back replaced, not unreadable
  };
  for (const auto& c : cases) {
    writeFixtureProfile();
    profile->setPlayerName(c.name);
    profile->setPlayerCountry(c.country);
    const std::string text = GamePlayData::GetUploadString();
    auto parsed = Json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    EXPECT_EQ(parsed.size(), 19u) << "no text adds a member: " << text;

    profile->setPlayerName("Someone else");
    profile->setPlayerCountry("zz");
    // The snapshot carries version 7. A local 3 makes it the newer one; an equal version would
    // leave the changed name in place.
    profile->setGameVersion(3);
    merge(text);
    EXPECT_EQ(profile->playerName(), c.restoredName);
    EXPECT_EQ(profile->playerCountry(), c.country);
    EXPECT_EQ(profile->gameVersion(), 7);
    EXPECT_EQ(profile->coins(), 125000);
  }
}

TEST_F(GamePlayDataTest, ANewerCloudCopyReplacesItsValuesAndWritesNothingElse) {
  signIn();
  writeFixtureProfile();
  profile->setSfxVolume(0.25f);
  profile->setControlMode(ControlMode::BUTTONS);
  profile->increaseNitroUpgradeLevel(root->cars[0].model);
  profile->addCoins(5, CoinTransactionReason::QUEST);  // a coin log entry, and version 7
  const std::string device = PlayerProfile::deviceUniqueIdentifier();
  const std::string coinLog = profile->latestCointransactions();
  int coinEvents = 0;
  auto sub = PlayerProfile::coinsChanged.subscribe([&] { ++coinEvents; });
  // Taken after the local changes above, so a difference found later comes from the merge alone.
  const auto before = storeDump();

  merge(cloud(9).dump());

  EXPECT_EQ(profile->gameVersion(), 9);
  EXPECT_EQ(profile->playerName(), "Cloud");
  EXPECT_EQ(profile->playerAvatar(), "Avatars/racer_01");
  EXPECT_EQ(profile->playerCountry(), "de");
  EXPECT_EQ(profile->vipPoint(), 77);
  EXPECT_EQ(profile->currentMissionId(), 40);
  EXPECT_FLOAT_EQ(profile->level(), 9.5f);
  EXPECT_EQ(profile->tickets(), 8);
  EXPECT_EQ(profile->coins(), 9999) << "overwritten, not added";
  EXPECT_EQ(profile->selectedLevel(), MapType::Winter2) << "value names match whatever their case";
  EXPECT_EQ(profile->selectedLaneType(), LaneType::Oneway);
  EXPECT_EQ(profile->selectedGameType(), GameMode::FreeRide);
  EXPECT_EQ(profile->highscore(), 70000);
  // The cloud's 20000 metres become 20 km, which beats the local 12.9; a smaller cloud value would
  // not lower the record.
  EXPECT_FLOAT_EQ(profile->highscoreForMaxDistance(), 20.0f);
  // The cloud list marks just the first two bikes as bought, so the tenth, bought in the fixture
  // profile, is taken away again.
  for (size_t i = 0; i < root->cars.size(); ++i)
    EXPECT_EQ(profile->isCarPurchased(root->cars[i].model), i < 2) << root->cars[i].model << " can also be un-bought";
  EXPECT_EQ(profile->getCurrentRaceIdForLevel(MapType::Village), 9);
  EXPECT_EQ(profile->getCurrentRaceIdForLevel(MapType::Desert2), 3);
  EXPECT_FLOAT_EQ(profile->getPoliceRaceMaxDistance(MapType::City), 4.5f);
  EXPECT_EQ(profile->getPoliceRaceMaxEliminated(MapType::Desert), 6);
  EXPECT_FLOAT_EQ(profile->getCustomRaceMaxDistance(MapType::Village), 4.0f);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_TRUE(service->commits.empty());

  EXPECT_EQ(PlayerProfile::deviceUniqueIdentifier(), device);
  EXPECT_EQ(profile->latestCointransactions(), coinLog) << "no coin log entry";
  EXPECT_FLOAT_EQ(profile->sfxVolume(), 0.25f);
  EXPECT_EQ(profile->controlMode(), ControlMode::BUTTONS);
  EXPECT_EQ(profile->getNitroUpgradeLevelForCar(root->cars[0].model), 1);
  // regex_match needs the whole key to fit, so a key that merely starts with a listed name still
  // fails. A snapshot member stored under a new key has to be added here.
  const std::regex snapshotKeys(
      "name|playerAvatar|playerCountry|playerVipPoint|currentMissionId|playerLevel|ticketCount|coins|"
      "lastSelected(Level|LaneType|GameMode)|highscore|highscoreForMaxDistance|version|carPurchased_.*|"
      ".*_currentRace|policeMaxDist_.*|policeMaxEliminated_.*|customMaxDist_.*");
  for (auto& [key, value] : storeDump()) {
    if (before.count(key) == 0 || before.at(key) != value) {
      EXPECT_TRUE(std::regex_match(key, snapshotKeys)) << "the merge wrote '" << key << "'";
    }
  }
}

TEST_F(GamePlayDataTest, TheHigherVersionWins) {
  const struct {
    int local;
    const char* text;  // empty: the cloud holds nothing yet
    bool uploads, applies;
  } cases[] = {
      {9, "cloud 7", true, false},  // the device is newer: its snapshot goes up
      {7, "cloud 7", false, false}, // equal: nothing changes, nothing goes up
      {5, "cloud 7", false, true},
      {5, "", true, false},
  };
  signIn();
  for (const auto& c : cases) {
    writeFixtureProfile();
    profile->setGameVersion(c.local);
    service->commits.clear();
    const auto before = storeDump();
    merge(std::string(c.text).empty() ? std::string{} : cloud(7).dump());
    ASSERT_EQ(service->commits.size(), c.uploads ? 1u : 0u) << c.local << " " << c.text;
    if (c.uploads) {
      // An upload goes through the writer, which raises the version: a local 9 is sent and kept as
      // 10, and 5 against an empty cloud becomes 6.
      EXPECT_EQ(profile->gameVersion(), c.local + 1);
      EXPECT_EQ(Json::parse(service->commits[0])["SavedDataVersion"], c.local + 1);
      EXPECT_EQ(profile->playerName(), "Mara");
    } else if (c.applies) {
      EXPECT_EQ(profile->playerName(), "Cloud");
      EXPECT_EQ(profile->gameVersion(), 7);
    } else {
      EXPECT_EQ(storeDump(), before) << "equal versions change nothing";
    }
  }
}

TEST_F(GamePlayDataTest, BestDistancesTravelAsWholeKilometresAndNeverLowerTheRecord) {
  signIn();
  const struct {
    float local, restored;
  } cases[] = {{0.0f, 12.0f}, {12.9f, 12.9f}, {30.0f, 30.0f}};
  for (const auto& c : cases) {
    // Removes the record left by the round before, so each round begins from its own local value.
    store.deleteKey("highscoreForMaxDistance");
    profile->setHighscoreForMaxDistance(c.local);
    // Version 0 lets the cloud's 1 win each time, so what is tested is the record's own rule: the
    // larger distance stays, 12.9 against 12 for example.
    profile->setGameVersion(0);
    Json j = cloud(1);
    j["HighscoreForMaxDistance"] = 12000;
    merge(j.dump());
    EXPECT_FLOAT_EQ(profile->highscoreForMaxDistance(), c.restored) << c.local;
  }
  // The fraction of a kilometre is cut off before the change to metres: 12.9 becomes 12, then
  // 12000, and 0.5 becomes 0. Infinities and NaN give 0, and 3.0e9 km, far beyond the int range in
  // metres, is capped at INT_MAX.
  const struct {
    float best;
    int sent;
  } distances[] = {{12.9f, 12000},
                   {0.5f, 0},
                   {std::numeric_limits<float>::infinity(), 0},
                   {-std::numeric_limits<float>::infinity(), 0},
                   {std::nanf(""), 0},
                   {3.0e9f, INT_MAX}};
  for (const auto& d : distances) EXPECT_EQ(GamePlayData::distanceForBoard(d.best), d.sent) << d.best;
}

TEST_F(GamePlayDataTest, OptionalValuesThatAreMissingOrOfTheWrongSizeKeepTheLocalOnes) {
  signIn();
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
  } cases[] = {
      {"missing", [](Json& j) {
         for (const char* key : {"PlayerVipPoint", "CarPurchased", "MapLevelPassed", "PoliceMaxDistance",
                                 "PoliceMaxEliminated", "FreeRideDistance"})
           j.erase(key);
       }},
      {"one short", [](Json& j) {
         j["CarPurchased"] = "11000000000";  // 11 of 12 bikes
         j["MapLevelPassed"] = "9,8,7,6,5,4";
         j["PoliceMaxDistance"] = "1,2,3";
         j["PoliceMaxEliminated"] = "5,6,7,8,9";
         j["FreeRideDistance"] = "";
         j.erase("PlayerVipPoint");
       }},
  };
  for (const auto& c : cases) {
    writeFixtureProfile();
    Json j = cloud(9);
    c.edit(j);
    merge(j.dump());
    SCOPED_TRACE(c.what);
    EXPECT_EQ(profile->playerName(), "Cloud") << "the rest is applied";
    EXPECT_EQ(profile->gameVersion(), 9);
    EXPECT_EQ(profile->vipPoint(), 55);
    // The local bikes, first and tenth, stay. A list of the wrong size is skipped whole, not
    // applied as far as it goes: otherwise 9,8,7,6,5,4 would turn Village's race id from 5 into 9.
    for (size_t i = 0; i < root->cars.size(); ++i)
      EXPECT_EQ(profile->isCarPurchased(root->cars[i].model), i == 0 || i == 9) << i;
    EXPECT_EQ(profile->getCurrentRaceIdForLevel(MapType::Village), 5);
    EXPECT_FLOAT_EQ(profile->getPoliceRaceMaxDistance(MapType::Winter), 12.9f);
    EXPECT_EQ(profile->getPoliceRaceMaxEliminated(MapType::Village), 4);
    EXPECT_FLOAT_EQ(profile->getCustomRaceMaxDistance(MapType::Village), 3.75f);
  }
}

TEST_F(GamePlayDataTest, ASnapshotThatIsNotWholeAndWellFormedChangesNothingAndUploadsNothing) {
  signIn();
  // Leaving out an optional member is accepted, but one that is present must be well formed: a
  // null VIP value, or inf in a list of the right size, refuses the whole snapshot. Coins must be
  // a whole number within int, so 1e12 and 12.5 both fail.
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
  } cases[] = {
      {"no Coins", [](Json& j) { j.erase("Coins"); }},
      {"an unknown map", [](Json& j) { j["SelectedLevel"] = "Mars"; }},
      {"no version", [](Json& j) { j.erase("SavedDataVersion"); }},
      {"a level in quotes", [](Json& j) { j["Level"] = "7"; }},
      {"coins beyond the int range", [](Json& j) { j["Coins"] = 1e12; }},
      {"coins as a fraction", [](Json& j) { j["Coins"] = 12.5; }},
      {"a name that is a number", [](Json& j) { j["PlayerName"] = 5; }},
      {"a VIP value of null", [](Json& j) { j["PlayerVipPoint"] = nullptr; }},
      {"a race id that is no number", [](Json& j) { j["MapLevelPassed"] = "9,x,7,6,5,4,3"; }},
      {"an infinite distance", [](Json& j) { j["PoliceMaxDistance"] = "1,inf,3,4"; }},
      {"a bike list that is a number", [](Json& j) { j["CarPurchased"] = 1; }},
  };
  for (const auto& c : cases) {
    writeFixtureProfile();
    const auto before = storeDump();
    // Version 9 beats the fixture's 6, so an unchanged store shows a refusal and not the version
    // rule at work.
    Json j = cloud(9);
    c.edit(j);
    merge(j.dump());
    EXPECT_EQ(storeDump(), before) << c.what;
  }
  for (const char* text : {"[1,2,3]", "{\"SavedDataVersion\":9, \"PlayerName\":\"Cl", "\x01\x02", "null"}) {
    writeFixtureProfile();
    profile->setGameVersion(20);  // even a newer device uploads nothing over a copy it cannot read
    const auto before = storeDump();
    merge(text);
    EXPECT_EQ(storeDump(), before) << text;
  }
  // The commits were last cleared in signIn(), so this one check covers the cases of both loops.
  EXPECT_TRUE(service->commits.empty());
}

}  // namespace
