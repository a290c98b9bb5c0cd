// Step routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Foo::blink() {
//     co_await WaitSeconds{0.5f};      // game time, frozen at time scale 0
//     co_await WaitRealSeconds{1};     // real time
//     co_await NextFrame{};
//     co_await EndOfFrame{};           // after late update and rendering
//     co_await WaitUntil{[this] { return ready; }};
//     co_await otherRoutine();          // runs it to its end first
//   }
//
// g++ 12 destroys temporaries of a co_await expression that spans a suspension
// twice. The awaiters here are trivially destructible or hand their state to the
// scheduler before suspending, and WaitUntil takes only predicates that are
// trivially destructible (capture `this`, references or plain values).
//   handle = startRoutine(blink());
//
// A routine runs synchronously to its first wait when started, belongs to a
// component, and stops when the component's object is deactivated or destroyed,
// or when stopped by its handle. Write routines as member functions, never as
// capturing lambdas: the lambda's captures die before the routine does.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { destroy(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine from another runs it to its end before the awaiting one
  // goes on. The child's frame passes to the running routine's state, which
  // frees it when it ends or when the routine is stopped.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() noexcept { return Awaiter{release()}; }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void destroy() {
    if (handle_) { handle_.destroy(); handle_ = {}; }
  }
  Handle handle_;
};

// Handle to a started routine; stopping through it is safe at any time.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  void stop();
  explicit operator bool() const { return running(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const noexcept;
  void await_resume() const noexcept {}
};
// Resumes on the first frame whose check finds the predicate true.
void registerWaitUntil(std::coroutine_handle<> h, std::function<bool()> predicate);
template <typename F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "a WaitUntil predicate may capture only this, references or plain values");
  F predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(std::coroutine_handle<> h) const { registerWaitUntil(h, predicate); }
  void await_resume() const noexcept {}
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

// Runs every started routine; owned by the world.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineHandle start(Component* owner, Routine routine);
  // Resumes routines whose game-time, real-time, next-frame or predicate wait is over.
  void resumeFrameWaits();
  // Resumes routines waiting for the end of the frame.
  void resumeEndOfFrame();
  void stopOwnedBy(const Component* owner);
  void stopAll();
  size_t runningCount() const;

 private:
  void resume(const std::shared_ptr<RoutineState>& state);
  void sweep();
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
