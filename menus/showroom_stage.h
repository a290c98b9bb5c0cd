// The player's bike, with its rider, on the menu's road set: it rides into view
// and out again while the road camera moves with it, the device's tilt sways
// the camera, and the loadout is published again whenever the chosen bike
// changes. The home screen cues it: the bike rides in whenever the home screen
// comes up, rides off while the player is asked whether to quit, and is put
// away while another screen covers the road.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Camera;
class GameObject;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class BikeController;
class RiderBody;

class ShowroomStage : public engine::Component {
 public:
  engine::Transform* roadCameraContainer = nullptr;  // moved by the drive-in and drive-out
  engine::Transform* roadCameraOrbit = nullptr;      // turned by the tilt
  std::shared_ptr<engine::Texture> roadReflection;   // published as "_ReflectionTex"
  engine::Camera* roadCamera = nullptr;              // on while the home screen shows the road
  engine::GameObject* backdrop = nullptr;            // the flat picture shown when no 3D set is filmed
  BikeController* currentCar = nullptr;
  RiderBody* riderController = nullptr;
  bool coming = false;
  bool going = false;
  float animSpeed = 5;
  float totalTime = 0;

  void ChangeCar(const std::string& carModel);
  void ShowMoto();
  void GoMoto();
  void HideMoto();
  // The moves of one frame of this length (the drive-in or drive-out and the tilt).
  void step(float deltaTime);

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void followMenu();
  void turnWheels(float distance);
  engine::SubscriptionSet subscriptions_;
  bool homeShown_ = false;
  bool askedToQuit_ = false;
};

}  // namespace game
