/*
 * Checks the catalogue loader from both sides: the shipped data must load and cover each enum
 * value the game can ask for, and damaged data must be refused with an error that names the file
 * and, where there is one, the entry. For the second part the fixture copies the shipped assets
 * into a temporary directory, and each case spoils one file there, loads the copy and puts the
 * shipped file back. Damage is done in three ways: by editing the parsed JSON, by replacing text
 * where a number would not survive parsing, and by cutting off or deleting the file. The last test
 * follows good data into a RaceCatalog that wakes on it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "core/catalog_loader.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

using namespace game;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST(CatalogLoader, TheShippedDataPassesAndCoversWhatTheGameNeeds) {
  auto loaded = CatalogLoader::loadGameData();
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  const GameData& data = loaded.value;

  ASSERT_GE(data.bikes.size(), 10u);
  std::set<std::string> models;
  // Each flag turns true once some bike has the trait and stays true, so the check after the loop
  // asks for at least one bike of each sort. The range of prices and the bikes with and without
  // nitro are thus properties the shipped file must keep.
  bool free = false, expensive = false, noNitro = false, nitro = false;
  for (const BikeModel& b : data.bikes) {
    models.insert(b.model);
    free = free || b.price == 0;
    expensive = expensive || b.price >= 200000;
    noNitro = noNitro || b.nitro == 0;
    nitro = nitro || b.nitro > 0;
    // The address difference is the bike's position in the vector, which works because b is a
    // reference into it and not a copy.
    EXPECT_EQ(b.index, static_cast<int>(&b - data.bikes.data()));
  }
  EXPECT_TRUE(free && expensive && noNitro && nitro);
  EXPECT_EQ(data.bikes.front().model, "aprilia_sm750") << "the first bike is the one given away";
  EXPECT_TRUE(models.count("kawasaki_ninja_zx10r"));

  ASSERT_EQ(data.career.maps.size(), 7u);
  std::set<RaceMode> modes;
  std::set<RaceBonusCondition> bonuses;
  for (const MapRaceList& map : data.career.maps) {
    EXPECT_EQ(map.races.back().raceMode, RaceMode::Boss) << map.name;
    for (const RaceDefinition& r : map.races) {
      modes.insert(r.raceMode);
      bonuses.insert(r.bonusType);
      EXPECT_EQ(r.racingType, RacingType::NormalRacing);
    }
  }
  // A set holds each value once, so a size equal to the enum's count means that every mode occurs
  // somewhere in the maps. Adding an enum value without a race that uses it fails here.
  EXPECT_EQ(static_cast<int>(modes.size()), enumCount<RaceMode>());
  EXPECT_EQ(static_cast<int>(bonuses.size()), enumCount<RaceBonusCondition>());
  EXPECT_EQ(data.career.dailyRaces.size(), 6u);
  EXPECT_FALSE(data.career.rewardRaces.empty());
  EXPECT_EQ(data.career.mapEntries.size(), 7u);

  EXPECT_EQ(static_cast<int>(data.racers.size()), enumCount<RacerLabel>());
  // Every pairing of a control mode with an acceleration mode needs a mapping, so the two loops
  // walk the whole grid.
  for (int c = 0; c < enumCount<ControlMode>(); ++c)
    for (int a = 0; a < enumCount<AccelerationMode>(); ++a)
      EXPECT_NE(findControlMapping(data.controlMappings, static_cast<ControlMode>(c), static_cast<AccelerationMode>(a)),
                nullptr);
  // A case whose draw list is empty would have nothing to give.
  EXPECT_FALSE(casePrizeDrawList(data.casePrizes.standard).empty());
  EXPECT_FALSE(casePrizeDrawList(data.casePrizes.premium).empty());
  EXPECT_EQ(data.weatherSlots.size(), 3u);
  // The online win track: three rising thresholds, three rewards for each of maps 0 to 3.
  EXPECT_EQ(data.onlineRewards.firstRewardCount, 10);
  EXPECT_EQ(data.onlineRewards.secondRewardCount, 25);
  EXPECT_EQ(data.onlineRewards.thirdRewardCount, 50);
  // Four maps with three rewards each make 12, stored in one flat list: entry 0 is the first
  // reward of map 0 and entry 11 the last of map 3. The size is asserted first because those
  // entries are then read by index.
  ASSERT_EQ(data.onlineRewards.multiplayerRewards.size(), 12u);
  EXPECT_EQ(data.onlineRewards.multiplayerRewards[0].type, CaseRewardKind::COIN);
  EXPECT_GT(data.onlineRewards.multiplayerRewards[0].count, 0);
  EXPECT_EQ(data.onlineRewards.multiplayerRewards[11].type, CaseRewardKind::GOLD_CASE);
  // The lookups run on a copy because data is a const reference.
  StoreCatalog store = data.store;
  ASSERT_NE(store.getTicketPackWithID("com.zkp.ticket_4"), nullptr);
  EXPECT_EQ(store.getCoinPackWithID("com.zkp.coin_9"), nullptr);
}

// A copy of the shipped data with one file changed.
class BrokenDataTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id keeps two builds' test runs on one machine (plain and sanitizer) apart.
    dir = fs::temp_directory_path() / ("redline_catalog_" +
                                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                       "_" + std::to_string(::getpid()));
    // A run that was cut short can leave this directory behind, and the copy below, which has no
    // overwrite option, fails on a file that already exists.
    fs::remove_all(dir);
    fs::copy(CatalogLoader::assetRoot(), dir, fs::copy_options::recursive);
  }
  void TearDown() override {
    fs::remove_all(dir);
    EngineFixture::TearDown();
  }
  // Parses one file of the copy, lets the caller change the JSON and writes it back. The file has
  // to be valid JSON beforehand, since the parser throws otherwise, and the whole text is laid out
  // anew.
  void edit(const std::string& file, const std::function<void(json&)>& change) {
    json j;
    {
      // The inner block closes the reader before the same path is opened for writing.
      std::ifstream in(dir / file);
      in >> j;
    }
    change(j);
    // The stream is a temporary that is flushed and closed at the end of this statement, so a load
    // that follows sees the whole text.
    std::ofstream(dir / file) << j.dump(2);
  }
  fs::path dir;
};

TEST_F(BrokenDataTest, EachBrokenFileIsRefusedWithItsNameAndEntry) {
  // Each string in mentions must appear in the error, so a case can ask for the file, the entry
  // and the field at once. The last string also labels the case when it fails.
  struct Case {
    const char* file;
    std::function<void(json&)> change;
    std::vector<std::string> mentions;
  };
  // The indexes refer to the order of the shipped files, so inserting or moving an entry there
  // means adjusting the cases. Some values are wrong only in relation to others. A top speed of
  // 440 is below 450 by itself, but at 4.8 a level three upgrades would bring it to 454.4. A
  // second threshold of 5 is a fine number, yet it no longer rises above the first, which is 10. A
  // first threshold of 0 still rises to 25 and 50 and is refused all the same.
  const std::vector<Case> cases = {
      {"bikes.json", [](json& j) { j["bikes"][9]["maxSpeed"] = "fast"; },
       {"bikes.json", "bikes[9] \"kawasaki_ninja_zx10r\"", "maxSpeed"}},
      {"bikes.json", [](json& j) { j["bikes"][2]["decals"] = json::array(); }, {"bikes[2]", "decals"}},
      {"bikes.json", [](json& j) { j["bikes"][1]["maxSpeed"] = 440; }, {"bikes[1]", "max speed passes 450"}},
      {"bikes.json", [](json& j) { j["bikes"][3]["colors"][1]["mainColor"] = "red"; }, {"bikes[3]", "colors[1]"}},
      {"bikes.json", [](json& j) { j["bikes"][0]["maxSpeeed"] = 1; }, {"bikes[0]", "unknown key \"maxSpeeed\""}},
      {"bikes.json", [](json& j) { j["bikes"][4]["model"] = j["bikes"][0]["model"]; }, {"bikes[4]", "twice"}},
      {"maps.json", [](json& j) { j["maps"][2]["races"].back()["raceMode"] = "Normal"; },
       {"maps.json", "maps[2] \"Winter\"", "Boss"}},
      {"maps.json", [](json& j) { j["maps"][0]["races"][1]["raceMode"] = "Sprint"; },
       {"maps[0] \"Village\".races[1]", "Sprint"}},
      {"maps.json", [](json& j) { j["maps"][0]["races"][0]["racers"] = json::array({"Player"}); },
       {"maps[0] \"Village\".races[0]", "player"}},
      {"maps.json", [](json& j) { j["maps"].erase(j["maps"].begin() + 6); }, {"maps.json", "Desert2 has none"}},
      {"maps.json", [](json& j) { j["dailyRaces"][2]["difficulty"] = 3; }, {"dailyRaces[2]", "difficulty"}},
      {"racers.json", [](json& j) { j["racers"][7]["vehicleName"] = ""; }, {"racers.json", "racers[7] \"Racer7\"", "vehicleName"}},
      {"racers.json", [](json& j) { j["racers"].erase(j["racers"].begin() + 20); }, {"racers.json", "Racer20 is missing"}},
      {"store.json", [](json& j) { j["ticketPacks"][1]["ticket"] = 0; },
       {"store.json", "ticketPacks[1] \"com.zkp.ticket_2\"", "ticket"}},
      {"store.json", [](json& j) { j["coinPacks"][0]["sku"] = "coins"; }, {"store.json", "coinPacks[0]"}},
      {"case_prizes.json", [](json& j) { j["standard"][0]["audioType"] = "KABOOM"; },
       {"case_prizes.json", "standard[0]", "KABOOM"}},
      {"case_prizes.json", [](json& j) { for (auto& p : j["standard"]) p["realCount"] = 0; },
       {"case_prizes.json", "\"standard\"", "realCount"}},
      {"case_prizes.json", [](json& j) { for (auto& p : j["premium"]) p["realCount"] = 0; },
       {"case_prizes.json", "\"premium\"", "realCount"}},
      {"case_prizes.json", [](json& j) { j.erase("premium"); }, {"case_prizes.json", "premium"}},
      {"weather_slots.json", [](json& j) { j["slots"][2]["type"] = "Day"; }, {"weather_slots.json", "slots[2]"}},
      {"control_modes.json", [](json& j) { j["mappings"].erase(j["mappings"].begin() + 7); },
       {"control_modes.json", "JOYSTICK with AUTO"}},
      {"online_rewards.json", [](json& j) { j["thresholds"]["second"] = 5; }, {"online_rewards.json", "thresholds", "rise"}},
      {"online_rewards.json", [](json& j) { j["thresholds"]["first"] = 0; }, {"online_rewards.json", "thresholds"}},
      {"online_rewards.json", [](json& j) { j["maps"].erase(j["maps"].begin() + 2); }, {"online_rewards.json", "no rewards for Winter"}},
      {"online_rewards.json", [](json& j) { j["maps"][1]["levelType"] = "City"; }, {"maps[1] \"City\"", "twice"}},
      {"online_rewards.json", [](json& j) { j["maps"][0]["levelType"] = "City2"; }, {"maps[0] \"City2\"", "City, Village"}},
      {"online_rewards.json", [](json& j) { j["maps"][3]["rewards"].erase(j["maps"][3]["rewards"].begin()); },
       {"maps[3] \"Desert\"", "3 rewards"}},
      {"online_rewards.json", [](json& j) { j["maps"][0]["rewards"][1]["type"] = "DIAMOND_CASE"; },
       {"maps[0] \"City\".rewards[1]", "DIAMOND_CASE"}},
      {"online_rewards.json", [](json& j) { j["maps"][0]["rewards"][0]["count"] = 0; },
       {"maps[0] \"City\".rewards[0]", "count"}},
      {"i18n/en/catalog.json", [](json& j) { j.erase("mission7"); }, {"catalog.json", "mission7"}},
      {"i18n/en/catalog.json", [](json& j) { j.erase("map_desert2"); }, {"catalog.json", "map_desert2"}},
      {"countries.json", [](json& j) { j["countries"][3]["flag"] = "stars"; }, {"countries.json", "countries[3]", "stars"}},
      {"countries.json", [](json& j) { j["countries"][2]["colors"].push_back("#000000"); },
       {"countries[2]", "a disc flag takes 2 colours"}},
      {"countries.json", [](json& j) { j["countries"][1]["colors"][0] = "red"; }, {"countries[1]", "colors"}},
      {"countries.json", [](json& j) { j["countries"][5]["code"] = j["countries"][0]["code"]; }, {"countries[5]", "twice"}},
      {"i18n/en/countries.json", [](json& j) { j.erase("DE"); }, {"i18n/en/countries.json", "\"DE\"", "no name"}},
      {"more_games.json", [](json& j) { j["url"] = "file:///etc/passwd"; }, {"more_games.json", "http or https"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions.back());
    fs::copy_file(CatalogLoader::assetRoot() + "/" + c.file, dir / c.file, fs::copy_options::overwrite_existing);
    edit(c.file, c.change);
    auto loaded = CatalogLoader::loadGameData(dir.string());
    EXPECT_FALSE(loaded.ok());
    for (const auto& m : c.mentions) EXPECT_NE(loaded.error.find(m), std::string::npos) << loaded.error;
    // A refused load hands back no bikes at all, even when the broken file is a different one.
    EXPECT_TRUE(loaded.value.bikes.empty()) << "nothing is half loaded";
    // The file is restored before the next case, which may break another one. Otherwise two files
    // would be wrong at once and the error could name the earlier one.
    fs::copy_file(CatalogLoader::assetRoot() + "/" + c.file, dir / c.file, fs::copy_options::overwrite_existing);
  }
  // With each file restored the directory must load again, which shows that the refusals came from
  // the edits and not from the copy.
  EXPECT_TRUE(CatalogLoader::loadGameData(dir.string()).ok()) << "the copy is whole again";
}

TEST_F(BrokenDataTest, NumbersOutOfRangeAreRefusedWithTheFileAndEntryNamed) {
  struct Case {
    const char* file;
    std::function<void(std::string&)> change;  // on the text: some numbers have no JSON value to edit
    std::vector<std::string> mentions;
  };
  // Returns an edit that replaces the first occurrence of a text. Both strings are captured by
  // value because they are gone by the time the edit runs. If the text is not found, the assertion
  // records a failure and leaves only the edit, so the loop below carries on.
  auto replace = [](std::string from, std::string to) {
    return [from, to](std::string& text) {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    };
  };
  // Returns an edit that gives every realCount in the file the same value.
  auto everyRealCount = [](std::string value) {
    return [value](std::string& text) {
      for (size_t at = text.find("\"realCount\": "); at != std::string::npos; at = text.find("\"realCount\": ", at + 1)) {
        // The searched text is 13 characters long, so from is where the number starts. The number
        // ends at the next comma, line break or closing brace.
        const size_t from = at + 13, end = text.find_first_of(",\n}", from);
        text.replace(from, end - from, value);
      }
    };
  };
  // Three times 2147483647 is 6442450941, which 32 bits would keep as 2147483645, so a test for a
  // positive sum would let it pass. 18446744073709551615 is the largest unsigned 64-bit number,
  // and 9223372036854775808 is one more than a signed one can hold. 1e999 is too large even for a
  // double, so the parser refuses the file before any entry is known, and those cases ask for the
  // file name alone. 1e300 is a valid double but far beyond a float.
  const std::vector<Case> cases = {
      // Three weights of 2^31 - 1 add up past an int and wrap round to a positive total.
      {"case_prizes.json", everyRealCount("2147483647"), {"case_prizes.json", "standard[0]", "realCount"}},
      {"case_prizes.json", replace("\"realCount\": 30", "\"realCount\": 18446744073709551615"),
       {"case_prizes.json", "standard[0]", "realCount"}},
      {"case_prizes.json", replace("\"amount\": 1000", "\"amount\": 1e999"), {"case_prizes.json"}},
      {"weather_slots.json", replace("\"type\": \"Night\"", "\"type\": 1e999"), {"weather_slots.json"}},
      {"weather_slots.json", replace("\"type\": \"Day\"", "\"type\": 3"), {"weather_slots.json", "slots[0]", "type"}},
      {"control_modes.json", replace("\"controlMode\": \"GYRO\"", "\"controlMode\": -1e999"), {"control_modes.json"}},
      {"control_modes.json", replace("\"accelerationMode\": \"AUTO\"", "\"accelerationMode\": 9223372036854775808"),
       {"control_modes.json", "mappings[1]", "accelerationMode"}},
      {"bikes.json", replace("0.75,", "1e300,"), {"bikes.json", "bikes[0]", "size"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(" ") + c.mentions.back());
    std::string text;
    {
      // The reader is closed at the end of this block, before the file is written again.
      std::ifstream in(dir / c.file);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    c.change(text);
    std::ofstream(dir / c.file) << text;
    auto loaded = CatalogLoader::loadGameData(dir.string());
    EXPECT_FALSE(loaded.ok());
    for (const auto& m : c.mentions) EXPECT_NE(loaded.error.find(m), std::string::npos) << loaded.error;
    // Besides undoing the damage, this brings back the shipped layout, which the text searches of
    // later cases depend on.
    fs::copy_file(CatalogLoader::assetRoot() + "/" + c.file, dir / c.file, fs::copy_options::overwrite_existing);
  }
}

TEST_F(BrokenDataTest, UnreadableFilesAreNamed) {
  // The list includes files outside the catalogue tables, such as the default settings and the
  // translations, so those must be read during the same load.
  for (const char* file : {"bikes.json", "maps.json", "racers.json", "store.json", "case_prizes.json",
                           "weather_slots.json", "control_modes.json", "online_rewards.json", "i18n/en/catalog.json",
                           "countries.json", "more_games.json",
                           "synced_settings_default.json", "i18n/en.json", "i18n/de.json", "i18n/en/race_hud.json"}) {
    SCOPED_TRACE(file);
    // The text stops inside an array, so it is not valid JSON for any of these files, whatever
    // their normal shape.
    std::ofstream(dir / file) << "{ \"bikes\": [ ";
    GameData data;
    engine::log::Capture log;
    // The logging variant reports failure by its return value and puts the reason in the log,
    // where the full path is looked for.
    EXPECT_FALSE(CatalogLoader::loadGameDataLogged(data, dir.string()));
    EXPECT_TRUE(log.contains((dir / file).string())) << "the log names the file";
    // A missing file is a separate case from a damaged one and has its own wording, "cannot be
    // read".
    fs::remove(dir / file);
    auto missing = CatalogLoader::loadGameData(dir.string());
    EXPECT_NE(missing.error.find((dir / file).string() + ": cannot be read"), std::string::npos) << missing.error;
    // No overwrite option is needed here, as the file was just removed.
    fs::copy_file(CatalogLoader::assetRoot() + "/" + file, dir / file);
  }
}

TEST_F(BrokenDataTest, LoadedCareerFillsACatalogueThatWakesOnIt) {
  GameData data;
  ASSERT_TRUE(CatalogLoader::loadGameDataLogged(data, dir.string()));
  // The object starts inactive so that fill can run before the catalogue wakes. Its lookups are
  // used only after setActive.
  auto* go = engine::GameObject::create("catalog", nullptr, false);
  auto* catalog = go->addComponent<RaceCatalog>();
  CatalogLoader::fill(*catalog, data);
  go->setActive(true);
  catalog->setCurrentMap(1);
  ASSERT_NE(catalog->currentRace(), nullptr);
  EXPECT_EQ(catalog->currentRace()->id, 1);
  // Every racer named in the race must lead to an entry in the racer table, which ties the maps
  // file to the racers file.
  for (RacerLabel label : catalog->currentRace()->racers) EXPECT_NE(catalog->getRacerDataFromName(label), nullptr);
  EXPECT_EQ(catalog->getPlayerData()->label, RacerLabel::Player);
}

}  // namespace
