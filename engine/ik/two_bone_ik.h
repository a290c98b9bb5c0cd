// Analytic two-bone IK for the rider's arms and legs: turns the root and mid
// bones so the end bone reaches the target, bending the joint towards the pole.
// Bone lengths never change; an out-of-reach target gets the limb stretched at it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform;

class TwoBoneIk : public Component {
 public:
  Transform* root = nullptr;    // shoulder or hip
  Transform* mid = nullptr;     // elbow or knee
  Transform* end = nullptr;     // hand or foot
  Transform* target = nullptr;
  Transform* pole = nullptr;    // optional: which way the joint bends
  float weight = 1.0f;          // 0 leaves the pose, 1 reaches the target

  // Solved after animation has set the pose for the frame.
  void lateUpdate() override;

  static void solve(Transform& root, Transform& mid, Transform& end, const Vector3& target, const Vector3& pole,
                    float weight = 1.0f);

  struct Joints {
    Vector3 mid, end;
  };
  // Where the mid and end joints go, in world space.
  static Joints solvePositions(const Vector3& root, const Vector3& mid, const Vector3& end, const Vector3& target,
                               const Vector3& pole);
};

}  // namespace engine
