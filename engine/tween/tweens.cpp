/*
 * Builds tweens as shared states and advances them. Each factory fills a state with a begin
 * closure that captures the start value and an apply closure that writes the interpolated one;
 * add() puts it in the global list and returns a handle to the same state. step() then runs
 * advance() on each state, which works out progress from the clock rather than by summing frame
 * times, and drops the finished and killed ones. The closures use the target unchecked, so whoever
 * calls them must first make sure it is alive.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
using StatePtr = std::shared_ptr<Tween::State>;
std::vector<StatePtr> g_tweens;
const bool registered = ProcessState::add("Tweens", [] { g_tweens.clear(); });
// Waits end within a microsecond, as routines do, so N fixed steps end an N-step tween exactly.
constexpr double kTolerance = 1e-6;

StatePtr make(GameObject* target, float duration) {
  auto s = std::make_shared<Tween::State>();
  s->target = target;
  // Remembered separately, because a dead weak target looks the same as one that was never given.
  s->hasTarget = target != nullptr;
  s->duration = std::max(0.0f, duration);
  // Both clocks are stamped, since setRealTime() may choose between them after the tween is made.
  s->createdGame = Time::time();
  s->createdReal = Time::unscaledTime();
  return s;
}

Vector3 lerp3(const Vector3& a, const Vector3& b, float t) { return Vector3::lerpUnclamped(a, b, t); }

// Returns false once the tween is over.
bool advance(Tween::State& s) {
  if (s.killed || s.finished) return false;
  // The target died: the tween ends without calling complete, and before a closure can touch the
  // missing object.
  if (s.hasTarget && !s.target) {
    s.killed = true;
    return false;
  }
  double now = s.realTime ? Time::unscaledTime() : Time::time();
  double elapsed = now - (s.realTime ? s.createdReal : s.createdGame) - s.delay;
  // Still within the delay, so nothing is captured or applied yet.
  if (elapsed < -kTolerance) return true;
  // Start values are read on the first step after the delay, so changes made to the object while
  // it waited are respected.
  if (!s.begun) {
    s.begun = true;
    if (s.begin) s.begin();
  }
  double total = s.loops < 0 ? INFINITY : static_cast<double>(s.duration) * s.loops;
  // A zero duration ends here at once, even when looping forever, which also protects the
  // divisions below. A long frame that passes the end lands exactly on the end value.
  if (s.duration <= 0 || elapsed >= total - kTolerance) {
    // Yoyo with 2 loops goes out and back, so it finishes at progress 0; with 3 it finishes at 1.
    // The endless count, -1, does not pass as even.
    bool backAtStart = s.loopType == LoopType::Yoyo && s.loops % 2 == 0;
    if (s.apply) s.apply(Easing::evaluate(s.ease, backAtStart ? 0.0f : 1.0f));
    // Set before the callback, so the handle is already inert if complete calls kill() on it.
    s.finished = true;
    if (s.complete) s.complete();
    return false;
  }
  // The tolerance counts a loop as done when the clock falls just short: with duration 1, an
  // elapsed time of 0.9999995 is loop 1, and the clamp lifts the slightly negative remainder to 0.
  double loops = std::floor((elapsed + kTolerance) / s.duration);
  double local = std::clamp((elapsed - loops * s.duration) / s.duration, 0.0, 1.0);
  // Odd loops run backwards: duration 1 and elapsed 1.25 give loop 1, local 0.25, turned into
  // 0.75.
  if (s.loopType == LoopType::Yoyo && static_cast<int64_t>(loops) % 2 == 1) local = 1.0 - local;
  if (s.apply) s.apply(Easing::evaluate(s.ease, static_cast<float>(local)));
  return true;
}
}  // namespace

Tween Tweens::add(std::shared_ptr<Tween::State> state) {
  TweenRunner::ensure();
  // The list and the returned handle share one state, so setters chained after the factory call
  // still take effect.
  g_tweens.push_back(state);
  return Tween(std::move(state));
}

Tween Tweens::move(GameObject* target, const Vector3& to, float duration) {
  if (!target) return {};
  auto s = make(target, duration);
  auto from = std::make_shared<Vector3>();
  // A raw pointer, because the closures live inside the state: capturing the shared pointer would
  // make a cycle that never frees it.
  Tween::State* raw = s.get();
  s->begin = [raw, from] {
    GameObject* go = raw->target.get();
    // anchoredPosition has only x and y, so z of the target position is ignored for UI objects.
    if (auto* rt = go->getComponent<RectTransform>()) *from = {rt->anchoredPosition().x, rt->anchoredPosition().y, 0};
    else *from = go->transform().localPosition();
  };
  s->apply = [raw, from, to](float t) {
    GameObject* go = raw->target.get();
    Vector3 p = lerp3(*from, to, t);
    if (auto* rt = go->getComponent<RectTransform>()) rt->setAnchoredPosition({p.x, p.y});
    else go->transform().setLocalPosition(p);
  };
  return add(std::move(s));
}

Tween Tweens::scale(GameObject* target, const Vector3& to, float duration) {
  if (!target) return {};
  auto s = make(target, duration);
  auto from = std::make_shared<Vector3>();
  Tween::State* raw = s.get();
  s->begin = [raw, from] { *from = raw->target->transform().localScale(); };
  s->apply = [raw, from, to](float t) { raw->target->transform().setLocalScale(lerp3(*from, to, t)); };
  return add(std::move(s));
}

Tween Tweens::rotate(GameObject* target, const Vector3& eulerTo, float duration) {
  if (!target) return {};
  auto s = make(target, duration);
  auto from = std::make_shared<Vector3>();
  Tween::State* raw = s.get();
  s->begin = [raw, from] { *from = raw->target->transform().localEulerAngles(); };
  s->apply = [raw, from, eulerTo](float t) {
    // Shortest way per axis, so 350 -> 10 turns 20 degrees, not 340.
    Vector3 e{from->x + mathf::deltaAngle(from->x, eulerTo.x) * t, from->y + mathf::deltaAngle(from->y, eulerTo.y) * t,
              from->z + mathf::deltaAngle(from->z, eulerTo.z) * t};
    raw->target->transform().setLocalEulerAngles(e);
  };
  return add(std::move(s));
}

Tween Tweens::fade(GameObject* target, float alphaTo, float duration) {
  if (!target) return {};
  auto s = make(target, duration);
  // Stays at 1 when the object has neither a group nor a graphic to read from.
  auto from = std::make_shared<float>(1.0f);
  Tween::State* raw = s.get();
  s->begin = [raw, from] {
    GameObject* go = raw->target.get();
    if (auto* g = go->getComponent<CanvasGroup>()) *from = g->alpha;
    else if (auto* gr = go->getComponent<Graphic>()) *from = gr->color().a;
  };
  s->apply = [raw, from, alphaTo](float t) {
    GameObject* go = raw->target.get();
    float a = mathf::lerpUnclamped(*from, alphaTo, t);
    if (auto* g = go->getComponent<CanvasGroup>()) {
      // Back and elastic curves overshoot, which would push alpha out of 0..1.
      g->alpha = mathf::clamp01(a);
      return;
    }
    // The start alpha came from one graphic, but every graphic on the object is set to the same
    // value.
    for (auto* gr : go->getComponents<Graphic>()) gr->setColor(gr->color().withAlpha(mathf::clamp01(a)));
  };
  return add(std::move(s));
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> onValue, GameObject* owner) {
  auto s = make(owner, duration);
  // The start is given by the caller, so there is no begin closure. Without an owner, no object's
  // death ends this tween.
  s->apply = [from, to, fn = std::move(onValue)](float t) {
    if (fn) fn(mathf::lerpUnclamped(from, to, t));
  };
  return add(std::move(s));
}

void Tweens::killAll(GameObject* target, bool complete) {
  // Completion callbacks may add tweens and so reallocate the list; the copy keeps the iteration
  // valid. Killed states stay in the list until the next step() removes them.
  auto snapshot = g_tweens;
  for (auto& s : snapshot)
    if (s->hasTarget && s->target == target) Tween(s).kill(complete);
}

int Tweens::activeCount() {
  return static_cast<int>(std::count_if(g_tweens.begin(), g_tweens.end(), [](const StatePtr& s) {
    // Counts by state, not list size, since ended tweens and those with a dead target linger until
    // a step clears them.
    return !s->killed && !s->finished && (!s->hasTarget || s->target);
  }));
}

void Tweens::step() {
  // A snapshot: completion callbacks may start new tweens, which first step next frame.
  auto snapshot = g_tweens;
  for (auto& s : snapshot) advance(*s);
  // Erases from the live list rather than replacing it with the snapshot, which would lose tweens
  // added by callbacks.
  g_tweens.erase(std::remove_if(g_tweens.begin(), g_tweens.end(),
                                [](const StatePtr& s) { return s->killed || s->finished; }),
                 g_tweens.end());
}

}  // namespace engine
