/*
 * Builds keyframe lists and evaluates them as cubic Hermite curves. The constructor and addKey
 * keep keys_ in time order, which the binary search in evaluate relies on. evaluate first brings a
 * time outside the keys back into range by the wrap mode of that side, then blends the two keys
 * around it.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order; at that time the last of them supplies
  // the value, which makes a step.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so they get a flat slope.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::addKey(const Keyframe& key) {
  // Upper bound places the key after others of the same time; nothing is replaced.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::addKey(float time, float value) { return addKey(Keyframe{time, value, 0, 0}); }

void AnimationCurve::smoothTangents() {
  int n = length();
  for (int i = 0; i < n; ++i) {
    // An end key stands in for its missing neighbour, giving a one-sided slope: keys (0,0), (1,2),
    // (3,3) get 2, 1 and 0.5.
    const Keyframe& a = keys_[std::max(0, i - 1)];
    const Keyframe& b = keys_[std::min(n - 1, i + 1)];
    float dt = b.time - a.time;
    float slope = dt > 1e-9f ? (b.value - a.value) / dt : 0.0f;
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

namespace {
float wrap(float t, float start, float end, WrapMode mode) {
  float span = end - start;
  switch (mode) {
    case WrapMode::Clamp: return mathf::clamp(t, start, end);
    case WrapMode::Loop: return start + mathf::repeat(t - start, span);
    case WrapMode::PingPong: return start + mathf::pingPong(t - start, span);
  }
  return t;
}
}  // namespace

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  float start = keys_.front().time, end = keys_.back().time;
  // Wrapping needs a span above zero.
  if (end - start <= 1e-9f) return keys_.back().value;
  // The end time itself is not wrapped: a loop over 0..2 gives its last value at 2, but reads 0.5
  // at 2.5.
  if (time < start) time = wrap(time, start, end, preWrapMode);
  else if (time > end) time = wrap(time, start, end, postWrapMode);

  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  float dt = b.time - a.time;
  if (dt <= 1e-9f) return b.value;
  // An infinite tangent holds the value until the next key (stepped keys).
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  // Tangents are per unit of time, hence the factor dt below. With flat tangents and values 0 to
  // 10, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
