// One AI vehicle: ordinary traffic, a sport car, a long vehicle, a police car
// or a career rival. It keeps its speed from the vehicle ahead, changes lanes,
// hunts the bike as police, shows its lights, reports near passes and, after
// every frame, tests its footprint against the bike's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "race/vehicle_contact.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TrafficManager;
class TrafficBike;

class AiVehicleController : public engine::Component {
 public:
  static constexpr float speedFactor = 0.4f;

  // Template values
  TrafficVehicleKind type = TrafficVehicleKind::NORMAL;
  SoundEffectId hornType = SoundEffectId::SMALL_HORN;
  int level = 1;
  float minSpeed = 60, maxSpeed = 100;
  float skidAngle = 5;
  float accelerationRate = 0.5f, brakeRate = 1;
  float halfLength = 2.2f, halfWidth = 0.9f;
  engine::GameObject* shadowTransform = nullptr;
  std::vector<engine::GameObject*> bodyObjs;
  std::vector<engine::GameObject*> tireTransforms;
  // Parts that blink after a crash; shown while active.
  std::vector<engine::GameObject*> renderers;
  engine::GameObject* blinkerLeft = nullptr;
  engine::GameObject* blinkerRight = nullptr;
  engine::GameObject* sirenLights = nullptr;
  bool sirenSoundEnabled = false;  // the siren's sound source
  std::vector<engine::GameObject*> stopLights;
  std::vector<engine::GameObject*> farLights, farFlares;
  float singleblinkDuration = 0.1f, invulnerableDuration = 1, blinkerDuration = 0.15f;
  bool isSameDirection = true, isColliderEnabled = true, canGiveScore = true;
  float laneChangeDuration = 3;

  // Run state
  bool isActive = false;
  TrafficManager* trafficController = nullptr;
  TrafficBike* carController = nullptr;
  engine::Transform* playerTransform = nullptr;
  engine::Transform* aiTransform = nullptr;
  engine::GameObject* bodyContainer = nullptr;
  float engineVolume = 1, enginePitch = 1;  // the engine sound source
  int currentLaneIndex = 0, targetLaneIndex = 0, bestLaneIndex = 0;
  float nextLanePosition = 0, previousLanePosition = 0;
  bool isSwitchingLane = false;
  float laneChangeMovementBeginTime = 0, lastLaneChangeTime = 0, laneChangeTryTime = 0;
  float trafficSpeed = 1, trafficMobility = 0.5f;
  float topSpeed = 0, targetSpeed = 0, speed = 0;
  float accelerationSpeed = 0, brakeSpeed = 0;
  bool emergencyBrake = false;
  bool actionMode = false;
  float actionDifficulty = 0, raceDistance = 0;
  float currentGear = 1, engineRPM = 0.1f, accelerationAngle = 0;
  float positionZ = 0, playerPositionZ = 0, distanceToPlayer = 0;
  bool isPlayerFront = false;
  float yRotation = 0;
  float currentBlinkDuration = 0, totalBlinkDuration = 0, signalsBeginTime = 0;
  bool stopLightState = true;
  float stopLightTime = 0;
  bool lightState = true;
  float stopLightShaderValue = 1;  // the first stop light's "_StopLight" value
  bool mobilityResult1 = false, mobilityResult2 = false;
  float lastMobilityCalculation = -1000;
  CollisionSide lastCollision = CollisionSide::NONE;
  // A contact that opened while the bike blinked was never judged; it is judged
  // when the blinking ends, or a bike held behind the vehicle would stay there.
  bool contactOpenedWhileBlinking = false;
  float totalDistance = 0;
  float totalRoadLenght = 1000, laneWidth = 2.9f;

  // Online placement data, kept by the online traffic controller.
  int multiplayerIndex = 0;
  float multiplayerPositionMin = 0, multiplayerPositionMax = 0, multiplayerSinOffset = 0;
  int multiplayerOffset = 0;
  float multiplayerXOffset = 0;
  std::vector<int> multiplayerCrashedOffsets;

  bool isCrashed() const { return isCrashed_; }
  void setCrashed(bool crashed);
  bool canBlink() const { return canBlink_; }
  RoadRect rect() const;
  bool isPolice() const { return type == TrafficVehicleKind::POLICE; }

  void setup();
  void setProperties(bool isSameDir);
  void resetAI();
  void switchSignals(bool isOn);
  void switchStops(bool isOn);
  void volumeChanged(float volume);
  // The vehicle's horn (hornType) on the race sound; the bike sounds it when it
  // touches this vehicle.
  void playHorn();
  bool willChangeLane(int index);
  void checkFrontCar();
  bool handleLaneChange(float frontCarSpeed = 0, float frontCarDistance = 0);
  // Toward the given lane, or into any free neighbour when none is given.
  bool forceLaneChange(std::optional<int> newLaneIndex = std::nullopt);
  bool changeLane(int newLaneIndex);
  std::vector<int> findLaneToSwitch() const;
  float getDistance() const;
  // The contact test against the bike; the world calls it after every frame.
  void testContact();

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void lateUpdate() override;

 private:
  void driveDetails(float dt);
  void adjustSpeed(float dt);
  void move(float dt, float now);
  void turn(float dt, float now, const engine::Vector3& before);
  void checkNearPass();
  float laneChangeProgress(float now) const;
  void setBlinkers(bool left, bool right);

  bool isCrashed_ = false;
  bool canBlink_ = false;
  engine::Subscription volumeSubscription_;
};

}  // namespace game
