// Position, rotation and scale of a game object relative to its parent.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Stores the local position, rotation and scale; world values are derived from them and the
// owner's ancestors at each call. The owner must be set and outlive the transform, since the
// hierarchy calls use it without a check.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* getChild(int index) const;
  Transform* find(const std::string& path) const;

  const Vector3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) { localPosition_ = p; }
  const Quaternion& localRotation() const { return localRotation_; }
  // Normalised on the way in, because a quaternion off unit length would spoil the rotations
  // composed from it down the hierarchy.
  void setLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
  const Vector3& localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::euler(e); }

  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
  Vector3 lossyScale() const;

  // The three axes are in world space and include the rotation of all ancestors, but no scale.
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localMatrix() const { return Matrix4x4::trs(localPosition_, localRotation_, localScale_); }
  Matrix4x4 localToWorldMatrix() const;
  // Rebuilt and inverted at each call, so keep the result when converting many points. A zero
  // scale here or on an ancestor leaves the matrix without a true inverse, which setPosition() on
  // a child depends on.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 transformPoint(const Vector3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
  Vector3 inverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
  // Applies rotation alone, so a direction keeps its length; transformPoint() also applies scale
  // and position.
  Vector3 transformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(const Vector3& d) const { return rotation().inverse() * d; }

  void translate(const Vector3& delta, Space space = Space::Self);
  void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void lookAt(const Vector3& target, const Vector3& up = Vector3::up());

 private:
  // Not owned: the transform never deletes it.
  GameObject* owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  // Starts at one, as a zero scale would collapse the object and its children to a point.
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
