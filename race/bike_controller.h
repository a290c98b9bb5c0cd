// The player's bike (driven by the race controls) and the online opponent's
// (replaying a recorded run): drive model, gears, front lift, contacts with
// traffic and road edges, crash recovery and the position samples of online races.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/bike_model.h"
#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/core/math.h"
#include "race/bike_data_snapshot.h"
#include "race/opponent_recording.h"
#include "race/race_types.h"

namespace game {

class AiVehicleController;
class BikePresentation;

// What a contact needs of the vehicle touched; filled from an AiVehicleController
// (bike_contacts.cpp) or by tests.
struct TouchedVehicle {
  float* speed = nullptr;            // km/h, written when the bike's back is hit
  bool isSameDirection = true;
  bool isCrashed = false;
  TrafficVehicleKind type = TrafficVehicleKind::NORMAL;
  float x = 0, z = 0, halfLength = 0;
  int multiplayerIndex = -1;
  // Crashes the vehicle (speed already written): isCrashed, stop lights, yRotation.
  std::function<void(int yRotation)> crash;
  std::function<void()> playHorn;
};

class BikeController : public engine::Component {
 public:
  static constexpr float speedFactor = 0.5f;
  static constexpr std::array<float, 4> lanePositions{-4.5f, -1.45f, 1.45f, 4.5f};
  static constexpr float laneHalfWidth = 1.45f;

  // Creation (the bike templates are "Cars/" + model).
  static BikeController* InstantiatePlayer(const std::string& model);
  static BikeController* InstantiatePlayer(const engine::Prefab* bikeTemplate, const std::string& model);
  static void SetCarProperties(BikeController* bike);
  static BikeController* InstantiateOpponent(const std::string& model, int colorID, int decalID, int tireID);
  void prepareForGame();

  const BikeModel& carData();
  const BikeDataSnapshot& cachedCarData();

  // Front lift (wheelie) phases.
  void frontLift();
  void frontLiftDown();
  bool getIfFrontLifted() const { return frontLifted; }

  void stopCar();
  float getDistance() const;
  engine::Vector3 getPosition() const;
  float rpmForSpeed() const;

  // Contacts reported by the AI vehicles.
  RoadRect rect() const;
  void AIColliderEnter(CollisionSide collisionType, AiVehicleController* aiController);
  void AIColliderStay(CollisionSide collisionType, AiVehicleController* aiController);
  void AIColliderExit();
  void contactEnter(CollisionSide side, TouchedVehicle& vehicle);
  void contactStay(CollisionSide side, const TouchedVehicle& vehicle);
  void handleLeftSideHit();
  void handleRightSideHit();
  void handleFrontSideHit();
  // Contact threshold T (km/h of speed difference) at the current speed.
  float contactThreshold() const;

  void checkRoadCollission();
  void hitRoadSide(bool isLeft);
  void realignPosition(bool resetZ);
  void realignCar();
  void makeInvulnerable();
  void makeVulnerable();
  void resetCar();
  void recordData();
  void SetOpacity(float opacity);

  // Presentation hooks the drive model calls (lights, flames and paint live with the renderer).
  void turnStopsOn();
  void turnStopsOff();
  void turnExhaustOn();
  void turnExhaustOff();
  void playMuzzle();

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDestroy() override;

  // Data (names as the race, traffic, camera and HUD read them).
  std::string model;
  BikePresentation* presentation = nullptr;  // paint, lights, effects, rider (on the template)
  BikeRole carType = BikeRole::PLAYER;
  engine::Transform* carTransform = nullptr;
  engine::Transform* bodyTransform = nullptr;
  engine::Transform* steeringTransform = nullptr;
  engine::Transform* pivotOrbit = nullptr;
  engine::Transform* shadowGameTransform = nullptr;
  engine::GameObject* stoplight = nullptr;
  std::vector<engine::Transform*> tires;
  float halfWidth = 0.4f, halfLength = 1.0f;
  bool hasExtraLife = true;
  float currentSpeed = 0;
  float acceleration = 0;
  float frontLiftAngle = 0;
  float currentRPM = 0, maxRPM = 3000;
  float totalDistance = 0;
  float currentStrafeSpeed = 0;
  int currentGear = 1;
  float steeringAngle = 0;
  int currentLaneIndex = 0;
  bool frontLifting = false, frontLifted = false, frontLiftDowning = false;
  float frontLiftDuration = 0;
  bool inGame = false;
  float originalTireHeight = 0.287f;
  float currentBlinkDuration = 0, totalBlinkDuration = 0, singleblinkDuration = 0.1f, invulnerableDuration = 1;
  float baseSpeed = 20;
  bool isChangingGear = false;
  bool canHitRoadSide = true;
  float roadWidth = 6, availableRoadWidth = 0;
  float xRotationFactor = 0;
  std::vector<float> speedAtGears;
  int startLaneIndex = 2;
  float lastPositionSend = 0;
  int opponentOpacityShaderID = 0;
  float opponentOpacity = 1;
  BikeStatus carStatus = BikeStatus::NORMAL;
  bool blinkVisible = true;  // stands for the renderers' state until the bike has meshes
  std::optional<OpponentPathSample> nextCarPositionData, previousCarPositionData;
  // The global shader value the ghost's materials take their opacity from.
  static constexpr const char* opponentOpacityProperty = "_OpponentOpacity";
  // The player's bike went down hard, against a vehicle or the road side at
  // speed; isLeft: struck on its left. The cockpit views crack their glass on that side.
  static inline engine::Event<bool> hardHit;

  // Gear table for a top speed V and g gears: g >= 2 gives V/(g+1) x i, one gear gives 0, 20, V.
  static std::vector<float> buildGearTable(float maxSpeed, int gears);

 private:
  void playerStep(float dt);
  void opponentStep(float dt);
  // Moves the replay cursor up to the race clock; false without a sample to stand on.
  bool advanceReplay(OpponentRecording& recording, float clock);
  void blinkStep(float dt);
  void poseStep(float dt, bool withPivot);
  void moveAndHead(const engine::Vector3& from, const engine::Vector3& to, float dt);
  void gearStep();
  void frontLiftStep(float dt);
  void setDrivingValues(float dt);
  engine::Routine GearUp(float newRPM);
  engine::Routine GearDown(float newRPM);
  engine::Routine frontHitRoutine();
  void crashEffectAt(CollisionSide side);

  std::optional<BikeModel> carData_;
  std::optional<BikeDataSnapshot> cachedCarData_;
  engine::RoutineHandle gearUpDownEnumarator;
  engine::RoutineHandle frontHitHandle_;
};

}  // namespace game
