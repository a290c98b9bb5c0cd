/*
 * Stores a clip's curves by path and property with its events in time order, and poses an object
 * tree for a given time. sample() works in two passes: it first gathers the values of all tracks
 * per target object, then writes each target's changed parts together. It keeps no play position,
 * so the caller passes a time already wrapped or clamped.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/color_animatable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (auto& t : tracks_) end = std::max(end, t.curve.lastTime());
  for (auto& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::setCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
  // Keeps one curve per path and property, so setting it again replaces the old one.
  for (auto& t : tracks_)
    if (t.path == path && t.property == property) {
      t.curve = std::move(curve);
      return;
    }
  tracks_.push_back({path, property, std::move(curve)});
}

void AnimationClip::addEvent(float time, std::string name) {
  AnimationEvent e{std::max(0.0f, time), std::move(name)};
  // Inserts after events of equal time, so those keep the order they were added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

namespace {
// Relies on X, Y and Z being consecutive in the enum: PositionZ minus PositionX is 2, which
// setAxis takes as z.
int axisOf(AnimatedProperty p, AnimatedProperty first) { return static_cast<int>(p) - static_cast<int>(first); }
void setAxis(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

// The values gathered for one target; the flags mark which of them a track has set and must be
// written back.
struct Pending {
  GameObject* target = nullptr;
  bool position = false, rotation = false, scale = false, color = false, alpha = false;
  Vector3 pos, euler, scl;
  Color col;
  float alphaValue = 1;
};
}  // namespace

void AnimationClip::sample(GameObject& root, float time) const {
  std::vector<Pending> pending;
  auto entryFor = [&](const std::string& path) -> Pending* {
    GameObject* target = path.empty() ? &root : root.find(path);
    if (!target) {
      // Warns once per clip, not once per path; tracks with a valid path still play.
      if (!warnedPath_) log::warn("Clip '{}' animates '{}', which '{}' does not have", name_, path, root.name());
      warnedPath_ = true;
      return nullptr;
    }
    for (auto& p : pending)
      if (p.target == target) return &p;
    Pending p;
    p.target = target;
    // Starts from the current values, so a clip with only a PositionY track leaves x and z as they
    // are.
    const Transform& t = target->transform();
    p.pos = t.localPosition();
    p.euler = t.localEulerAngles();
    p.scl = t.localScale();
    if (auto* c = target->getComponent<ColorAnimatable>()) p.col = c->animatedColor();
    else if (auto* r = target->getComponent<MeshRenderer>()) p.col = r->drawMaterial().color();
    pending.push_back(p);
    return &pending.back();
  };
  for (const auto& track : tracks_) {
    // This pointer goes into a vector that may grow on the next entryFor() call, so it must not be
    // kept beyond this track.
    Pending* p = entryFor(track.path);
    if (!p) continue;
    float v = track.curve.evaluate(time);
    switch (track.property) {
      case AnimatedProperty::PositionX: case AnimatedProperty::PositionY: case AnimatedProperty::PositionZ:
        setAxis(p->pos, axisOf(track.property, AnimatedProperty::PositionX), v);
        p->position = true;
        break;
      case AnimatedProperty::RotationX: case AnimatedProperty::RotationY: case AnimatedProperty::RotationZ:
        setAxis(p->euler, axisOf(track.property, AnimatedProperty::RotationX), v);
        p->rotation = true;
        break;
      case AnimatedProperty::ScaleX: case AnimatedProperty::ScaleY: case AnimatedProperty::ScaleZ:
        setAxis(p->scl, axisOf(track.property, AnimatedProperty::ScaleX), v);
        p->scale = true;
        break;
      case AnimatedProperty::ColorR: p->col.r = v; p->color = true; break;
      case AnimatedProperty::ColorG: p->col.g = v; p->color = true; break;
      case AnimatedProperty::ColorB: p->col.b = v; p->color = true; break;
      case AnimatedProperty::ColorA: p->col.a = v; p->color = true; break;
      case AnimatedProperty::Alpha: p->alphaValue = v; p->alpha = true; break;
    }
  }
  for (auto& p : pending) {
    Transform& t = p.target->transform();
    // Parts without a track are not written, which leaves them free for other code to move.
    if (p.position) t.setLocalPosition(p.pos);
    if (p.rotation) t.setLocalEulerAngles(p.euler);
    if (p.scale) t.setLocalScale(p.scl);
    if (!p.color && !p.alpha) continue;
    if (auto* c = p.target->getComponent<ColorAnimatable>()) {
      // Here Alpha replaces the colour's own alpha, even one set by a ColorA track; on a mesh it
      // goes to a separate material value instead.
      if (p.alpha) p.col.a = p.alphaValue;
      c->setAnimatedColor(p.col);
    } else if (auto* r = p.target->getComponent<MeshRenderer>()) {
      Material* m = r->material();
      if (p.color) m->setColor(p.col);
      if (p.alpha) m->setFloat("_Alpha", p.alphaValue);
    }
  }
}

}  // namespace engine
