/*
 * Drives the race view in two steps per frame: follow() works out the target pose, field of view,
 * shake and sway from the bike's state, and place() applies them to the transform and carries the
 * sky along. Hood and front views hang on a pivot of the bike and use local offsets, while top and
 * back views stand free in world space, so the same target fields mean different things by mode.
 * After a crash the view leaves the bike and glides on alone. Routines add the opening dolly and
 * impact shakes by changing fields that the two steps read.
 */
#include "race/race_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/cockpit_rig.h"
#include "race/level_environment.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/race_input.h"
#include "race/race_countdown.h"
#include "race/traffic_manager.h"

namespace game {

using engine::Quaternion;
using engine::Time;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
RaceCamera* g_instance = nullptr;
const bool registered = engine::ProcessState::add("RaceCamera", [] {
  g_instance = nullptr;
});

// A bike built without its presentation gets a pivot at a rider's height.
engine::Transform* namedPivot(BikeController& bike, const char* name, const Vector3& fallback) {
  // Searching by name first lets a pivot made by an earlier call be reused, as long as the body it
  // hangs on lies under the bike's root.
  engine::GameObject* root = bike.gameObject();
  if (auto* found = root->findDeep(name)) return &found->transform();
  engine::GameObject* holder = bike.bodyTransform ? bike.bodyTransform->gameObject() : root;
  auto* pivot = engine::GameObject::create(name, holder);
  pivot->transform().setLocalPosition(fallback);
  return &pivot->transform();
}

engine::Transform* hoodPivot(BikeController& bike) {
  if (bike.presentation && bike.presentation->camPivot) return bike.presentation->camPivot;
  return namedPivot(bike, "camPivot", {0, 1.15f, 0.35f});
}

engine::Transform* headPivot(BikeController& bike) {
  if (bike.presentation && bike.presentation->headPivot) return bike.presentation->headPivot;
  return namedPivot(bike, "headPivot", {0, 1.55f, -0.15f});
}

void hideRider(BikeController& bike, bool hide) {
  if (bike.presentation) return bike.presentation->hideRider(hide);
  if (auto* rider = bike.gameObject()->findDeep("rider")) rider->setActive(!hide);
}

// For these two modes targetPosition is a world position; for the others it is an offset from the
// parent pivot.
bool worldView(CameraMode m) { return m == CameraMode::TOP || m == CameraMode::BACK; }

// Where the glide after a crash must stop: short of the nearest vehicle in the
// camera's way (the one the bike hit, mostly), so the view never ends inside one.
float glideLimit(const Vector3& camera) {
  // Far enough back to see the vehicle as one, not a wall of its paint.
  constexpr float kSideRoom = 0.3f, kRoom = 2.5f;
  // The largest float stands for no limit, so the caller's comparison simply fails.
  float limit = std::numeric_limits<float>::max();
  TrafficManager* traffic = TrafficManager::instance();
  if (!traffic) return limit;
  for (const AiVehicleController* v : traffic->activeAI) {
    if (!v || !v->isActiveAndEnabled()) continue;
    const Vector3 p = v->transform().position();
    // A vehicle counts until its front end is behind the camera. One centred at z 100 with half
    // length 2 sets the limit at 100 - 2 - 2.5 = 95.5.
    if (std::fabs(p.x - camera.x) < v->halfWidth + kSideRoom && p.z + v->halfLength > camera.z)
      limit = std::min(limit, p.z - v->halfLength - kRoom);
  }
  return limit;
}
}  // namespace

RaceCamera* RaceCamera::instance() {
  (void)registered;
  // Other components may ask before start() has run, so the camera is searched for then.
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<RaceCamera>(true);
  return g_instance;
}

BikeController* RaceCamera::bike() {
  if (!carController) carController = RaceSession::carController;
  return carController;
}

