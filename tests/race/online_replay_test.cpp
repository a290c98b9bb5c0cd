// The race session's side of an online race: the opponent's events replayed
// one a frame when the race clock reaches them, their effects, the checks on
// what a recorded run names, when recording stops, and the player's run
// recorded, kept and read back as the pool would race it.
#include <gtest/gtest.h>

#include <limits>

#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "race/ai_vehicle_controller.h"
#include "race/opponent_pool.h"
#include "race_ui/online_race_hud.h"
#include "tests/race/online_race_fixture.h"

namespace game {
namespace {

// Drives whole online races in the "game" scene and checks what the race session makes of an
// opponent's recording and of the player's own. Replay tests hand samples and events to matchOf,
// start the race and step frames until a static of RaceSession changes; crash tests call
// applyOpponentEvent directly, so that place and time are theirs to choose. Recording tests follow
// the player's run from RaceSession's lists through OpponentFinder's save to the files
// OpponentPool loads. RaceSession and OpponentFinder hold this state in statics, so startOnline
// has to run before a test reads or changes it.
class OnlineReplayTest : public OnlineRaceFixture {
 protected:
  // The vehicle nearest the opponent's bike, with the opponent put right beside it.
  AiVehicleController* besideOpponent() {
    // Vehicle 0 is taken, so a crash message that names index 0 means the vehicle returned here.
    // It is the bike that moves: 1.5 m to the side at the same z, which leaves no distance between
    // them along the road.
    AiVehicleController* ai = traffic->aiControllers.front();
    auto p = ai->transform().position();
    opponent->transform().setPosition({p.x + 1.5f, 0, p.z});
    return ai;
  }
};

// The ghost covers 1200 m in its 30 s, well short of the 4 km target, so nothing but the recorded
// event can give it a finish time.
TEST_F(OnlineReplayTest, EventsOfOneTimeTakeEffectOnConsecutiveFramesWhenTheClockReachesThem) {
  Events events;
  events.push_back(std::make_unique<MultiplierEventMessage>(1.0f, 3));
  events.push_back(std::make_unique<MultiplierEventMessage>(1.0f, 5));
  events.push_back(std::make_unique<FinishEventMessage>(1.5f));
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf(straightSamples(40, 30, -1.75f), events), room(4)));
  // The wait ends on the first frame with a multiplier other than 1. If both events of 1.0 s took
  // effect in one frame, the first value seen would be 5 and the 3 would be missed.
  ASSERT_TRUE(stepUntil([] { return RaceSession::opponentScoreMultiplier != 1; }, 200));
  EXPECT_GE(RaceSession::gameTime(), 1.0f) << "not before its time";
  EXPECT_EQ(RaceSession::opponentScoreMultiplier, 3);
  step();
  EXPECT_EQ(RaceSession::opponentScoreMultiplier, 5) << "the second of the same time, a frame later";
  EXPECT_GT(RaceSession::lastOpponentNearPassTime, 0) << "the multiplier's clock starts";
  ASSERT_TRUE(stepUntil([] { return RaceSession::multiplayerOpponentFinishTime > 0; }, 200));
  EXPECT_FLOAT_EQ(RaceSession::multiplayerOpponentFinishTime, RaceSession::gameTime())
      << "the race clock when the finish is replayed";
  // The ghost rides its samples, its score from them.
  EXPECT_NEAR(opponent->getPosition().z + opponent->totalDistance, RaceSession::gameTime() * 40, 1.0f);
  // The score is read from the samples at 10 points a second, so the 1.5 allowed here is 0.15 s of
  // riding; the 1 m allowed for the distance is 0.025 s at 40 m/s.
  EXPECT_NEAR(RaceSession::opponentScore, RaceSession::gameTime() * 10, 1.5f);
}

