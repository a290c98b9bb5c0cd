// The race scene's camera: one of four views from the profile, following the
// bike with a speed shake, widening with nitro, gliding on after a crash,
// playing a 3-second opening dolly, shaking on impacts, colouring the
// background and carrying the sky for the weather, and showing the weather's
// screen overlays.
#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
}

namespace game {

class BikeController;

struct CameraPreset {
  std::string name;
  CameraMode mode = CameraMode::TOP;
  float fov = 60;
};

class RaceCamera : public engine::Component {
 public:
  static constexpr float animationDuration = 0.01f;

  // Set when the camera starts; else the scene's, then kept.
  static RaceCamera* instance();

  engine::Camera* cam = nullptr;
  std::vector<CameraPreset> cameraSettings;
  CameraPreset currentCameraSettings;
  engine::AnimationCurve starterAnimationCurve;
  engine::AnimationCurve cameraShakeCurveX;
  engine::AnimationCurve cameraShakeCurveY;
  engine::GameObject *waterDrops = nullptr, *snowDrops = nullptr, *lightning = nullptr;
  engine::GameObject* skyboxGO = nullptr;
  engine::GameObject* camTransform = nullptr;
  BikeController* carController = nullptr;
  engine::Vector3 startingPosition;
  engine::Vector3 shakePosition, shakeRotation;
  float shakeIntensity = 0;
  float shakeAnimationTime = 0;
  float animationZOffset = 0;
  double animationStart = 0, animationEnd = 0;
  float cameraSpeed = 0;
  engine::Vector3 oldCarPosition, carPosition;
  engine::Vector3 targetPosition;
  engine::Quaternion targetRotation = engine::Quaternion::identity();
  bool cameraAnimated = false;
  float camFieldofView = 60;
  float acceleration = 0;
  engine::RoutineHandle cameraEnumerator;
  float totalRoadLenght = 1;

  void changeCamera(bool animate);
  void cameraSettingsChanged() { changeCamera(false); }
  void qualityChanged(int newQuality);
  void screenTimerBegan();
  void gameRestarted();
  void shakeCamera(float carSpeed);
  void resetCamera();
  void showWaterDrops(bool state);
  void showSnowDrops(bool state);
  void showLightning(bool state);

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  void follow(float dt);
  void place(float dt);
  engine::Routine openingDolly();
  engine::Routine impactShake(float intensity, float duration);
  BikeController* bike();

  engine::SubscriptionSet subscriptions_;
  int quality_ = 2;
  float sway_ = 0, roadSway_ = 0;
  bool started_ = false;
  bool boundToBike_ = false;
};

}  // namespace game
