/*
 * Works out world placement on demand by walking up the owner's parents. Nothing is cached, so a
 * moved parent shows at once in its children, and each read costs the depth of the hierarchy. The
 * links themselves live in the game objects. World setters convert into the parent's space and
 * store local values.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  owner_->setParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::getChild(int index) const {
  GameObject* c = owner_->child(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::find(const std::string& path) const {
  GameObject* c = owner_->find(path);
  return c ? &c->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  // Ancestors multiply from the left: grandparent * parent * own, so the own matrix applies first.
  for (GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& pos) {
  Transform* p = parent();
  // Under an unrotated, unscaled parent at x = 10, world x = 12 is stored as 2.
  localPosition_ = p ? p->inverseTransformPoint(pos) : pos;
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
  return q;
}

void Transform::setRotation(const Quaternion& q) {
  Transform* p = parent();
  // Undoes in advance the parent rotation that rotation() puts in front.
  localRotation_ = (p ? p->rotation().inverse() * q : q).normalized();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // A product per axis that ignores rotation, so skew from a turned, unevenly scaled parent is not
  // shown.
  for (GameObject* p = owner_->parent(); p; p = p->parent()) s = Vector3::scale(s, p->transform().localScale());
  return s;
}

void Transform::translate(const Vector3& delta, Space space) {
  // The delta is turned but not scaled, so its length is in world units.
  if (space == Space::Self) setPosition(position() + rotation() * delta);
  else setPosition(position() + delta);
}

void Transform::rotate(const Vector3& e, Space space) {
  Quaternion q = Quaternion::euler(e);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) localRotation_ = (localRotation_ * q).normalized();
  else setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& up) {
  Vector3 dir = target - position();
  // Within a millionth of a unit there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(dir, up));
}

}  // namespace engine