void RaceCamera::start() {
  g_instance = this;
  if (!cam) cam = getComponent<engine::Camera>();
  bike();
  quality_ = raceQualityLevel();
  if (cam) {
    cam->farClipPlane = quality_ > 0 ? 400.0f : 201.0f;
    cam->nearClipPlane = 0.25f;
  }
  if (auto* level = LevelEnvironment::instance()) {
    const engine::AnimationCurve road = level->roadCurve;
    cameraShakeCurveY = road;
    totalRoadLenght = level->levelLength;
  }
  camTransform = gameObject();
  changeCamera(false);
  startingPosition = transform().position();
  if (carController) oldCarPosition = carPosition = carController->transform().position();
  // False when the session has no bike yet; lateUpdate() then finishes the binding.
  boundToBike_ = carController != nullptr;
  started_ = true;
}

void RaceCamera::onEnable() {
  subscriptions_ += RaceCountdown::screenTimerBegan.subscribe([this] { screenTimerBegan(); });
  subscriptions_ += RaceSession::gameRestarted.subscribe([this] { gameRestarted(); });
  subscriptions_ += PlayerProfile::cameraChanged.subscribe([this] { cameraSettingsChanged(); });
  subscriptions_ += PlayerProfile::qualityChanged.subscribe([this](int q) { qualityChanged(q); });
}

// The handlers capture this, so they are dropped while the camera is disabled.
void RaceCamera::onDisable() { subscriptions_.clear(); }

void RaceCamera::onDestroy() {
  // A newer camera may already have taken the pointer, and must keep it.
  if (g_instance == this) g_instance = nullptr;
}

void RaceCamera::qualityChanged(int newQuality) {
  quality_ = newQuality;
  if (cam) cam->farClipPlane = newQuality >= 1 ? 400.0f : 201.0f;
}

// Takes the view chosen in the profile; with no preset for it the current settings stay. It also
// sets who is visible, the parent and the sky, so it has to run again once a bike appears.
void RaceCamera::changeCamera(bool animate) {
  const CameraMode wanted = raceCameraMode();
  for (const auto& preset : cameraSettings)
    if (preset.mode == wanted) currentCameraSettings = preset;

  const CameraMode mode = currentCameraSettings.mode;
  if (BikeController* b = bike()) {
    if (mode == CameraMode::HOOD || mode == CameraMode::FRONT) {
      engine::Transform* pivot = mode == CameraMode::HOOD ? hoodPivot(*b) : headPivot(*b);
      // Parented to the pivot, the camera takes on the bike's movement by itself, and follow()
      // adds only small offsets.
      gameObject()->setParent(pivot->gameObject(), false);
      transform().setLocalPosition(mode == CameraMode::HOOD ? Vector3{} : Vector3{0, -0.18f, -0.2f});
      transform().setLocalRotation(Quaternion::identity());
      hideRider(*b, true);
    } else {
      gameObject()->setParent(nullptr, true);
      hideRider(*b, false);
    }
  }
  if (auto* rig = engine::GameObject::findObjectOfType<CockpitRig>(true)) rig->show(mode == CameraMode::HOOD);

  if (auto* level = LevelEnvironment::instance()) {
    // The applied entry, so a sky light hidden for rain or snow stays hidden.
    const WeatherSettings& w = level->currentWeatherData;
    if (cam) cam->backgroundColor = w.fogColor;
    if (w.skyLight && skyboxGO) {
      // As a child of the skybox object the light travels with it when place() moves the sky.
      w.skyLight->setParent(skyboxGO, false);
      w.skyLight->transform().setLocalPosition({-20, 25, 238});
      w.skyLight->setActive(w.isLightsOpen);
    }
    if (skyboxGO) {
      if (w.skybox) {
        skyboxGO->setActive(true);
        for (auto* r : skyboxGO->getComponents<engine::MeshRenderer>()) r->setSharedMaterial(w.skybox);
      } else {
        skyboxGO->setActive(false);
      }
    }
  }

  // Zero in animationStart is what place() reads as no change of view in progress, so both times
  // are cleared here.
  if (!animate) {
    if (cam) cam->fieldOfView = currentCameraSettings.fov;
    animationStart = animationEnd = 0;
  } else {
    // Real time: the view may change while the game is paused.
    animationStart = Time::unscaledTime();
    animationEnd = animationStart + animationDuration;
  }
}

