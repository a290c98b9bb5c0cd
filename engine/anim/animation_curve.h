// A value over time through keyframes joined by cubic Hermite segments, each
// key giving the slope on its left (inTangent) and right (outTangent).
// Outside the keys the curve clamps, loops or ping-pongs.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve constant(float t0, float t1, float value);
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: starts and ends at rest.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys sorted by time; returns the new key's index.
  int addKey(const Keyframe& key);
  int addKey(float time, float value);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Sets each key's tangents to the slope between its neighbours (Catmull-Rom).
  void smoothTangents();

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  float evaluate(float time) const;
  float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