// The message's last argument says whether the bike went down, and its index names the vehicle.
// The two are judged apart: vehicle 0 crashes without the bike, then the bike crashes without
// vehicle 1.
TEST_F(OnlineReplayTest, ReplayedCrashesCrashTheBikeOnlyWhenItWentDownAndTheVehicleWhenBothAreNear) {
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf({}, {}), room(4)));
  // A push from behind: the vehicle crashes as the opponent left it, the bike rides on.
  AiVehicleController* pushed = besideOpponent();
  // An odd speed set by hand, so that finding it again on the vehicle shows it was taken from the
  // opponent.
  opponent->currentSpeed = 123;
  session->applyOpponentEvent(CrashEventMessage(RaceSession::gameTime(), 0, CollisionSide::BACK, false));
  EXPECT_EQ(opponent->carStatus, BikeStatus::NORMAL);
  EXPECT_TRUE(pushed->isCrashed());
  EXPECT_FALSE(pushed->isColliderEnabled);
  EXPECT_EQ(pushed->speed, 123) << "the opponent's speed, for a push from behind";
  EXPECT_FALSE(RaceSession::isRecording) << "the traffic near the player is not the seeded one any more";

  // A crash of the bike into a vehicle that has already crashed: no crash of the bike.
  session->applyOpponentEvent(CrashEventMessage(RaceSession::gameTime(), 0, CollisionSide::FRONT, true));
  EXPECT_EQ(opponent->carStatus, BikeStatus::NORMAL);
  // Into a standing vehicle: the bike goes down, blinks after a second.
  AiVehicleController* hit = traffic->aiControllers[1];
  // The opponent still stands beside vehicle 0, so vehicle 1 is named by the record but is not
  // near the bike. The bike's crash does not depend on that distance, the vehicle's does.
  session->applyOpponentEvent(CrashEventMessage(RaceSession::gameTime(), 1, CollisionSide::LEFT, true));
  EXPECT_EQ(opponent->carStatus, BikeStatus::CRASHED);
  // One frame more than the 60 of a second, to be past the change from crashed to blinking.
  step(61);
  EXPECT_EQ(opponent->carStatus, BikeStatus::BLINKING);
  EXPECT_FALSE(hit->isCrashed()) << "far from the opponent: the vehicle rides on";
}

TEST_F(OnlineReplayTest, AReplayedCrashFarFromThePlayerKeepsTheRecording) {
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf({}, {}), room(4)));
  AiVehicleController* ai = besideOpponent();
  // The player goes to the start, while the opponent and its vehicle are set 1 m apart at about
  // 400 m. They are near each other but far from the player, whose traffic is therefore still what
  // the seed built.
  placeAt(bike, 0);
  auto p = opponent->getPosition();
  opponent->transform().setPosition({p.x, 0, 400});
  ai->transform().setPosition({ai->transform().position().x, 0, 401});
  session->applyOpponentEvent(CrashEventMessage(RaceSession::gameTime(), 0, CollisionSide::BACK, false));
  EXPECT_TRUE(RaceSession::isRecording);
  EXPECT_FALSE(ai->isCrashed());
}

TEST_F(OnlineReplayTest, AfterANearReplayedCrashNothingMoreIsRecordedAndTheRunIsHandedOverWithoutStreams) {
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf({}, {}), room(1)));
  step(30);
  const size_t samples = RaceSession::multiplayerDataCar.size();
  // Without samples at this point, the later check that their number stays the same would prove
  // nothing.
  ASSERT_GT(samples, 0u) << "the player's path is being recorded";
  besideOpponent();
  session->applyOpponentEvent(CrashEventMessage(RaceSession::gameTime(), 0, CollisionSide::BACK, false));
  ASSERT_FALSE(RaceSession::isRecording);
  const size_t events = RaceSession::multiplayerDataEvents.size();
  // Nitro is put in the tank so that a missing nitro event comes from the stopped recording and
  // not from having nothing to burn.
  RaceSession::nitroTimeLeft = 5;
  session->nitroPressed();
  session->nitroReleased();
  RaceSession::playerMadeNearPass(1, "sedan_arno");
  step(30);
  EXPECT_EQ(RaceSession::multiplayerDataEvents.size(), events) << "no nitro, no multiplier";
  EXPECT_EQ(RaceSession::multiplayerDataCar.size(), samples) << "no more samples";

  // The room's target is 1 km, so 1010 m puts the bike 10 m past it and the race ends without the
  // ride.
  placeAt(bike, 1010);
  ASSERT_TRUE(stepUntil([] { return OpponentFinder::lastSave.calls > 0; }, 120));
  // Samples were recorded before the crash, yet none are handed over: a path that stops partway is
  // dropped whole, while the finish is still reported.
  EXPECT_EQ(OpponentFinder::lastSave.positionBytes, 0u);
  EXPECT_EQ(OpponentFinder::lastSave.eventBytes, 0u);
  EXPECT_TRUE(OpponentFinder::lastSave.didFinish);
  EXPECT_TRUE(OpponentPool::loadFolder(OpponentPool::recordingsFolder(), OpponentFinder::rooms()).empty());
}

