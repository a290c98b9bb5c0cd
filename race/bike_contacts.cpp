// The bike's side of contacts: traffic touches, road edges, crash recovery.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/race_camera.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/traffic_manager.h"
#include "race/race_input.h"

namespace game {

using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
// The player's bike is the one that is heard.
void playerSound(const BikeController* bike, SoundEffectId id, bool engineOut = false) {
  if (bike->carType != BikeRole::PLAYER) return;
  auto* sound = RaceSoundManager::instance();
  if (!sound || !sound->firstStartDone()) return;
  sound->playFromPool(id);
  if (engineOut) sound->fadeOutCarEngineVolume();
}

// Every touch the player hears also shakes the view, harder and longer the faster the bike.
void playerShake(const BikeController* bike) {
  if (bike->carType != BikeRole::PLAYER) return;
  if (auto* camera = RaceCamera::instance()) camera->shakeCamera(bike->currentSpeed);
}

bool racingOrStarting() {
  auto s = RaceSession::gameStatus();
  return s == GameStatus::INGAME || s == GameStatus::STARTING;
}

TouchedVehicle touchedFrom(AiVehicleController* ai) {
  TouchedVehicle v;
  // The pointer leads into the vehicle itself, so contactEnter can slow it by writing through it.
  // Crash state, position and size are copies taken at this moment, and both callbacks hold the
  // raw pointer, so the result must not outlive the vehicle.
  v.speed = &ai->speed;
  v.isSameDirection = ai->isSameDirection;
  v.isCrashed = ai->isCrashed();
  v.type = ai->type;
  auto p = ai->transform().position();
  v.x = p.x;
  v.z = p.z;
  v.halfLength = ai->halfLength;
  v.multiplayerIndex = ai->multiplayerIndex;
  v.crash = [ai](int yRotation) {
    ai->setCrashed(true);
    ai->switchStops(true);
    ai->yRotation = float(yRotation);
  };
  v.playHorn = [ai] { ai->playHorn(); };
  return v;
}
}  // namespace

// The footprint follows the lean: the left edge moves while the width stays fixed, so the whole
// rectangle slides sideways. Without a carTransform it is placed around the origin.
RoadRect BikeController::rect() const {
  Vector3 p = carTransform ? carTransform->position() : Vector3{};
  float roll = 0;
  if (bodyTransform) {
    roll = bodyTransform->localEulerAngles().z;
    // Folds the upper half of the circle into negative angles, so a roll of 350 becomes -10 and
    // shifts the footprint the other way.
    if (roll > 180) roll -= 360;
  }
  // The tangent is scaled by 0.3, so a 45 degree roll shifts the rectangle by 0.3 toward negative
  // x.
  float shift = std::tan(roll * 3.14159265f / 180.0f) * 0.3f;
  return {p.x - halfWidth - shift, p.z - halfLength, 2 * halfWidth, 2 * halfLength};
}

// The closing speed at which a touch becomes a crash shrinks as the bike gets faster: 30 up to
// speed 100, 6 at 180, and 1 from about 197 upward.
float BikeController::contactThreshold() const { return mathf::clamp((200 - currentSpeed) * 0.3f, 1.0f, 30.0f); }

void BikeController::AIColliderEnter(CollisionSide side, AiVehicleController* ai) {
  if (!ai) return;
  auto v = touchedFrom(ai);
  contactEnter(side, v);
}

void BikeController::AIColliderStay(CollisionSide side, AiVehicleController* ai) {
  if (!ai) return;
  contactStay(side, touchedFrom(ai));
}

void BikeController::crashEffectAt(CollisionSide side) {
  auto* s = RaceSession::instance();
  if (!s || !carTransform) return;
  Vector3 p = carTransform->position();
  if (side == CollisionSide::LEFT) p.x -= halfWidth;
  else if (side == CollisionSide::RIGHT) p.x += halfWidth;
  else p.z += halfLength;
  s->playCrashParticleAtPos(p, true);
}

