// Run files and the pool of opponents: what a file holds and reads back, what
// the pool refuses and why, which runs a room is raced against, the player's
// kept runs, and the shipped runs against the traffic they were ridden in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "core/game_utilities.h"
#include "core/synced_settings.h"
#include "engine/app/data_folder.h"
#include "engine/core/log.h"
#include "race/online_traffic_controller.h"
#include "race/opponent_pool.h"
#include "race/opponent_run.h"
#include "race/race_session.h"
#include "race/traffic_catalog.h"
#include "tests/race/traffic_test_support.h"
#include "tests/support/run_redline.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Covers a run's way from memory to file text to the pool and into a match. sampleRun gives a
// small valid run; other tests spoil one member of it through withMember or change its reach
// through runOf, so a refusal or a choice has a single cause. Loading needs the list of rooms,
// since a run is accepted only for a room that exists, and the same list tells candidates which
// map a run was ridden on. The last test goes further and rebuilds the traffic of the shipped runs
// to see whether their crashes still fit.
std::vector<OnlineRoomType> shippedRooms() { return SyncedSettings::sceneDefaults().gameTypes; }

// Two samples and two events, with values unlike one another where possible, so that members
// swapped in writing or reading would show.
OpponentRun sampleRun() {
  OpponentRun run;
  run.RoomID = 5;
  run.Seed = 77;
  run.Speed = 0.75f;
  run.IsPlayer1 = false;
  run.Won = true;
  run.rider.Name = "Ada";
  run.rider.Country = "GB";
  run.rider.Level = 9;
  run.rider.Wins = 3;
  run.rider.CarData = BikeSnapshot("yamaha_mt07", 461, 1, 2, 3, 190, 100, 125, 45, 1);
  run.positions = packPositions({0, 1.75f, 0, 0, 0, 0.1f, 1.75f, 4.5f, 0.1f, 12});
  std::vector<std::unique_ptr<RaceEventMessage>> events;
  events.push_back(std::make_unique<CrashEventMessage>(0.05f, 3, CollisionSide::RIGHT, false));
  events.push_back(std::make_unique<FinishEventMessage>(0.1f));
  run.events = packEvents(events);
  return run;
}

// The run's file with one member replaced (a dotted path into it).
Json withMember(const OpponentRun& run, const std::string& path, const Json& value) {
  // Walks a dotted path down to the parent of the last name and sets that name. For "match.Speed"
  // the loop runs once and moves to "match", and "Speed" is replaced below; for "format" it does
  // not run, and the top level is changed.
  Json j = run.toJson();
  Json* at = &j;
  size_t from = 0;
  for (size_t dot = path.find('.'); dot != std::string::npos; from = dot + 1, dot = path.find('.', from))
    at = &(*at)[path.substr(from, dot - from)];
  (*at)[path.substr(from)] = value;
  return j;
}

std::string base64(const std::vector<uint8_t>& bytes) { return GameUtilities::base64Encode(bytes); }