void RaceCamera::lateUpdate() {
  // Before start() there are no settings or positions to work from.
  if (!started_) return;
  // The session makes the bike in its own start, which may come after this one's.
  if (!boundToBike_ && bike()) {
    boundToBike_ = true;
    // Both positions start at the bike, or the first speed measured in follow() would include the
    // jump from the origin.
    oldCarPosition = carPosition = carController->transform().position();
    changeCamera(false);
  }
  const float dt = Time::deltaTime();
  // follow() must come first, as place() applies the targets it sets and then stores the bike
  // position for the next speed measurement.
  follow(dt);
  place(dt);
}

void RaceCamera::follow(float dt) {
  BikeController* b = bike();
  if (!b) return;
  // Runs from 0 to 1 in ten seconds and starts over: the phase of the sideways sway.
  shakeAnimationTime += 0.1f * dt;
  if (shakeAnimationTime > 1) shakeAnimationTime = 0;

  const bool nitro = RaceSession::isNitroActive;
  // Nitro outranks gas and gas outranks brake. The sign is along the road, so speeding up draws
  // the top and back views away from the bike and braking brings them closer.
  const float aim = nitro ? -1.0f : RaceInput::isGasPressed ? -0.5f : RaceInput::isBrakePressed ? 0.5f : 0.0f;
  // The clamp keeps a long frame from overshooting the aim.
  acceleration += (aim - acceleration) * mathf::clamp(nitro ? 2 * dt : dt, 0.0f, 1.0f);

  const CameraMode mode = currentCameraSettings.mode;
  if (nitro) {
    shakeIntensity = b->currentSpeed * (worldView(mode) ? 0.0003f : 0.0001f);
    camFieldofView = currentCameraSettings.fov + 5;
  } else {
    shakeIntensity = b->currentSpeed * 0.0001f;
    camFieldofView = currentCameraSettings.fov;
  }

  const Vector3 bikePos = b->transform().position();
  if (b->carStatus == BikeStatus::CRASHED) {
    // Once detached there is no parent, so this block runs once per crash.
    if (gameObject()->parent()) {
      // Off the bike, the view sees it from outside: its rider and its own bar again.
      gameObject()->setParent(nullptr, true);
      hideRider(*b, false);
      if (auto* rig = engine::GameObject::findObjectOfType<CockpitRig>(true)) rig->show(false);
    }
    // The glide begins with the bike's last measured speed and loses 30 per second: from 40 it
    // stops after about 1.3 s and some 27 m.
    carPosition.z += cameraSpeed * dt;
    cameraSpeed = std::max(cameraSpeed - 30 * dt, 0.0f);
    const float back = mode == CameraMode::TOP ? -5.0f : mode == CameraMode::BACK ? -3.0f : 0.0f;
    targetPosition = {carPosition.x, mathf::clamp(transform().position().y, 0.3f, 3.0f),
                      carPosition.z + animationZOffset + back};
    // The stored position is moved back by the same excess, so the next frame starts from the
    // limit and not from beyond it.
    if (const float limit = glideLimit(targetPosition); targetPosition.z > limit) {
      carPosition.z -= targetPosition.z - limit;
      targetPosition.z = limit;
      cameraSpeed = 0;
    }
  } else {
    carPosition = bikePos;
    // With the game paused dt is 0; the last speed is kept and the division avoided.
    if (dt > 0) cameraSpeed = (bikePos.z - oldCarPosition.z) / dt;
    const float s = b->steeringAngle, l = b->frontLiftAngle, a = acceleration;
    const float xrf = b->xRotationFactor;
    switch (mode) {
      case CameraMode::TOP: {
        // The downward tilt flattens with speed: 20 degrees at rest, 17 at 300, never under 10.
        float p = 20 - b->currentSpeed / 100;
        if (p < 10) p = 10;
        p = std::min(p, 50.0f);
        targetPosition = {bikePos.x + 0.3f * s, 3, bikePos.z + animationZOffset + a - 5 - 0.5f * l};
        targetRotation = Quaternion::euler(p, 0, -3 * s);
        break;
      }
      case CameraMode::BACK:
        targetPosition = {bikePos.x + 0.1f * s, 2, bikePos.z + animationZOffset + a - 3 - 0.5f * l};
        targetRotation = Quaternion::euler(10 - l, 0, -3 * s);
        break;
      case CameraMode::FRONT:
        // Zero offset: the eye height comes from the pivot alone.
        targetPosition = {};
        targetRotation = Quaternion::euler(5 * a, 7 * s, 0.5f * s * xrf);
        break;
      case CameraMode::HOOD:
        targetPosition = {0.1f * s, 0, 0};
        targetRotation = Quaternion::euler(5 * a, 7 * s, 0.8f * s * xrf);
        break;
      case CameraMode::NONE: break;
    }
  }

  const float I = shakeIntensity;
  // Reaches 1 at a frame of 0.05 s; without the cap longer frames would throw the shake past its
  // goal.
  const float k = mathf::clamp(20 * dt, 0.0f, 1.0f);
  shakePosition.x += (engine::Random::range(-I, I) - shakePosition.x) * k;
  shakePosition.y += (engine::Random::range(-3 * I, 3 * I) - shakePosition.y) * k;
  shakePosition.z += (0 - shakePosition.z) * k;
  // Shake and sway are scaled by the time scale, so the picture holds still in a pause.
  const float ts = Time::timeScale();
  shakeRotation = Vector3{engine::Random::range(-I, I), engine::Random::range(-0.3f * I, 0.3f * I), 0} * ts;

  sway_ = cameraShakeCurveX.evaluate(shakeAnimationTime) * ts;
  // The curve is read at the bike's fraction of the level length; a length of 0 gives no sway
  // instead of a division by zero.
  roadSway_ = (totalRoadLenght > 0 ? cameraShakeCurveY.evaluate(bikePos.z / totalRoadLenght) : 0.0f) * ts;
}

