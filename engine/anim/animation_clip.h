// Curves on the transforms and colours of an object tree, plus named events at
// times. Track paths are child paths from the animated object ("" is itself).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,  // local Euler angles, degrees
  ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, ColorA,
  Alpha,  // "_Alpha" of a mesh renderer's material, colour alpha of other targets
};

enum class ClipWrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationTrack {
  std::string path;
  AnimatedProperty property;
  AnimationCurve curve;
};

struct AnimationEvent {
  float time;
  std::string name;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name);

  const std::string& name() const { return name_; }
  // The explicit length, else the last key or event time.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }
  ClipWrapMode wrapMode = ClipWrapMode::Once;
  bool unscaledTime = false;  // plays on while the game is paused

  // Replaces the track on that path and property.
  void setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
  void addEvent(float time, std::string name);
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Applies every track at a clip-local time to the tree under root; missing
  // paths are skipped (logged once per clip).
  void sample(GameObject& root, float time) const;

 private:
  std::string name_;
  float length_ = -1;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
  mutable bool warnedPath_ = false;
};

}  // namespace engine
