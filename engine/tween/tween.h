// Handle to one running tween. Copies refer to the same tween; a default or
// finished handle is inert, so calls on it are always safe.
//
//   Tweens::move(panel, {0, 40, 0}, 0.3f).setEase(Ease::OutBack).setDelay(0.1f)
//       .onComplete([] { ... });
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  struct State {
    Weak<GameObject> target;
    bool hasTarget = false;
    std::function<void()> begin;        // captures start values once the delay is over
    std::function<void(float)> apply;   // eased progress (may overshoot 0..1)
    std::function<void()> complete;
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    double createdGame = 0, createdReal = 0;
    bool begun = false, killed = false, finished = false;
  };

  Tween() = default;
  explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

  Tween& setDelay(float seconds);
  Tween& setEase(Ease ease);
  // Plays `loops` times (-1 forever); Yoyo plays every second loop backwards.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  // Real time runs on at time scale 0 (pause menus); game time stands still there.
  Tween& setRealTime(bool realTime = true);
  Tween& onComplete(std::function<void()> fn);
  // Stops it where it is, or jumps to its end value first and completes.
  void kill(bool complete = false);
  bool active() const { return state_ && !state_->killed && !state_->finished; }
  explicit operator bool() const { return active(); }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