TEST_F(OnlineReplayTest, RecordsNamingNoVehicleNoSideOrNoTimeAreSkippedAndLogged) {
  // Builds one record of 11 bytes: the type at 0, the time at 1 to 4, the index at 5 to 8, the
  // side at 9 and a flag at 10. In the multiplier record, type 2, the index bytes carry the new
  // multiplier.
  auto raw = [](uint8_t type, float time, int32_t index, uint8_t side) {
    std::vector<uint8_t> b(11, 0);
    b[0] = type;
    le::writeFloat(&b[1], time);
    le::writeInt(&b[5], index);
    b[9] = side;
    b[10] = 1;
    return b;
  };
  // Five records that must be skipped, for vehicle -1, vehicle 999, side 7, type 9 and a time that
  // is no number, then a good one that sets the multiplier to 4 at 0.3 s.
  std::vector<uint8_t> stream;
  for (auto rec : {raw(1, 0.2f, -1, 3), raw(1, 0.2f, 999, 3), raw(1, 0.2f, 0, 7), raw(9, 0.2f, 0, 0),
                   raw(4, std::numeric_limits<float>::quiet_NaN(), 0, 0), raw(2, 0.3f, 4, 0)})
    stream.insert(stream.end(), rec.begin(), rec.end());
  OnlineMatch m = matchOf(straightSamples(40, 30, -1.75f), {});
  m.MultiplayerData.IngameData = stream;
  engine::log::Capture log;
  ASSERT_NO_FATAL_FAILURE(startOnline(std::move(m), room(4)));
  for (auto* ai : traffic->aiControllers) ai->transform().setPosition(opponent->getPosition());
  ASSERT_TRUE(stepUntil([] { return RaceSession::opponentScoreMultiplier == 4; }, 200))
      << "the good record after the bad ones still plays";
  EXPECT_EQ(opponent->carStatus, BikeStatus::NORMAL);
  EXPECT_TRUE(RaceSession::isRecording);
  for (auto* ai : traffic->aiControllers) EXPECT_FALSE(ai->isCrashed());
  // A count of exactly one shows that a skipped record is used up and not tried again on the
  // following frames.
  EXPECT_EQ(log.count("opponent crash into vehicle -1 skipped"), 1);
  EXPECT_EQ(log.count("opponent crash into vehicle 999 skipped"), 1);
  EXPECT_EQ(log.count("opponent crash on side 7 skipped"), 1);
  EXPECT_EQ(log.count("opponent event of an unknown type skipped"), 1);
  EXPECT_EQ(log.count("with no valid time skipped"), 1);
}

TEST_F(OnlineReplayTest, DamagedSamplesArePassedOverAndEqualTimesDoNotDivideByZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Five floats a sample: time, x, z, a fourth value and the score. The second sample has no valid
  // z, and the next two share the time 0.5, which leaves an interval of zero length between them.
  std::vector<float> samples{0, -1.75f, 0, 0, 0, 0.5f, -1.75f, nan, 0, 0, 0.5f, -1.75f, 20, 0, 0,
                             0.5f, -1.75f, 20, 0, 0, 1.0f, -1.75f, 40, 0, 0};
  engine::log::Capture log;
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf(samples, {}), room(4)));
  // At 0.75 s the ghost is halfway between 20 m at 0.5 s and 40 m at 1.0 s, so 30 m is expected.
  // The 2.5 m allowed are about four frames at 40 m/s.
  ASSERT_TRUE(stepUntil([] { return RaceSession::gameTime() > 0.75f; }, 200));
  const float z = opponent->getPosition().z + opponent->totalDistance;
  EXPECT_TRUE(std::isfinite(z));
  EXPECT_NEAR(z, 30, 2.5f);
  EXPECT_EQ(log.count("opponent sample at byte"), 1);
}