// Sorts a new contact into a full crash, no effect, or a light touch handled by side. It needs
// NORMAL status, so a blinking bike or one already in SMALL_HIT opens no new contact.
void BikeController::contactEnter(CollisionSide side, TouchedVehicle& v) {
  if (carStatus != BikeStatus::NORMAL || !racingOrStarting()) return;
  auto* session = RaceSession::instance();
  float vehicleSpeed = v.speed ? *v.speed : 0.0f;
  float D = currentSpeed - vehicleSpeed;
  float T = contactThreshold();
  // Oncoming vehicles and police crash the bike at any closing speed. Otherwise the threshold
  // decides: at 150 it is 15, so a vehicle doing 130 (D = 20) means a crash and one doing 140 (D =
  // 10) a touch.
  if (!v.isSameDirection || (D >= T && !v.isCrashed) || v.type == TrafficVehicleKind::POLICE) {
    if (session) {
      session->recordCrash(side, v.multiplayerIndex, true);
      session->playerMadeCrash(side);
    }
    crashEffectAt(side);
    hardHit.raise(v.x < carTransform->position().x);
    // The shake reads currentSpeed, so it must come before the speed is overwritten below.
    playerShake(this);
    playerSound(this, SoundEffectId::CRASH, true);
    // An oncoming vehicle pushes the bike backwards while it coasts.
    currentSpeed = v.isSameDirection ? vehicleSpeed : -vehicleSpeed;
    return;
  }
  if (D >= T) return;  // a crashed vehicle at speed: nothing at all
  // In Racing mode, touches with SPORT vehicles go unrecorded, and one from behind neither slows
  // nor crashes that vehicle.
  bool sportInRace = RaceSession::gameMode == GameMode::Racing && v.type == TrafficVehicleKind::SPORT;
  auto record = [&](CollisionSide s) {
    if (session && !sportInRace) session->recordCrash(s, v.multiplayerIndex, false);
  };
  auto holdBehind = [&] {
    auto p = carTransform->position();
    // Keeps the bike's front at or behind the vehicle's rear. Taking the minimum means the bike is
    // only moved back, never forward.
    p.z = std::min(p.z, v.z - v.halfLength - halfLength);
    carTransform->setPosition(p);
  };
  switch (side) {
    case CollisionSide::LEFT:
    case CollisionSide::RIGHT:
      if (v.isCrashed) return;
      playerShake(this);
      if (v.playHorn) v.playHorn();
      playerSound(this, SoundEffectId::HIT);
      record(side);
      break;
    case CollisionSide::FRONT:
      // Status and position are set before the crashed check, so a wreck still blocks the bike,
      // though without sound, shake or record.
      carStatus = BikeStatus::SMALL_HIT;
      holdBehind();
      if (v.isCrashed) return;
      // The bike drops below the vehicle by half the closing speed: 100 against 80 gives 70. The
      // inner minimum keeps a bike that is already slower from gaining speed.
      currentSpeed = std::max(0.0f, std::min(currentSpeed, vehicleSpeed - 0.5f * D));
      playerShake(this);
      if (v.playHorn) v.playHorn();
      playerSound(this, SoundEffectId::HIT);
      record(side);
      break;
    case CollisionSide::BACK:
      carStatus = BikeStatus::SMALL_HIT;
      if (v.isCrashed) return;
      playerShake(this);
      if (v.playHorn) v.playHorn();
      playerSound(this, SoundEffectId::HIT);
      if (sportInRace) return;
      record(side);
      if (v.speed) *v.speed = std::max(currentSpeed - 2, 0.0f);
      if (v.crash) {
        // The sideways offset picks the yaw passed to crash: 1.5 gives 1, -1.5 gives -1, and
        // anything within one unit gives 0.
        float dx = carTransform->position().x - v.x;
        v.crash(dx > 1 ? 1 : (dx < -1 ? -1 : 0));
      }
      break;
    case CollisionSide::NONE:
      break;
  }
}

void BikeController::contactStay(CollisionSide side, const TouchedVehicle& v) {
  switch (side) {
    case CollisionSide::LEFT: handleLeftSideHit(); break;
    case CollisionSide::RIGHT: handleRightSideHit(); break;
    case CollisionSide::FRONT: {
      if (RaceSession::gameStatus() != GameStatus::INGAME ||
          (carStatus != BikeStatus::SMALL_HIT && carStatus != BikeStatus::NORMAL))
        return;
      // Each front stay restarts the half-second wait, so SMALL_HIT persists while contact lasts.
      handleFrontSideHit();
      float vehicleSpeed = v.speed ? *v.speed : 0.0f;
      // Staying 1 below the vehicle's speed lets a gap open; the floor of 0 stops the bike behind
      // a stationary vehicle.
      currentSpeed = std::max(0.0f, std::min(currentSpeed, vehicleSpeed - 1));
      auto p = carTransform->position();
      p.z = std::min(p.z, v.z - v.halfLength - halfLength);
      carTransform->setPosition(p);
      break;
    }
    default: break;
  }
}

void BikeController::handleLeftSideHit() {
  // Steering away from the vehicle keeps full handling, while steering into it or straight ahead
  // gives no sideways speed. AIColliderExit restores it.
  currentStrafeSpeed = RaceInput::steeringAngle > 0 ? cachedCarData().upgradedHandling : 0.0f;
  if (RaceSession::gameStatus() == GameStatus::INGAME) currentSpeed -= 1.3f * engine::Time::deltaTime();
}

void BikeController::handleRightSideHit() {
  currentStrafeSpeed = RaceInput::steeringAngle < 0 ? cachedCarData().upgradedHandling : 0.0f;
  if (RaceSession::gameStatus() == GameStatus::INGAME) currentSpeed -= 1.3f * engine::Time::deltaTime();
}

void BikeController::handleFrontSideHit() {
  frontHitHandle_.stop();
  frontHitHandle_ = startRoutine(frontHitRoutine());
}

