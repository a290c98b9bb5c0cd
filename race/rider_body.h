// The rider on a bike: follows the bike's anchors (pelvis, spine, hands, feet,
// look target) with inverse kinematics, shifts the pelvis with the steering,
// folds forward with speed and straightens up at the start of a front lift.
// Hides its head for the first-person view and blinks with the bike.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BikeController;

class RiderBody : public engine::Component {
 public:
  bool editMode = false;
  engine::Transform* riderPelvis = nullptr;
  engine::Transform* leftHand = nullptr;
  engine::Transform* rightHand = nullptr;
  engine::Transform* headPivot = nullptr;
  std::vector<engine::GameObject*> renderers;  // the rider's drawn parts
  engine::GameObject* bodyMaterial = nullptr;
  engine::GameObject* helmetMaterial = nullptr;
  BikeController* carController = nullptr;
  engine::Transform* pelvisPivot = nullptr;
  engine::Transform* spinePivot = nullptr;
  engine::Transform* leftFootPivot = nullptr;
  engine::Transform* rightFootPivot = nullptr;
  engine::Transform* camPivot = nullptr;
  engine::Transform* lookatPivot = nullptr;
  engine::Vector3 spinePos;
  float dirFactor = 0;
  engine::Vector3 spineBasePos;
  bool isVisible = true;

  // From the bike's catalogue entry (set by the bike when it mounts the rider).
  float xRotationFactor = 20;
  float riderFoldFactor = 1;
  int suitIndex = 0;
  // The rig's spine and head bones, aimed at the spine and look anchors.
  engine::Transform* spineBone = nullptr;
  engine::Transform* headBone = nullptr;

  void HideRider(bool hide);
  void ToggleRenderers();
  // Back to what HideRider last set, after blinking left parts switched off.
  void RestoreVisibility() { HideRider(!isVisible); }
  // Finger pose around the grips.
  void SetRider();

  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  static bool isHeadPart(const engine::GameObject* g);
  void paintSuit();
};

}  // namespace game
