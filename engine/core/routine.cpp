/*
 * Runs coroutines as cooperative routines spread over frames. start() takes ownership of a routine
 * and runs it at once to its first wait. Each wait records its kind and target in the state
 * g_current points to, and resumeFrameWaits() or resumeEndOfFrame() resumes the routine once that
 * wait is met. Awaited routines run nested within the same state and hand control back when done.
 * Finished states stay listed until sweep() removes them.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineState {
  Component* owner = nullptr;
  std::weak_ptr<const void> ownerLife;
  Routine root;
  std::vector<std::coroutine_handle<>> children;  // awaited routines, innermost last
  // The frame to resume next, which is the one that is actually waiting. If A awaits B and B
  // awaits NextFrame, children holds B and leaf is B, while root remains A.
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  // A time on the game or the real clock, depending on wait; unused by the other kinds.
  double target = 0;
  int64_t registeredFrame = 0;
  int64_t endOfFrameEligible = 0;
  std::function<bool()> predicate;
  bool finished = false;
  bool failed = false;
  bool stopRequested = false;
  // True while a step is executing. Its frames must not be destroyed then, so stop() only sets
  // stopRequested and resume() cleans up afterwards.
  bool running = false;
};

namespace {
RoutineState* g_current = nullptr;
bool g_inEndOfFramePhase = false;
// Waits end within a microsecond, so 60 steps of 1/60 s end a 1 s wait on frame 60.
constexpr double kWaitTolerance = 1e-6;

bool registerWait(std::coroutine_handle<> h, WaitKind kind, double target) {
  if (!g_current) {
    log::error("A routine awaited outside a started routine; it will never resume");
    return false;
  }
  g_current->leaf = h;
  g_current->wait = kind;
  g_current->target = target;
  g_current->registeredFrame = Time::frameCount();
  // A wait made during the end-of-frame phase moves to the next frame; otherwise a routine looping
  // on EndOfFrame could be resumed again in the same frame.
  g_current->endOfFrameEligible = Time::frameCount() + (g_inEndOfFramePhase ? 1 : 0);
  return true;
}

// Frees the frames of a routine from the innermost awaited one outwards.
void destroyFrames(RoutineState& s) {
  while (!s.children.empty()) {
    auto h = s.children.back();
    s.children.pop_back();
    h.destroy();
  }
  s.root = Routine{};
  s.leaf = {};
  s.finished = true;
}

bool ownerCanRun(const RoutineState& s) {
  if (!s.owner) return true;
  // The lifetime token is tested first because owner may dangle once it has expired.
  if (s.ownerLife.expired() || s.owner->isDestroyed()) return false;
  GameObject* go = s.owner->gameObject();
  // An inactive object also counts as unable to run, and the callers then destroy the routine:
  // deactivation ends it rather than pausing it.
  return go && go->activeInHierarchy() && !go->isDestroyed();
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  RoutineState* state = p.state;
  if (p.continuation && state && !state->failed) {
    // An awaited routine is done: free its frame and go on with the one that awaited it.
    auto continuation = p.continuation;
    if (!state->children.empty() && state->children.back() == h) state->children.pop_back();
    h.destroy();
    return continuation;
  }
  // Only the outermost routine has no continuation, so only its end finishes the whole state.
  if (state && !p.continuation) state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("A routine stopped on an error: {}", e.what());
  } catch (...) {
    log::error("A routine stopped on an unknown error");
  }
  // The final awaiter runs next and checks this flag. Without it, a failed child would resume its
  // parent as if it had succeeded; instead the error ends the whole chain.
  if (state) state->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  child.promise().continuation = parent;
  child.promise().state = g_current;
  if (g_current) {
    g_current->children.push_back(child);
  } else {
    log::error("A routine awaited outside a started routine; it will never run");
    child.destroy();
    return std::noop_coroutine();
  }
  // Returning the child's handle starts it immediately, inside the current step, without waiting
  // for the scheduler.
  return child;
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const noexcept {
  registerWait(h, WaitKind::GameSeconds, Time::time() + seconds);
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const noexcept {
  registerWait(h, WaitKind::RealSeconds, Time::realtimeSinceStartup() + seconds);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const noexcept { registerWait(h, WaitKind::NextFrame, 0); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const noexcept { registerWait(h, WaitKind::EndOfFrame, 0); }
void registerWaitUntil(std::coroutine_handle<> h, std::function<bool()> predicate) {
  if (registerWait(h, WaitKind::Until, 0)) g_current->predicate = std::move(predicate);
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopRequested;
}

void RoutineHandle::stop() {
  auto s = state_.lock();
  if (!s || s->finished) return;
  s->stopRequested = true;
  // A routine stopping itself finishes its current step; the frame goes once it suspends.
  if (!s->running) destroyFrames(*s);
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  if (owner) state->ownerLife = owner->lifetime();
  Routine::Handle h = routine.release();
  h.promise().state = state.get();
  state->root = Routine(h);
  state->leaf = h;
  // Listed before its first step so that stopOwnedBy() or stopAll() called from within that step
  // can find it. The routine may already be finished when start() returns.
  states_.push_back(state);
  resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
  if (state->finished || state->stopRequested || !state->leaf) return;
  // Saved because a running routine can start another, which nests a resume() inside this one.
  RoutineState* previous = g_current;
  g_current = state.get();
  state->running = true;
  state->wait = WaitKind::None;
  state->predicate = nullptr;
  // Taken as a local because a wait reached during the step overwrites state->leaf.
  auto leaf = state->leaf;
  leaf.resume();
  state->running = false;
  g_current = previous;
  if (state->failed || state->stopRequested) destroyFrames(*state);
}

void RoutineScheduler::resumeFrameWaits() {
  const int64_t frame = Time::frameCount();
  // Resumed routines may start others and grow states_, so the loop walks a copy, whose shared
  // pointers also keep the states alive.
  auto snapshot = states_;
  for (auto& s : snapshot) {
    if (s->finished || s->stopRequested) continue;
    if (!ownerCanRun(*s)) {
      destroyFrames(*s);
      continue;
    }
    // Holds every wait until at least the following frame: WaitSeconds of 0 registered in frame 10
    // resumes in frame 11.
    if (frame <= s->registeredFrame) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::GameSeconds: ready = Time::time() >= s->target - kWaitTolerance; break;
      case WaitKind::RealSeconds: ready = Time::realtimeSinceStartup() >= s->target - kWaitTolerance; break;
      case WaitKind::Until:
        try {
          ready = !s->predicate || s->predicate();
        } catch (const std::exception& e) {
          log::error("A routine's wait condition failed: {}", e.what());
          destroyFrames(*s);
        }
        break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    // The wait condition may have failed or stopped its own routine, in which case the frames are
    // already gone.
    if (ready && !s->finished) resume(s);
  }
  sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
  const int64_t frame = Time::frameCount();
  // Read by registerWait() to defer end-of-frame waits made while this loop runs.
  g_inEndOfFramePhase = true;
  auto snapshot = states_;
  for (auto& s : snapshot) {
    if (s->finished || s->stopRequested || s->wait != WaitKind::EndOfFrame) continue;
    if (!ownerCanRun(*s)) {
      destroyFrames(*s);
      continue;
    }
    if (frame >= s->endOfFrameEligible) resume(s);
  }
  g_inEndOfFramePhase = false;
  sweep();
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
  for (auto& s : states_)
    if (s->owner == owner && !s->finished) RoutineHandle(s).stop();
}

void RoutineScheduler::stopAll() {
  for (auto& s : states_)
    if (!s->finished) RoutineHandle(s).stop();
  sweep();
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) {
    return !s->finished && !s->stopRequested;
  }));
}

// Keeps states whose step is still executing, even if finished; a later sweep removes them.
void RoutineScheduler::sweep() {
  states_.erase(std::remove_if(states_.begin(), states_.end(),
                               [](const auto& s) { return s->finished && !s->running; }),
                states_.end());
}

}  // namespace engine
