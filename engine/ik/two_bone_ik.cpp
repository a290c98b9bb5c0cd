/*
 * Bends a two-segment chain so that its end reaches for a target, with a pole choosing the side
 * the middle joint bends to. solvePositions works on points alone; solve turns its result into
 * joint rotations, and lateUpdate applies that to the assigned transforms.
 */
#include "engine/ik/two_bone_ik.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

TwoBoneIk::Joints TwoBoneIk::solvePositions(const Vector3& rootPos, const Vector3& midPos, const Vector3& endPos,
                                            const Vector3& target, const Vector3& pole) {
  float a = Vector3::distance(rootPos, midPos), b = Vector3::distance(midPos, endPos);
  // A segment without length has no direction to turn, and the divisions below need a nonzero `a`.
  if (a < 1e-6f || b < 1e-6f) return {midPos, endPos};
  Vector3 toTarget = target - rootPos;
  float dist = toTarget.magnitude();
  Vector3 dir = dist > 1e-6f ? toTarget / dist : (endPos - rootPos).normalized();
  if (dir.sqrMagnitude() < 1e-12f) dir = Vector3::forward();
  // Reachable distances only: a hair short of straight keeps the bend direction defined.
  float c = mathf::clamp(dist, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);
  // Bend plane: the pole's offset across the root-target line, else the current bend, else any perpendicular.
  auto across = [&](const Vector3& p) { Vector3 v = p - rootPos; return (v - dir * Vector3::dot(v, dir)); };
  // Subtracting the part along `dir` leaves only the sideways offset, which is near zero when the
  // point lies on the line.
  Vector3 bend = across(pole);
  if (bend.sqrMagnitude() < 1e-10f) bend = across(midPos);
  if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::cross(dir, std::fabs(dir.y) < 0.99f ? Vector3::up() : Vector3::right());
  bend = bend.normalized();
  // Law of cosines for the angle at the root.
  float cosA = mathf::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0f, 1.0f);
  float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
  // With a = b = c = 1, cosA is 0.5 and sinA about 0.87, so the joint sits halfway along and 0.87
  // to the side.
  Vector3 newMid = rootPos + dir * (cosA * a) + bend * (sinA * a);
  Vector3 newEnd = newMid + (rootPos + dir * c - newMid).normalized() * b;
  return {newMid, newEnd};
}

void TwoBoneIk::solve(Transform& root, Transform& mid, Transform& end, const Vector3& target, const Vector3& pole,
                      float weight) {
  weight = mathf::clamp01(weight);
  if (weight <= 0) return;
  Vector3 r = root.position(), m = mid.position(), e = end.position();
  Joints j = solvePositions(r, m, e, target, pole);
  Quaternion turnRoot = Quaternion::fromToRotation(m - r, j.mid - r);
  root.setRotation(Quaternion::slerp(Quaternion::identity(), turnRoot, weight) * root.rotation());
  // Read again because turning the root has moved both joints.
  Vector3 m2 = mid.position(), e2 = end.position();
  Vector3 wantEnd = Vector3::lerp(e, j.end, weight);
  Quaternion turnMid = Quaternion::fromToRotation(e2 - m2, wantEnd - m2);
  mid.setRotation(turnMid * mid.rotation());
}

void TwoBoneIk::lateUpdate() {
  if (!root || !mid || !end || !target) return;
  // Without a pole, the middle joint's own position keeps the current bend side.
  Vector3 polePos = pole ? pole->position() : mid->position();
  solve(*root, *mid, *end, target->position(), polePos, weight);
}

}  // namespace engine
