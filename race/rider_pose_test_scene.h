// A scene for posing the rider: mounts a rider on every active bike in edit
// mode, puts the main camera on the bike's camera pivot, and, once edit mode is
// off, drives the steering and speed the rider reacts to from these fields.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Texture;
class TwoBoneIk;
}  // namespace engine

namespace game {

class BikeController;
class RiderBody;

class RiderPoseTestScene : public engine::Component {
 public:
  // A plain texture: the renderer has no cube maps.
  std::shared_ptr<engine::Texture> reflectionTexture;
  bool motorLights = false;
  bool trafficLights = false;
  float steeringAngle = 0;
  float currentSpeed = 0;
  BikeController* currentCar = nullptr;
  std::vector<engine::TwoBoneIk*> bipedIK;  // the mounted rider's limbs
  RiderBody* riderController = nullptr;

  void start() override;
  void update() override;

  RiderBody* SetRider(BikeController& bike);
};

}  // namespace game
