/*
 * Maps linear progress to eased progress without keeping state. Only the rising "in" shapes are
 * written out; evaluate() clamps t, then derives the out and in-out forms by mirroring them, so
 * editing one shape changes its whole family. Back is the exception, with a second shape for its
 * in-out form.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kTau = 2.0f * mathf::PI;

float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float sineIn(float t) { return 1 - std::cos(t * mathf::PI / 2); }
float quadIn(float t) { return t * t; }
float cubicIn(float t) { return t * t * t; }
// The max keeps a rounding error from handing sqrt a negative number, which would yield NaN.
float circIn(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float backIn(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float backInOutHalf(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float elasticIn(float t) {
  // The formula gives about -0.0005 at 0, so the ends are pinned to exact values.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kTau / 3);
}
}  // namespace

float Easing::evaluate(Ease ease, float t) {
  t = mathf::clamp01(t);
  // Mirrors an in-curve through the centre: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  auto out = [t](float (*in)(float)) { return 1 - in(1 - t); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sineIn(t);
    case Ease::OutSine: return out(sineIn);
    case Ease::InOutSine: return inOut(t, sineIn);
    case Ease::InQuad: return quadIn(t);
    case Ease::OutQuad: return out(quadIn);
    case Ease::InOutQuad: return inOut(t, quadIn);
    case Ease::InCubic: return cubicIn(t);
    case Ease::OutCubic: return out(cubicIn);
    case Ease::InOutCubic: return inOut(t, cubicIn);
    case Ease::InCirc: return circIn(t);
    case Ease::OutCirc: return out(circIn);
    case Ease::InOutCirc: return inOut(t, circIn);
    case Ease::InBack: return backIn(t);
    case Ease::OutBack: return out(backIn);
    case Ease::InOutBack: return inOut(t, backInOutHalf);
    case Ease::InElastic: return elasticIn(t);
    case Ease::OutElastic: return out(elasticIn);
    case Ease::InOutElastic: return inOut(t, elasticIn);
  }
  return t;
}

}  // namespace engine
