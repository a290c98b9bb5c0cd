/*
 * Sets the shader globals once at start, mounts a rider on each bike found and, in update, copies
 * the steering and speed fields to one bike. SetRider overwrites currentCar, riderController and
 * bipedIK on every successful call, so with several bikes update drives the last one mounted.
 * Mounting leaves edit mode on, and update writes nothing until it is cleared.
 */
#include "race/rider_pose_test_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ik/two_bone_ik.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/rider_body.h"

namespace game {

using engine::GameObject;
using engine::Transform;

void RiderPoseTestScene::start() {
  engine::Shader::setGlobalTexture("_ReflectionTex", reflectionTexture);
  engine::Shader::setGlobalTexture("_TrafficReflectionTex", reflectionTexture);
  engine::Shader::setGlobalFloat("_Lights", motorLights ? 1.0f : 0.0f);
  engine::Shader::setGlobalFloat("_TrafficLights", trafficLights ? 1.0f : 0.0f);
  for (auto* bike : GameObject::findObjectsOfType<BikeController>()) SetRider(*bike);
}

// Returns null, leaving the fields of an earlier mount as they were, when the bike has no
// presentation or that yields no rider.
RiderBody* RiderPoseTestScene::SetRider(BikeController& bike) {
  auto* look = bike.presentation ? bike.presentation : bike.getComponent<BikePresentation>();
  if (!look) return nullptr;
  RiderBody* rider = look->SetRider();
  if (!rider) return nullptr;
  currentCar = &bike;
  riderController = rider;
  bipedIK = rider->gameObject()->getComponentsInChildren<engine::TwoBoneIk>(true);

  // The hands bend towards goals under the handlebar so their elbows can be posed.
  GameObject* bar = bike.steeringTransform ? bike.steeringTransform->gameObject() : bike.gameObject();
  GameObject* rightGoal = bar->findDeep("rightKneeGoal");
  GameObject* leftGoal = bar->findDeep("leftKneeGoal");
  // Limbs are matched by the name of their end bone; those that are not hands, and a hand whose
  // goal was not found, keep their pole.
  for (auto* ik : bipedIK) {
    if (!ik->end) continue;
    const auto& n = ik->end->gameObject()->name();
    if (n == "Biped_RightHand" && rightGoal) ik->pole = &rightGoal->transform();
    else if (n == "Biped_LeftHand" && leftGoal) ik->pole = &leftGoal->transform();
  }
  rider->editMode = true;

  if (auto* cam = engine::Camera::main(); cam && look->camPivot) {
    Transform& t = cam->transform();
    // The camera's local values are reset after the parenting, so it takes the pivot's exact place
    // and heading.
    t.setParent(look->camPivot, false);
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale({1, 1, 1});
  }
  return rider;
}

void RiderPoseTestScene::update() {
  if (!riderController || riderController->editMode || !currentCar) return;
  currentCar->steeringAngle = steeringAngle;
  currentCar->currentSpeed = currentSpeed;
}

}  // namespace game
