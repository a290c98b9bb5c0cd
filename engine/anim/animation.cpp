/*
 * Each advance() moves time_, poses the object, raises the events passed and last reports the end
 * of a Once clip. Handlers run in the middle of this and may call play() or stop(), so both bump
 * playCount_, and the stepping code quits once the count differs from the one it saved.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Animation::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
  if (!clip) {
    log::warn("Null clip given to the animation on '{}'", gameObject() ? gameObject()->name() : "?");
    return;
  }
  // Read before the move below empties clip. Reusing a name replaces the entry, but a state
  // already playing keeps its clip through clip_.
  std::string key = name.empty() ? clip->name() : name;
  clips_[key] = std::move(clip);
}

std::shared_ptr<AnimationClip> Animation::clip(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

bool Animation::play(const std::string& name, float startTime, float speed) {
  auto c = clip(name);
  // A miss leaves the current state running.
  if (!c) {
    log::warn("No animation state '{}' on '{}'", name, gameObject() ? gameObject()->name() : "?");
    return false;
  }
  current_ = name;
  clip_ = c;
  time_ = std::max(0.0f, startTime);
  speed_ = speed;
  playing_ = true;
  fresh_ = true;
  ++playCount_;
  // Poses at once instead of waiting for the next update().
  if (gameObject()) clip_->sample(*gameObject(), time_);
  return true;
}

void Animation::stop() {
  playing_ = false;
  ++playCount_;
}

float Animation::normalizedTime() const {
  float len = clip_ ? clip_->length() : 0.0f;
  // Unwrapped as well: 3 s into a 2 s loop gives 1.5.
  return len > 0 ? time_ / len : 0.0f;
}

void Animation::start() {
  // A state started earlier is not replaced by the default.
  if (playAutomatically && !defaultState.empty() && !playing_) play(defaultState);
}

void Animation::update() {
  if (!playing_ || !clip_) return;
  advance(clip_->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animation::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  const auto& events = clip.events();
  if (events.empty() || to < from) return;
  float len = clip.length();
  struct Due {
    float at;
    const std::string* name;
  };
  std::vector<Due> due;
  auto consider = [&](float at, const std::string& name) {
    if ((at > from || (includeFrom && at == from)) && at <= to) due.push_back({at, &name});
  };
  bool cycles = (clip.wrapMode == ClipWrapMode::Loop || clip.wrapMode == ClipWrapMode::PingPong) && len > 1e-6f;
  if (!cycles) {
    for (auto& e : events) consider(e.time, e.name);
  } else {
    // Unwrapped time: each event recurs once per cycle (forwards and backwards for ping-pong).
    float period = clip.wrapMode == ClipWrapMode::PingPong ? 2 * len : len;
    // Visits the cycles the step touches: for a 2 s loop going from 1.5 to 4.5 these are 0 to 2,
    // so an event at 0.5 is due at 2.5 and 4.5.
    auto first = static_cast<int64_t>(std::floor(from / period));
    auto last = static_cast<int64_t>(std::floor(to / period));
    for (int64_t k = first; k <= last; ++k) {
      float base = static_cast<float>(k) * period;
      for (auto& e : events) {
        consider(base + e.time, e.name);
        // With len 2, an event at 0.5 comes back at 3.5. One at len sits on the turn, where both
        // ways give the same time, so it is added once.
        if (clip.wrapMode == ClipWrapMode::PingPong && e.time < len) consider(base + period - e.time, e.name);
      }
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  uint64_t play = playCount_;
  for (auto& d : due) {
    std::string name = *d.name;  // the handler may drop the clip
    onEvent.raise(name);
    if (playCount_ != play) return;  // a handler started or stopped a state
  }
}

void Animation::advance(float seconds) {
  if (!playing_ || !clip_ || !gameObject()) return;
  auto clip = clip_;  // keeps it alive through handlers
  float len = clip->length();
  float from = time_;
  time_ += seconds * speed_;
  uint64_t play = playCount_;
  bool includeFrom = fresh_;
  fresh_ = false;

  bool ends = clip->wrapMode == ClipWrapMode::Once || clip->wrapMode == ClipWrapMode::ClampForever;
  float local = time_;
  if (ends || len <= 1e-6f) local = mathf::clamp(time_, 0.0f, len);
  else if (clip->wrapMode == ClipWrapMode::Loop) local = mathf::repeat(time_, len);
  else local = mathf::pingPong(time_, len);
  clip->sample(*gameObject(), local);

  // A ClampForever clip's time_ runs on past len; the capped end then lies before from and nothing
  // is raised.
  fireEvents(*clip, from, ends ? std::min(time_, len) : time_, includeFrom);
  if (playCount_ != play) return;
  bool finished = clip->wrapMode == ClipWrapMode::Once && ((speed_ >= 0 && time_ >= len) || (speed_ < 0 && time_ <= 0));
  if (finished) {
    // Cleared before the event, so a handler can start the next state and have it stay playing.
    playing_ = false;
    std::string name = current_;
    onFinished.raise(name);
  }
}

}  // namespace engine