TEST(OpponentRun, AFileReadsBackAsTheRunItWasWrittenFrom) {
  const OpponentRun run = sampleRun();
  std::string error;
  // The run goes through real text instead of straight from one Json to the other, so writing and
  // parsing are both part of the check.
  auto back = OpponentRun::fromText(run.toJson().dump(), shippedRooms(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->RoomID, 5);
  EXPECT_EQ(back->Seed, 77);
  EXPECT_EQ(back->Speed, 0.75f);
  EXPECT_FALSE(back->IsPlayer1);
  EXPECT_TRUE(back->Won);
  EXPECT_EQ(back->rider.Name, "Ada");
  EXPECT_EQ(back->rider.CarData.CarModel, "yamaha_mt07");
  EXPECT_EQ(back->rider.CarData.TireID, 3);
  EXPECT_EQ(back->positions, run.positions);
  EXPECT_EQ(back->events, run.events);
  // The reach comes from the samples: the last one lies at z 4.5.
  EXPECT_FLOAT_EQ(back->reachMetres(), 4.5f);

  // The match against it: its traffic and streams; the player on the other side.
  const OnlineMatch m = back->toMatch(*findRoom(shippedRooms(), 5), 3);
  EXPECT_EQ(m.GameID, 3);
  // The recorded rider was not player 1, so whoever races the run has to be. Both on the same side
  // would be wrong for a match of two.
  EXPECT_TRUE(m.IsPlayer1);
  EXPECT_EQ(m.Seed, 77);
  EXPECT_EQ(m.MultiplayerData.OpponentPositions, run.positions);
  // A match starts reading at the first byte of the stream.
  EXPECT_EQ(m.MultiplayerData.OpponentPositionsIndex, 0u);
}

TEST(OpponentRun, WhatARaceCouldNotReplayIsRefusedWithItsReason) {
  const OpponentRun run = sampleRun();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A record of 11 bytes with type, time and side as given; vehicle index and last flag stay 0,
  // which keeps them from being the reason for a refusal.
  auto events = [](uint8_t type, uint8_t side, float time) {
    std::vector<uint8_t> b(11, 0);
    b[0] = type;
    le::writeFloat(&b[1], time);
    b[9] = side;
    return b;
  };
  // The reason is a piece of the expected message. Checking it shows that the run was refused for
  // the fault put in and not for some other one.
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // A sample is five floats, 20 bytes, so the ten bytes of the second case hold no whole one. The
  // nested case is 200 brackets deep: it is well-formed JSON and has to be stopped by its depth.
  const Case cases[] = {
      {"not JSON", "{\"format\": 1,", "not JSON"},
      {"no whole sample", withMember(run, "positions", base64({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})).dump(),
       "no whole sample"},
      {"a sample that is not a number", withMember(run, "positions", base64(packPositions({0, nan, 0, 0, 0}))).dump(),
       "not finite"},
      {"an event time that is not a number", withMember(run, "events", base64(events(4, 0, nan))).dump(),
       "time that is not finite"},
      {"type 0", withMember(run, "events", base64(events(0, 0, 1))).dump(), "type 0, not 1 to 5"},
      {"type 6", withMember(run, "events", base64(events(6, 0, 1))).dump(), "type 6, not 1 to 5"},
      {"crash side 5", withMember(run, "events", base64(events(1, 5, 1))).dump(), "collision side 5"},
      {"an unknown room", withMember(run, "match.RoomID", 999).dump(), "room 999"},
      {"a negative speed", withMember(run, "match.Speed", -0.5).dump(), "Speed is negative"},
      {"a speed in words", withMember(run, "match.Speed", "fast").dump(), "match.Speed"},
      {"positions not base64", withMember(run, "positions", "%%%%").dump(), "positions is not base64"},
      {"no rider", [&] { Json j = run.toJson(); j.erase("rider"); return j.dump(); }(), "rider"},
      {"another format", withMember(run, "format", 2).dump(), "format"},
      {"nested past any run", std::string(200, '[') + std::string(200, ']'), "nested"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(OpponentRun::fromText(c.text, shippedRooms(), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // A trailing partial piece is no fault: the readers stop before it.
  Json partial = run.toJson();
  // Two samples take 40 bytes; three more make 43, which still holds two whole samples and a rest
  // that is not read.
  auto bytes = run.positions;
  bytes.insert(bytes.end(), {1, 2, 3});
  partial["positions"] = base64(bytes);
  std::string error;
  EXPECT_TRUE(OpponentRun::fromText(partial.dump(), shippedRooms(), error)) << error;
}

class OpponentPoolTest : public testing_support::EngineFixture {
 protected:
  // The data folder is a subfolder of the temporary one, so run folders made by a test lie beside
  // it and apart from the player's recordings.
  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::makeTempDir("redline-pool");
    engine::DataFolder::set(dir + "/data");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void write(const std::string& folder, const std::string& name, const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder + "/" + name) << text;
  }
  // One sample at the start and one after 60 s, so that the second alone decides how far the run
  // gets and how many points it has.
  OpponentRun runOf(int room, float metres, float points = 0) {
    OpponentRun r = sampleRun();
    r.RoomID = room;
    r.positions = packPositions({0, 0, 0, 0, 0, 60, 0, metres, 0, points});
    return r;
  }
  std::string dir;
};

TEST_F(OpponentPoolTest, ABrokenFileIsLeftOutWithALogLineAndTheRestAreKept) {
  const std::string folder = dir + "/runs";
  // The letters in front of the names give a known order, in which the two good runs are expected
  // back.
  write(folder, "a_good.json", sampleRun().toJson().dump());
  // The first 120 characters end inside the JSON text, as a file written only in part would.
  write(folder, "b_cut.json", sampleRun().toJson().dump().substr(0, 120));
  write(folder, "c_notes.txt", "not a run");
  write(folder, "d_good.json", runOf(8, 7200).toJson().dump());
  // Five megabytes of spaces are no JSON either, but the expected log line names the size: the
  // file is turned down before its text is parsed.
  write(folder, "e_huge.json", std::string(5 * 1024 * 1024, ' '));
  engine::log::Capture log;
  auto runs = OpponentPool::loadFolder(folder, shippedRooms());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].name, "a_good");
  EXPECT_EQ(runs[1].name, "d_good");
  EXPECT_EQ(log.count("opponent run " + folder + "/b_cut.json left out: not JSON"), 1);
  // A file without the .json ending is passed by without a log line, since it does not claim to be
  // a run.
  EXPECT_EQ(log.count("c_notes"), 0);
  EXPECT_EQ(log.count("e_huge.json left out: too large to be a run"), 1);
  EXPECT_TRUE(OpponentPool::loadFolder(dir + "/no-such-folder", shippedRooms()).empty());
}

TEST_F(OpponentPoolTest, ARoomIsRacedAgainstItsOwnRunsElseItsMapsThatReachItsTarget) {
  const auto rooms = shippedRooms();
  // Village rooms 5 to 8 (4 to 7 km), a City room 1 (3 km).
  std::vector<OpponentRun> runs{runOf(8, 7050), runOf(6, 5020), runOf(1, 9000)};
  // Returns the rooms of the candidates in the order the pool gives them. It refers to the list of
  // runs and does not copy it, so the runs put in later are seen too.
  auto names = [&](const OnlineRoomType& room) {
    std::vector<int> out;
    for (const OpponentRun* r : OpponentPool::candidates(runs, room, rooms)) out.push_back(r->RoomID);
    return out;
  };
  EXPECT_EQ(names(*findRoom(rooms, 6)), (std::vector<int>{6})) << "its own run first";
  // Room 5 has no run of its own. The runs of rooms 8 and 6 are on its map and pass 4 km, and they
  // keep their order in the list; the 9 km run is on another map and does not count.
  EXPECT_EQ(names(*findRoom(rooms, 5)), (std::vector<int>{8, 6})) << "else any of the map that gets 4 km far";
  EXPECT_EQ(names(*findRoom(rooms, 7)), (std::vector<int>{8})) << "the 5 km run falls short of 6 km";
  EXPECT_TRUE(names(*findRoom(rooms, 12)).empty()) << "no Winter run";

  // Room 99 can have no run of its own, so the choice rests on map and points alone.
  OnlineRoomType score = *findRoom(rooms, 5);
  score.RoomID = 99;
  score.TargetDistance = 0;
  score.TargetPoint = 5000;
  // The first run gets far but is one point short of 5000; the second rides only 300 m and has
  // exactly 5000. Distance plays no part here, and reaching the target exactly is enough.
  runs = {runOf(6, 5020, 4999), runOf(8, 300, 5000)};
  EXPECT_EQ(names(score), (std::vector<int>{8})) << "a score room: the runs that reach its points";
  score.TargetPoint = 0;
  EXPECT_TRUE(names(score).empty()) << "a room with neither target gets no match";
}

TEST_F(OpponentPoolTest, ThePlayersRunsAreKeptNewestFiveOfEachRoom) {
  // The distance tells the runs apart by age: 4100 m is the oldest and 4106 m the newest. With
  // five kept, 4102 to 4106 must be left, oldest first.
  for (int i = 0; i < 7; ++i) {
    OpponentRun r = runOf(5, 4100 + float(i));
    ASSERT_TRUE(OpponentPool::keepPlayerRun(r));
  }
  ASSERT_TRUE(OpponentPool::keepPlayerRun(runOf(6, 5100)));
  auto kept = OpponentPool::loadFolder(OpponentPool::recordingsFolder(), shippedRooms());
  std::vector<float> room5;
  int room6 = 0;
  for (const auto& r : kept) {
    if (r.RoomID == 5) room5.push_back(r.reachMetres());
    if (r.RoomID == 6) ++room6;
  }
  EXPECT_EQ(room5, (std::vector<float>{4102, 4103, 4104, 4105, 4106})) << "the two oldest went";
  EXPECT_EQ(room6, 1) << "another room keeps its own";
}

// Every shipped run reads whole, and every crash it recorded names a vehicle
// that stood within 10 m of its rider in the traffic its seed and speed build.
class ShippedRunsTest : public traffic_testing::TrafficFixture {};

TEST_F(ShippedRunsTest, EveryShippedRunReadsAndItsCrashesMeetTheirVehiclesInTheRebuiltTraffic) {
  const auto rooms = shippedRooms();
  const std::string folder = OpponentPool::shippedFolder();
  // The files are counted without the pool, so that a run it refuses shows up as a difference
  // between the two numbers.
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".json") ++files;
  engine::log::Capture log;
  const auto runs = OpponentPool::loadFolder(folder, rooms);
  ASSERT_GE(files, 4u);
  ASSERT_EQ(runs.size(), files) << "a shipped run is refused";
  RaceSession::gameMode = GameMode::Multiplayer;
  std::set<MapType> maps;
  int crashes = 0;
  for (const OpponentRun& run : runs) {
    SCOPED_TRACE(run.name);
    // The pointer is used without a test because loading has already refused runs whose room is
    // not in this list.
    const OnlineRoomType* room = findRoom(rooms, run.RoomID);
    maps.insert(room->Level);
    // The run reaches the longest room of its map.
    for (const auto& other : rooms) {
      if (other.Level != room->Level) continue;
      EXPECT_TRUE(run.reaches(other)) << other.RoomID;
    }

    // Every run gets a controller of its own: the layout is built once, at the step after seed and
    // speed are set, and belongs to that run only.
    auto* object = engine::GameObject::create("MultiPlayerTrafficController");
    auto* traffic = object->addComponent<OnlineTrafficController>();
    traffic->trafficCars = TrafficCatalog::onlineTrafficList();
    traffic->seed = run.Seed;
    traffic->matchSpeed = run.Speed;
    traffic->matchValuesGiven = true;
    step();
    OpponentRecording rec(run.positions, run.events);
    while (rec.HasIngameDataLeft()) {
      auto event = rec.GetNextIngameData();
      // Events of other types name no vehicle. The check of the type is also what makes the cast
      // below valid.
      if (!event || event->DataType != RaceEventMessage::CRASH) continue;
      ++crashes;
      const auto& crash = static_cast<const CrashEventMessage&>(*event);
      // The rider at the crash's time, from its samples (metres along the road).
      float z = 0;
      // Looks for the first sample at or after the crash and interpolates from the one before it.
      // With 80 m at 2.0 s and 84 m at 2.1 s, a crash at 2.05 s gives t = 0.5 and 82 m. Two
      // samples of one time give t = 1, the later place, with no division by zero.
      for (size_t i = 1; i < rec.sampleCount(); ++i) {
        const auto a = rec.sampleAt(i - 1), b = rec.sampleAt(i);
        if (b.Time < crash.Time) continue;
        const float t = b.Time > a.Time ? std::clamp((crash.Time - a.Time) / (b.Time - a.Time), 0.0f, 1.0f) : 1;
        z = a.PosZ + (b.PosZ - a.PosZ) * t;
        break;
      }
      // The bike has to be moved first, because placeAll chooses each vehicle's cycle by where the
      // bike is. A time step of 0 is enough, as only the places matter here and not the speeds.
      bike->transform().setPosition({0, 0, z});
      traffic->placeAll(crash.Time, 0);
      // These limits are asserted rather than expected, since the index is used to reach into the
      // vehicles right after.
      ASSERT_GE(crash.AIIndex, 0);
      ASSERT_LT(size_t(crash.AIIndex), traffic->aiControllers.size());
      const float vehicleZ = traffic->aiControllers[size_t(crash.AIIndex)]->transform().position().z;
      // A larger distance means that seed and speed no longer build the traffic the run was ridden
      // in, and its crashes would be replayed on vehicles that are elsewhere.
      EXPECT_LT(std::fabs(vehicleZ - z), 10) << "crash at " << crash.Time << " s into vehicle " << crash.AIIndex;
    }
    // The controller is removed, and a frame stepped, before the next run builds its traffic.
    engine::GameObject::destroy(object);
    step();
  }
  // All four maps need a shipped run, because a room without one of its own can only fall back on
  // runs of the same map.
  EXPECT_EQ(maps, (std::set<MapType>{MapType::City, MapType::Village, MapType::Winter, MapType::Desert}));
  EXPECT_GT(crashes, 0) << "the check has crashes to look at";
  EXPECT_FALSE(log.contains("left out"));
}

}  // namespace
}  // namespace game
