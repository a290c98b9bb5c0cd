/*
 * Steps the engine frame by frame and checks when routines resume, how that interleaves with
 * update and lateUpdate, and when they stop and release their memory. Waiter's routines append to
 * its log or record the frame as they pass each wait, and the tests compare these records after a
 * known number of steps. A step is 1/60 s and frames count from zero in each test, so expected
 * frame numbers follow from the waiting times.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
class Waiter : public Component {
 public:
  std::vector<std::string> log;
  // Stays -1 until a timed wait has ended.
  int64_t resumedFrame = -1;
  bool flag = false;

  Routine waitGame(double s) {
    co_await WaitSeconds{s};
    resumedFrame = Time::frameCount();
    log.push_back("game");
  }
  Routine waitReal(double s) {
    co_await WaitRealSeconds{s};
    resumedFrame = Time::frameCount();
    log.push_back("real");
  }
  Routine steps() {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next:" + std::to_string(Time::frameCount()));
    co_await child();
    log.push_back("after child");
    // The condition reads the member through this, so a test releases the routine by setting flag
    // from outside.
    co_await WaitUntil{[this] { return flag; }};
    log.push_back("until");
  }
  Routine child() {
    log.push_back("child");
    co_await NextFrame{};
    log.push_back("child done");
  }
  Routine endOfFrame() {
    co_await EndOfFrame{};
    log.push_back("eof");
  }
  Routine forever() {
    for (;;) {
      co_await NextFrame{};
      log.push_back("tick");
    }
  }
  // Takes a pointer because the handle exists only after startRoutine returns. The first wait must
  // come before self is used, since the body runs up to that wait inside startRoutine.
  Routine stopsItself(RoutineHandle* self) {
    co_await NextFrame{};
    // Stopping a routine from inside can't cut off the running code; the body goes on to its next
    // co_await and is never resumed from there.
    self->stop();
    log.push_back("still runs to its next wait");
    co_await NextFrame{};
    log.push_back("never");
  }
  // The token is taken by value, so each live coroutine frame holds one reference and use_count()
  // shows how many frames exist.
  Routine holder(std::shared_ptr<int> token) {
    co_await holdingChild(token);
    log.push_back("holder done");
  }
  Routine holdingChild(std::shared_ptr<int> token) {
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("held " + std::to_string(*token));
  }
  void update() override { log.push_back("update"); }
  void lateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Waiter* w = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    w = GameObject::create("w")->addComponent<Waiter>();
  }
  int count(const std::string& s) { return static_cast<int>(std::count(w->log.begin(), w->log.end(), s)); }
};
}  // namespace

TEST_F(RoutineTest, OneSecondOfGameTimeEndsOnFrameSixty) {
  w->startRoutine(w->waitGame(1.0));
  // 59 frames are just short of one second. Rounding in the summed time must not push the end to
  // frame 61.
  step(59);
  EXPECT_EQ(w->resumedFrame, -1);
  step(1);
  EXPECT_EQ(w->resumedFrame, 60);
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitEnds) {
  auto* r = GameObject::create("r")->addComponent<Waiter>();
  Time::setTimeScale(0);
  w->startRoutine(w->waitGame(1.0));
  r->startRoutine(r->waitReal(1.0));
  // Two real seconds pass while game time stands still, so the game wait still needs its full 60
  // frames afterwards and ends on frame 120 + 60 = 180.
  step(120);
  EXPECT_EQ(w->resumedFrame, -1);
  EXPECT_EQ(r->resumedFrame, 60);
  Time::setTimeScale(1);
  step(60);
  EXPECT_EQ(w->resumedFrame, 180);
}

TEST_F(RoutineTest, RunsSynchronouslyToFirstWaitAndNestsRoutines) {
  w->startRoutine(w->steps());
  // No frame has run yet: startRoutine itself executes the body up to the first wait.
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));
  step();  // frame 1: resumes after update, runs the child to its wait
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "update", "next:1", "child", "late"}));
  step();
  // The parent goes on in the same frame in which its child ends, without losing a frame.
  EXPECT_EQ(count("child done"), 1);
  EXPECT_EQ(count("after child"), 1);
  step(3);
  EXPECT_EQ(count("until"), 0);
  w->flag = true;
  step();
  EXPECT_EQ(count("until"), 1);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
  step();
  w->log.clear();
  w->startRoutine(w->endOfFrame());
  step();
  EXPECT_EQ(w->log, (std::vector<std::string>{"update", "late", "eof"}));
}

TEST_F(RoutineTest, StopsWithItsObjectAndByHandle) {
  auto handle = w->startRoutine(w->forever());
  step(2);
  EXPECT_EQ(count("tick"), 2);
  handle.stop();
  EXPECT_FALSE(handle.running());
  step(2);
  EXPECT_EQ(count("tick"), 2);

  auto h2 = w->startRoutine(w->forever());
  step();
  w->gameObject()->setActive(false);
  EXPECT_FALSE(h2.running());
  w->gameObject()->setActive(true);
  step(3);
  // Two ticks from the first routine and one from the second; reactivating the object adds none.
  EXPECT_EQ(count("tick"), 3) << "deactivation stops it for good";

  auto h3 = w->startRoutine(w->forever());
  GameObject::destroy(w->gameObject());
  step(2);
  // The handle can still be asked after its object has been destroyed.
  EXPECT_FALSE(h3.running());
}

TEST_F(RoutineTest, ARoutineStoppingItselfFinishesItsStepOnly) {
  RoutineHandle self;
  self = w->startRoutine(w->stopsItself(&self));
  step(3);
  EXPECT_EQ(count("still runs to its next wait"), 1);
  EXPECT_EQ(count("never"), 0);
  EXPECT_EQ(World::current().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, NotStartedOnAnInactiveObject) {
  w->gameObject()->setActive(false);
  auto h = w->startRoutine(w->forever());
  // Starting on an inactive object still returns a handle, but one that is not running.
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, DelayedCallsRunOnGameTimeAndStopWithTheirOwner) {
  int once = 0, repeated = 0;
  w->invoke([&] { ++once; }, 0.5f);
  // The arguments are first delay and repeat interval, so this fires on frames 15 and 30, which
  // gives two calls by the time the 0.5 s call runs once.
  w->invoke([&] { ++repeated; }, 0.25f, 0.25f);
  step(29);
  EXPECT_EQ(once, 0);
  step(1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 2);
  Time::setTimeScale(0);
  step(60);
  EXPECT_EQ(repeated, 2);
  Time::setTimeScale(1);
  // Without the cancel, the next 60 frames would add four more calls.
  w->cancelInvokes();
  step(60);
  EXPECT_EQ(repeated, 2);
  int afterDeactivate = 0;
  w->invoke([&] { ++afterDeactivate; }, 0.1f);
  // Switching the object off drops the pending call for good; 30 frames are well past its 0.1 s.
  w->gameObject()->setActive(false);
  w->gameObject()->setActive(true);
  step(30);
  EXPECT_EQ(afterDeactivate, 0);
}

TEST_F(RoutineTest, AwaitedRoutinesKeepTheirFramesUntilTheyEndAndFreeThemWhenStopped) {
  auto token = std::make_shared<int>(7);
  w->startRoutine(w->holder(token));
  step();
  // One reference each for the test, the holder frame and the child frame.
  EXPECT_EQ(token.use_count(), 3) << "the child's frame must live while it waits";
  step(2);
  EXPECT_EQ(count("held 7"), 1);
  EXPECT_EQ(count("holder done"), 1);
  EXPECT_EQ(token.use_count(), 1) << "both frames are freed once the routine ends";

  auto stopped = w->startRoutine(w->holder(token));
  step();
  stopped.stop();
  EXPECT_EQ(token.use_count(), 1) << "stopping frees the awaited child too";
}