void RaceCamera::place(float dt) {
  BikeController* b = bike();
  if (!b) return;
  const CameraMode mode = currentCameraSettings.mode;
  const bool world = worldView(mode);
  // Read before anything is written, as both branches ease from the field of view now in use.
  const float currentFov = cam ? cam->fieldOfView : camFieldofView;
  if (animationStart != 0) {
    const float u = mathf::clamp(float((Time::unscaledTime() - animationStart) / animationDuration), 0.0f, 1.0f);
    if (world) {
      // The blend starts from where the camera is now, not from where the change began, so it
      // closes in faster as u grows and lands on the target at u = 1.
      transform().setPosition(Vector3::lerp(transform().position(), targetPosition, u));
      transform().setLocalRotation(Quaternion::slerp(transform().localRotation(), targetRotation, u));
    } else {
      // On a pivot the position was already set by changeCamera(), so during the change only the
      // shake turns the view.
      transform().setLocalEulerAngles(shakeRotation);
    }
    if (cam) cam->fieldOfView = mathf::lerp(currentFov, camFieldofView, u);
    if (Time::unscaledTime() > animationEnd) animationStart = animationEnd = 0;
  } else if (mode != CameraMode::NONE) {
    const Vector3 sway{sway_, 0.5f * roadSway_, 0};
    // World views take half of the shake and pivot views a tenth, since a view on the bike sits
    // far closer to what it shows.
    if (world) transform().setPosition(targetPosition + shakePosition * 0.5f + sway);
    else transform().setLocalPosition(targetPosition + shakePosition * 0.1f + sway);
    transform().setLocalRotation(Quaternion::slerp(transform().localRotation(), targetRotation, 5 * dt));
    // Added after the smoothing. The next frame's slerp starts from the shaken rotation and eases
    // the shake out again.
    transform().setLocalEulerAngles(transform().localEulerAngles() + shakeRotation * (world ? 0.5f : 1.0f));
    if (cam) cam->fieldOfView = mathf::lerp(currentFov, camFieldofView, mathf::clamp(2 * dt, 0.0f, 1.0f));
  }

  oldCarPosition = b->transform().position();
  if (skyboxGO) {
    const float z = transform().position().z;
    // The offset goes with the far plane of each quality. With an unscaled sky object the light at
    // local z 238 lies 383 ahead of the camera, or 191 at low quality, within 400 and 201.
    skyboxGO->transform().setPosition({0, 0, quality_ >= 1 ? z + 145 : z - 47});
  }
}

