/*
 * Checks that logged events are stored as one JSON object per line, in call order, in a file under
 * the data folder, and that raising the local data version adds exactly one to the stored integer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/data_folder.h"
#include "engine/core/clock.h"
#include "services/analytics_sink.h"
#include "services/game_play_data.h"
#include "engine/store/key_value_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/run_redline.h"

namespace {

class AnalyticsSinkTest : public testing_support::EngineFixture {};

TEST_F(AnalyticsSinkTest, EventsAreAppendedAsJsonLinesInTheDataFolder) {
  auto dir = testing_support::makeTempDir();
  engine::DataFolder::set(dir);
  // A fixed clock makes the time field predictable, so the lines can be compared whole; the system
  // clock is back before any check can end the test early.
  engine::Clock::setFixed(1700000000);
  game::AnalyticsSink::LogEvent("levelCompleted");
  game::AnalyticsSink::LogLevelRecorded("missionStarted", 12);
  engine::Clock::useSystem();

  std::ifstream in(dir + "/analytics.jsonl");
  std::string first, second;
  ASSERT_TRUE(std::getline(in, first) && std::getline(in, second));
  EXPECT_EQ(first, R"({"event":"levelCompleted","time":1700000000,"params":{}})");
  // The level-up event names the map as its character.
  EXPECT_EQ(second, R"({"event":"level_up","time":1700000000,"params":{"character":"missionStarted","level":12}})");
  std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsSinkTest, TheLocalDataVersionRisesByOne) {
  engine::Prefs::setInt("version", 41);
  game::GamePlayData::AddLocalDataVersion();
  EXPECT_EQ(engine::Prefs::getInt("version", 0), 42);
}

}  // namespace
