/*
 * Configures and stops a tween through the state its handle shares with the stepping code. Setters
 * write straight into that state and return the handle for chaining; on an empty handle they do
 * nothing.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Tween& Tween::setDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::setEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
  if (state_) {
    // Any negative count means forever, and 0 is raised to 1.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::setRealTime(bool realTime) {
  if (state_) state_->realTime = realTime;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (state_) state_->complete = std::move(fn);
  return *this;
}

void Tween::kill(bool complete) {
  if (!active()) return;
  // Keeps the state alive even if a callback drops this handle.
  auto s = state_;
  // Set before the callbacks, so a nested kill() returns early and cannot complete twice.
  s->killed = true;
  if (!complete) return;
  if (!s->hasTarget || s->target) {
    // A tween killed during its delay has no start values yet, and apply reads them.
    if (!s->begun && s->begin) s->begin();
    // An even number of yoyo loops ends back at the start value.
    bool backAtStart = s->loopType == LoopType::Yoyo && s->loops > 0 && s->loops % 2 == 0;
    if (s->apply) s->apply(Easing::evaluate(s->ease, backAtStart ? 0.0f : 1.0f));
  }
  if (s->complete) s->complete();
}

}  // namespace engine