engine::Routine BikeController::frontHitRoutine() {
  carStatus = BikeStatus::SMALL_HIT;
  co_await engine::WaitSeconds{0.5};
  // The status may have changed during the wait, for example to BLINKING, and must then be left
  // alone.
  if (carStatus == BikeStatus::SMALL_HIT) carStatus = BikeStatus::NORMAL;
}

void BikeController::AIColliderExit() {
  currentStrafeSpeed = cachedCarData().upgradedHandling;
  if (carStatus == BikeStatus::SMALL_HIT) carStatus = BikeStatus::NORMAL;
}

void BikeController::checkRoadCollission() {
  float A = availableRoadWidth;
  auto p = carTransform->position();
  // Re-arms the edge hit only once the bike is 0.2 inside both edges, so a bike pressed against
  // the edge is hit once, not every call.
  if (!canHitRoadSide && p.x > -(A - 0.2f) && p.x < A - 0.2f) canHitRoadSide = true;
  bool isLeft;
  if (p.x > A) { p.x = A; isLeft = false; }
  else if (p.x < -A) { p.x = -A; isLeft = true; }
  else return;
  carTransform->setPosition(p);
  carTransform->setRotation(engine::Quaternion::identity());
  if (canHitRoadSide) {
    canHitRoadSide = false;
    hitRoadSide(isLeft);
  }
}

void BikeController::hitRoadSide(bool isLeft) {
  // Below 50 the edge costs 15 speed, with baseSpeed as the floor; from 50 up it is a full crash.
  if (currentSpeed < 50) {
    playerShake(this);
    currentSpeed = std::max(baseSpeed, currentSpeed - 15);
    playerSound(this, SoundEffectId::HIT);
    return;
  }
  if (auto* s = RaceSession::instance()) s->playerMadeCrash(CollisionSide::NONE);
  playerShake(this);
  hardHit.raise(isLeft);
  crashEffectAt(isLeft ? CollisionSide::LEFT : CollisionSide::RIGHT);
  currentSpeed = 0;
  playerSound(this, SoundEffectId::CRASH, true);
}

void BikeController::blinkStep(float dt) {
  if (currentBlinkDuration > singleblinkDuration) {
    blinkVisible = !blinkVisible;
    if (presentation) presentation->toggleRenderers();
    currentBlinkDuration = 0;
  }
  currentBlinkDuration += dt;
  totalBlinkDuration += dt;
  // Ends the blinking through makeVulnerable, which also shows the renderers again, whichever
  // phase the last toggle left.
  if (totalBlinkDuration >= invulnerableDuration) makeVulnerable();
}

void BikeController::realignPosition(bool resetZ) {
  if (!carTransform) carTransform = &transform();
  auto p = carTransform->position();
  // The clamp keeps the index within lanes 0 to 3.
  size_t lane = size_t(std::clamp(startLaneIndex, 0, 3));
  carTransform->setPosition({lanePositions[lane], 0, resetZ ? 0.0f : p.z});
}

void BikeController::realignCar() {
  // BLINKING makes contactEnter ignore touches until makeVulnerable returns the status to NORMAL.
  carStatus = BikeStatus::BLINKING;
  turnStopsOff();
  // Keeps z, so the bike resumes where it crashed; resetCar passes true and goes back to zero.
  realignPosition(false);
  currentSpeed = baseSpeed;
  currentStrafeSpeed = cachedCarData().upgradedHandling;
  currentGear = 1;
  isChangingGear = false;
  gearUpDownEnumarator.stop();
  if (auto* tm = TrafficManager::instance()) tm->resetAllPoliceAIs();
  if (auto* sound = RaceSoundManager::instance(); sound && carType == BikeRole::PLAYER) sound->startCarEngineSound();
}

void BikeController::makeInvulnerable() {
  carStatus = BikeStatus::BLINKING;
  turnStopsOff();
}

void BikeController::makeVulnerable() {
  blinkVisible = true;
  if (presentation) presentation->showRenderers();
  turnStopsOn();
  currentBlinkDuration = totalBlinkDuration = 0;
  carStatus = BikeStatus::NORMAL;
}

void BikeController::resetCar() {
  // Pending routines, such as the front-hit wait, end first so none changes the fresh state later.
  stopAllRoutines();
  cancelInvokes();
  blinkVisible = true;
  if (presentation) presentation->showRenderers();
  turnStopsOff();
  realignPosition(true);
  currentSpeed = baseSpeed;
  currentStrafeSpeed = cachedCarData().upgradedHandling;
  currentBlinkDuration = totalBlinkDuration = 0;
  totalDistance = 0;
  frontLifting = frontLiftDowning = frontLifted = isChangingGear = false;
  frontLiftDuration = 0;
  currentGear = 1;
  steeringAngle = 0;
  hasExtraLife = carData().hasExtraLife;
  currentLaneIndex = startLaneIndex;
  carStatus = BikeStatus::NORMAL;
}

}  // namespace game