TEST_F(OnlineReplayTest, APlayersRunRecordedKeptAndPooledReadsBackUnchanged) {
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf(straightSamples(30, 60, -1.75f), {}, 1234, 0.5f), room(1)));
  engine::Input::setKey(engine::Key::UpArrow, true);
  step(120);
  // Two seconds of nitro against the 30 frames it is held, so that it is the release that ends it
  // and not an empty tank.
  RaceSession::nitroTimeLeft = 2;
  session->nitroPressed();
  step(30);
  session->nitroReleased();
  RaceSession::playerMadeNearPass(-1, "taxi_mira");
  // Up to 5400 frames, 90 s of race, for the bike to ride 1 km by itself.
  ASSERT_TRUE(stepUntil([] { return OpponentFinder::lastSave.calls > 0; }, 60 * 90));
  engine::Input::setKey(engine::Key::UpArrow, false);
  const auto positions = packPositions(RaceSession::multiplayerDataCar);
  const auto events = packEvents(RaceSession::multiplayerDataEvents);
  ASSERT_GT(events.size(), 0u);
  EXPECT_EQ(OpponentFinder::lastSave.positionBytes, positions.size());

  auto kept = OpponentPool::loadFolder(OpponentPool::recordingsFolder(), OpponentFinder::rooms());
  ASSERT_EQ(kept.size(), 1u);
  const OpponentRun& run = kept.front();
  EXPECT_EQ(run.positions, positions);
  EXPECT_EQ(run.events, events);
  EXPECT_EQ(run.RoomID, 5);
  // Seed, speed and side are those of the match raced, not new ones: the same traffic can only be
  // built again from the same values.
  EXPECT_EQ(run.Seed, 1234);
  EXPECT_EQ(run.Speed, 0.5f);
  EXPECT_TRUE(run.IsPlayer1);
  EXPECT_EQ(run.Won, OnlineRaceHud::isWin);
  EXPECT_EQ(run.rider.CarData.CarModel, bike->carData().model) << "the rider on the bike of the run";
  EXPECT_GE(run.reachMetres(), 1000);
  // Raced again, it is the same ride: the samples as floats, the events as records.
  OpponentRecording again = run.toMatch(*findRoom(OpponentFinder::rooms(), 5), 1).MultiplayerData;
  // The recorded list is flat with five floats a sample, so sample i has its z at 5 * i + 2. The
  // floats are compared exactly, since packing must not round them.
  for (size_t i = 0; i < RaceSession::multiplayerDataCar.size() / 5; ++i) {
    auto s = again.GetNextOppponentPosition();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PosZ, RaceSession::multiplayerDataCar[5 * i + 2]);
  }
  EXPECT_FALSE(again.HasPositionDataLeft());
  int finishes = 0;
  // An event read back may be null, so it is tested before its type is looked at.
  while (again.HasIngameDataLeft())
    if (auto e = again.GetNextIngameData(); e && e->DataType == RaceEventMessage::FINISH) ++finishes;
  EXPECT_EQ(finishes, 1);
}

TEST_F(OnlineReplayTest, TheGhostFadesAsThePlayerComesCloseDownToItsMaterials) {
  // The ghost rides beside the player, as fast as the player's bike at its start.
  std::vector<float> samples;
  for (float t = 0; t <= 20; t += 0.1f) samples.insert(samples.end(), {t, 1.0f, t * 10, 0, 0});
  ASSERT_NO_FATAL_FAILURE(startOnline(matchOf(samples, {}), room(4)));
  step(30);
  EXPECT_FLOAT_EQ(opponent->opponentOpacity, 0.2f) << "under a metre away: as faint as it gets";
  // The opacity goes out two ways, as a global shader value and as "_Alpha" on the ghost's own
  // materials, and both have to agree with the controller.
  EXPECT_EQ(engine::Shader::globalFloat(BikeController::opponentOpacityProperty), 0.2f);
  int drawn = 0;
  for (auto* r : opponent->gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
    // Only a material the renderer owns tells about this bike alone; the count then makes sure the
    // loop did not skip every part.
    if (!r->hasOwnMaterial()) continue;
    ++drawn;
    EXPECT_FLOAT_EQ(r->material()->getFloat("_Alpha", 1), 0.2f) << r->gameObject()->name();
  }
  EXPECT_GT(drawn, 0) << "the ghost has parts to fade";
  for (auto* r : bike->gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->hasOwnMaterial()) continue;
    EXPECT_EQ(r->material()->getFloat("_Alpha", 1), 1) << "the player's bike stays solid";
  }
}

}  // namespace
}  // namespace game