void RaceCamera::screenTimerBegan() {
  // Plays once until the race is restarted, and not in multiplayer.
  if (cameraAnimated || RaceSession::gameMode == GameMode::Multiplayer) return;
  cameraAnimated = true;
  cameraEnumerator = startRoutine(openingDolly());
}

engine::Routine RaceCamera::openingDolly() {
  // The countdown runs with the game stopped, so the dolly runs on real time.
  const double begin = Time::unscaledTime();
  animationZOffset = 10;
  while (Time::unscaledTime() - begin < 3.0) {
    const float c = starterAnimationCurve.evaluate(float((Time::unscaledTime() - begin) / 3.0));
    // The curve's 0 to 1 becomes an offset of 10 down to 0, so 0.25 gives 7.5; a negative value
    // holds the start.
    animationZOffset = c < 0 ? 10.0f : 10 - 10 * mathf::clamp(c, 0.0f, 1.0f);
    co_await engine::NextFrame{};
  }
  animationZOffset = 0;
  cameraEnumerator = {};
}

void RaceCamera::gameRestarted() {
  cameraAnimated = false;
  if (cameraEnumerator) cameraEnumerator.stop();
  cameraEnumerator = {};
}

void RaceCamera::shakeCamera(float carSpeed) {
  // At speed 80 the factor is 0.5, giving intensity 0.5 for 0.4 s; at 16 it is 0.1, giving 0.1 for
  // 0.2 s.
  const float k = carSpeed / 160;
  startRoutine(impactShake(mathf::clamp(k, 0.1f, 1.0f), mathf::clamp(k, 0.2f, 0.4f)));
}

engine::Routine RaceCamera::impactShake(float intensity, float duration) {
  constexpr double kick = 0.04;
  const double end = Time::time() + duration;
  // The small tolerance keeps rounding in the clock from adding one more kick at the end.
  while (Time::time() < end - 1e-6) {
    const Vector3 from = shakePosition;
    const Vector3 to{engine::Random::range(-0.2f, 0.2f) * intensity, engine::Random::range(-0.2f, 0.2f) * intensity, 0};
    const double kickEnd = Time::time() + kick;
    do {
      co_await engine::EndOfFrame{};
      // Falls from near 1 to 0 within a kick, so the view jumps toward the random point and then
      // returns to where it was.
      const float q = mathf::clamp(float((kickEnd - Time::time()) / kick), 0.0f, 1.0f);
      shakePosition = from + (to - from) * q;
    } while (Time::time() < kickEnd - 1e-6);
  }
  shakePosition = {};
}

void RaceCamera::resetCamera() {
  gameObject()->setParent(nullptr, true);
  transform().setPosition(startingPosition);
  animationZOffset = 0;
  // Comes last: in hood or front view it hangs the camera on its pivot again, replacing the
  // position set above.
  changeCamera(false);
}

void RaceCamera::showWaterDrops(bool state) {
  if (waterDrops) waterDrops->setActive(state);
}
// PrecipitationEmitter calls this with the overlay setting of its quality level; a scene without
// the object is left as it is.
void RaceCamera::showSnowDrops(bool state) {
  if (snowDrops) snowDrops->setActive(state);
}
void RaceCamera::showLightning(bool state) {
  if (lightning) lightning->setActive(state);
}

}  // namespace game
