/*
 * Runs a bike each frame, either from the race controls or by replaying an opponent's recorded
 * samples. The static factories create the object, set its role and call prepareForGame(), which
 * fills the gear table and base speed that the frame code reads. update() then picks the player or
 * opponent step by role; both share the front lift, pose and heading helpers but find their
 * position differently. Race-wide results and flags live in RaceSession. The player's z wraps at
 * the level length and totalDistance keeps what was taken off, so real distance is the sum of the
 * two.
 */
#include "race/bike_controller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/shader.h"
#include "race/bike_presentation.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"
#include "race/traffic_manager.h"
#include "race/opponent_finder.h"
#include "race/race_input.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
// hardHit is static and outlives any single bike, so its subscribers are cleared through this
// process-level hook instead of in onDestroy().
const bool registered = engine::ProcessState::add("BikeController", [] { BikeController::hardHit.clear(); });

// Stand-in for a bike template until the bike models land: the transforms the
// drive model moves, nothing drawn.
GameObject* buildPlainBike(const std::string& model, GameObject* parent) {
  // The child names must match the ones awake() searches for; a renamed part would leave its
  // pointer null and its animation would be skipped.
  auto* root = GameObject::create("Cars/" + model, parent, false);
  auto* pivot = GameObject::create("pivotOrbit", root);
  auto* body = GameObject::create("body", pivot);
  GameObject::create("steering", body);
  GameObject::create("shadow", root);
  auto* stop = GameObject::create("stoplight", body);
  stop->setActive(false);
  GameObject::create("tire_front", body);
  GameObject::create("tire_rear", body);
  auto* bike = root->addComponent<BikeController>();
  bike->model = model;
  return root;
}

}  // namespace

// Entry 1 becomes the base speed and entry g + 1 is where gear g shifts up. V = 210 with g = 6
// gives steps of 30: 0, 30, 60 and so on to 210, eight entries. The result has at least three
// entries, which prepareForGame() and rpmForSpeed() depend on.
std::vector<float> BikeController::buildGearTable(float V, int g) {
  if (g <= 1) return {0, 20, V};
  std::vector<float> t;
  for (int i = 0; i <= g + 1; ++i) t.push_back(V / float(g + 1) * float(i));
  return t;
}

BikeController* BikeController::InstantiatePlayer(const std::string& model) {
  return InstantiatePlayer(engine::Resources::exists("Cars/" + model) ? engine::Resources::load("Cars/" + model)
                                                                       : nullptr,
                           model);
}

// A null template means the plain bike is built instead. The controller is searched for in the
// children too, so a template may carry it below its root, while scale and activation apply to the
// root.
BikeController* BikeController::InstantiatePlayer(const engine::Prefab* bikeTemplate, const std::string& model) {
  GameObject* go = bikeTemplate ? bikeTemplate->instantiate(nullptr) : buildPlainBike(model, nullptr);
  auto* bike = go ? go->getComponentInChildren<BikeController>(true) : nullptr;
  if (!bike) {
    engine::log::error("bike template for {} has no bike controller", model);
    return nullptr;
  }
  // A model name already set on the template wins. This has to come before SetCarProperties(),
  // because carData() looks the model up once and keeps the answer.
  if (bike->model.empty()) bike->model = model;
  go->transform().setLocalScale({1.1f, 1.1f, 1.1f});
  SetCarProperties(bike);
  go->setActive(true);
  return bike;
}

void BikeController::SetCarProperties(BikeController* bike) {
  const auto& d = bike->carData();
  bike->halfWidth = d.size.x / 2;
  bike->halfLength = d.size.y / 2;
  bike->carType = BikeRole::PLAYER;
  if (bike->presentation) bike->presentation->paintWithLastChoices();
  bike->prepareForGame();
}

BikeController* BikeController::InstantiateOpponent(const std::string& model, int colorID, int decalID, int tireID) {
  GameObject* go = engine::Resources::exists("Cars/" + model) ? engine::Resources::instantiate("Cars/" + model)
                                                               : buildPlainBike(model, nullptr);
  auto* bike = go ? go->getComponentInChildren<BikeController>(true) : nullptr;
  if (!bike) return nullptr;
  go->transform().setLocalScale({1.1f, 1.1f, 1.1f});
  // The role must be set before prepareForGame(), or the opponent would take over the player's
  // engine sound and get mirrors and lights.
  bike->carType = BikeRole::OPPONENT;
  bike->prepareForGame();
  // Paint ids come with a recorded run: checked, never used as indices unchecked.
  const auto& snap = bike->cachedCarData();
  // With an empty list, id 0 still passes and gives no warning; paintOpponent() checks again
  // against the real list sizes and then leaves the default paint. One bad id rejects all three.
  auto valid = [](int id, int count) { return id >= 0 && id < std::max(count, 1); };
  if (!valid(colorID, snap.availableColors) || !valid(decalID, snap.availableDecals) ||
      !valid(tireID, snap.availableTires))
    engine::log::warn("opponent paint {}/{}/{} not in the catalogue of {}; default paint", colorID, decalID, tireID,
                      model);
  else if (bike->presentation)
    bike->presentation->paintOpponent(colorID, decalID, tireID);
  go->setActive(true);
  return bike;
}

// Copies the catalogue entry on first use, so the returned reference stays the same object for the
// bike's life and later catalogue edits do not reach it.
const BikeModel& BikeController::carData() {
  if (!carData_) {
    if (const BikeModel* entry = GameRoot::getCarWithModel(model)) {
      carData_ = *entry;
    } else {
      // Only without a bike catalogue: a bike with no stats stands still rather than crash the race.
      engine::log::error("bike {}: no bike catalogue", model);
      carData_ = BikeModel{};
      carData_->model = model;
    }
  }
  return *carData_;
}

const BikeDataSnapshot& BikeController::cachedCarData() {
  if (!cachedCarData_) cachedCarData_ = BikeDataSnapshot::from(carData());
  return *cachedCarData_;
}

// Fills only what the template left empty. A part that is not found stays null, which the pose
// code checks for before each use. Tires are added front first, then rear.
void BikeController::awake() {
  (void)registered;
  carTransform = &transform();
  auto* go = gameObject();
  auto find = [go](const char* name) -> engine::Transform* {
    auto* g = go->findDeep(name);
    return g ? &g->transform() : nullptr;
  };
  if (!pivotOrbit) pivotOrbit = find("pivotOrbit");
  if (!bodyTransform) bodyTransform = find("body");
  if (!steeringTransform) steeringTransform = find("steering");
  if (!shadowGameTransform) shadowGameTransform = find("shadow");
  if (!stoplight) stoplight = go->findDeep("stoplight");
  if (!presentation) presentation = go->getComponent<BikePresentation>();
  if (tires.empty())
    for (const char* n : {"tire_front", "tire_rear"})
      if (auto* t = find(n)) tires.push_back(t);
}

void BikeController::onEnable() { steeringAngle = 0; }
// The session pointers are cleared only when they point at this bike, so destroying an old bike
// does not unhook a newer one that has taken its place.
void BikeController::onDestroy() {
  if (RaceSession::carController == this) RaceSession::carController = nullptr;
  if (RaceSession::opponentController == this) RaceSession::opponentController = nullptr;
}

// Needs model and carType to be set already. It sets carTransform itself and so does not depend on
// awake() having run first.
void BikeController::prepareForGame() {
  inGame = true;
  carTransform = &transform();
  const auto& d = carData();
  hasExtraLife = d.hasExtraLife;
  startLaneIndex = 2;
  // Lanes 1 and 2 are the inner ones, at x = -1.45 and 1.45. In missions the traffic direction
  // decides between them, matching the side setDrivingValues() counts as correct.
  if (RaceSession::gameMode == GameMode::Missions) startLaneIndex = raceTrafficDirRight() ? 2 : 1;
  xRotationFactor = d.xRotationFactor;
  currentStrafeSpeed = d.upgradedHandling();
  availableRoadWidth = roadWidth - halfWidth;
  const auto& snap = cachedCarData();
  speedAtGears = buildGearTable(snap.upgradedMaxSpeed, snap.maxEngineGear);
  // Outside multiplayer the floor speed is the first gear step, so it rises with the bike's top
  // speed; in multiplayer baseSpeed keeps the value it already had.
  if (RaceSession::gameMode != GameMode::Multiplayer) baseSpeed = speedAtGears[1];
  currentSpeed = baseSpeed;
  if (presentation) presentation->prepareForGame();
}

// frontLiftDuration is left alone here and in frontLiftDown(), so a lift reversed halfway
// continues from its present height instead of jumping.
void BikeController::frontLift() { frontLifting = true; frontLiftDowning = false; frontLifted = false; }
void BikeController::frontLiftDown() { frontLifting = false; frontLiftDowning = true; frontLifted = false; }

void BikeController::stopCar() {
  currentSpeed = 0;
  currentStrafeSpeed = 0;
  if (auto* sound = RaceSoundManager::instance(); sound && carType == BikeRole::PLAYER) sound->fadeOutCarEngineVolume();
}

// Adds the wrapped-off distance to the current z and divides by 1000: totalDistance 2000 and z 350
// give 2.35.
float BikeController::getDistance() const {
  return (totalDistance + (carTransform ? carTransform->position().z : 0.0f)) / 1000.0f;
}

Vector3 BikeController::getPosition() const { return carTransform ? carTransform->position() : Vector3{}; }

// Maps the speed's place within the current gear's span to engine revs. With steps of 30, gear 1
// at speed 30 gives 1 / 30 * 2500 + 500, about 583; gear 3 spans 90 to 120, so speed 105 gives 16
// / 30 * 1000 + 2000, about 2533.
float BikeController::rpmForSpeed() const {
  const auto& G = speedAtGears;
  float v = currentSpeed;
  if (G.size() < 3) return 0;
  // Gear spans can be zero on a degenerate catalogue entry; no division by zero.
  auto span = [](float s) { return std::abs(s) < 1e-4f ? 1e-4f : s; };
  if (cachedCarData_ && cachedCarData_->upgradedMaxSpeed <= 1) return (v - G[1] + 1) / span(G[2]) * 2500 + 500;
  if (currentGear < 1) return 0;
  if (currentGear == 1) return (v - G[1] + 1) / span(G[2] - G[1]) * 2500 + 500;
  // Capped at the second-last entry so that G[k + 1] stays inside the table.
  size_t k = std::min<size_t>(size_t(currentGear), G.size() - 2);
  return (v - G[k] + 1) / span(G[k + 1] - G[k]) * 1000 + 2000;
}

void BikeController::turnStopsOn() { if (inGame && stoplight) stoplight->setActive(true); }
void BikeController::turnStopsOff() { if (inGame && stoplight) stoplight->setActive(false); }
void BikeController::turnExhaustOn() { if (presentation) presentation->turnExhaustOn(); }
void BikeController::turnExhaustOff() { if (presentation) presentation->turnExhaustOff(); }
void BikeController::playMuzzle() { if (presentation) presentation->playMuzzle(); }

void BikeController::update() {
  if (RaceSession::gameStatus() == GameStatus::PAUSED) return;
  float dt = Time::deltaTime();
  if (carType == BikeRole::OPPONENT) opponentStep(dt);
  else playerStep(dt);
}

// While isChangingGear is set, playerStep() applies neither throttle nor rolling drag. Stopping
// the routine midway leaves the flag set, so whoever stops it must start another, as gearStep()
// does. With an acceleration of 20 and a frame of 0.02 s the revs fall by 20 a frame.
engine::Routine BikeController::GearUp(float newRPM) {
  isChangingGear = true;
  while (currentRPM > newRPM) {
    currentRPM -= cachedCarData().upgradedAcceleration * Time::deltaTime() * 50;
    co_await engine::EndOfFrame{};
  }
  isChangingGear = false;
}

engine::Routine BikeController::GearDown(float newRPM) {
  isChangingGear = true;
  while (currentRPM < newRPM) {
    currentRPM += cachedCarData().upgradedAcceleration * Time::deltaTime() * 100;
    co_await engine::EndOfFrame{};
  }
  isChangingGear = false;
}

// Shifts up above the next table entry and down only 20 below the current gear's own entry, so a
// speed hovering at a boundary does not flip gears. With steps of 30, gear 2 shifts up above 90
// and gear 3 goes back below 70. Both tests use the gear held on entry.
void BikeController::gearStep() {
  currentRPM = rpmForSpeed();
  int maxGear = cachedCarData().maxEngineGear;
  size_t n = speedAtGears.size();
  int g = currentGear;
  if (size_t(g + 1) < n && currentSpeed > speedAtGears[size_t(g + 1)]) {
    if (currentGear < maxGear) currentGear += 1;
    gearUpDownEnumarator.stop();
    gearUpDownEnumarator = startRoutine(GearUp(currentRPM));
    playMuzzle();
  }
  if (size_t(g) < n && currentSpeed < speedAtGears[size_t(g)] - 20) {
    if (currentGear >= 2) currentGear -= 1;
    gearUpDownEnumarator.stop();
    gearUpDownEnumarator = startRoutine(GearDown(currentRPM));
    playMuzzle();
  }
}

void BikeController::frontLiftStep(float dt) {
  // The template's lift curves: a smooth rise to full pitch and back.
  auto curve = [](float t) { t = mathf::clamp01(t); return t * t * (3 - 2 * t); };
  // frontLiftDuration works as progress from 0 to 1: up in one second, down in about 0.77. Once
  // lifted, no branch runs and the angle holds until frontLiftDown().
  if (frontLifting) {
    frontLiftDuration += dt;
    frontLiftAngle = curve(frontLiftDuration);
    if (frontLiftDuration >= 1) { frontLifting = false; frontLifted = true; frontLiftDuration = 1; }
  } else if (frontLiftDowning) {
    frontLiftDuration -= 1.3f * dt;
    frontLiftAngle = curve(frontLiftDuration);
    if (frontLiftDuration <= 0) { frontLiftDowning = false; frontLiftDuration = 0; }
  } else if (!frontLifted) {
    // Without a lift the bike pitches with acceleration, ignoring anything within 0.3 of zero and
    // weakening the dive: 0.8 gives 0.5, while -0.8 gives only -0.1.
    float t = acceleration > 0.3f ? acceleration - 0.3f : (acceleration < -0.3f ? (acceleration + 0.3f) * 0.2f : 0.0f);
    frontLiftAngle += (t - frontLiftAngle) * mathf::clamp01(10 * dt);
  }
}

void BikeController::poseStep(float dt, bool withPivot) {
  if (withPivot && pivotOrbit)
    pivotOrbit->setLocalRotation(Quaternion::lerp(pivotOrbit->localRotation(),
                                                  Quaternion::euler(frontLiftAngle * 25, 0, 0), 30 * dt));
  float speed = std::max(currentSpeed, 1e-3f);  // yaw divides by the speed
  // The bars turn further at low speed: full steering gives 15 degrees at 50 or slower and 5
  // degrees from 150 up.
  float yaw = steeringAngle * mathf::clamp(150 / speed, 1.0f, 3.0f) * 5;
  // Lean works the other way, at half strength up to speed 75 and full strength from 150.
  float lean = -steeringAngle * xRotationFactor * mathf::clamp(currentSpeed / 150, 0.5f, 1.0f);
  if (bodyTransform) {
    bodyTransform->setLocalRotation(
        Quaternion::lerp(bodyTransform->localRotation(), Quaternion::euler(frontLiftAngle * -35, 0, lean), 10 * dt));
    auto p = bodyTransform->localPosition();
    p.x = mathf::lerp(p.x, lean * 0.01f, 10 * dt);
    bodyTransform->setLocalPosition(p);
  }
  if (shadowGameTransform) {
    auto p = shadowGameTransform->localPosition();
    shadowGameTransform->setLocalPosition(Vector3::lerp(p, {lean * 0.0075f, 0.01f, p.z}, 10 * dt));
  }
  if (steeringTransform) {
    auto e = steeringTransform->localEulerAngles();
    steeringTransform->setLocalEulerAngles({e.x, yaw, e.z});
  }
}

// Adding forward to the unit move halves the visible heading: a purely sideways move points the
// bike 45 degrees, not 90. A move too short to normalise counts as none, which avoids dividing by
// zero and lets the bike turn back to straight ahead.
void BikeController::moveAndHead(const Vector3& from, const Vector3& to, float dt) {
  carTransform->setPosition(to);
  Vector3 move = to - from;
  float len = move.magnitude();
  Vector3 dir = (len < 1e-5f ? Vector3{} : move / len) + Vector3::forward();
  carTransform->setRotation(Quaternion::slerp(carTransform->rotation(), Quaternion::lookRotation(dir), 5 * dt));
}

void BikeController::setDrivingValues(float dt) {
  if (currentSpeed >= 100) RaceSession::finalHighspeedDuration += dt;
  if (frontLifted) RaceSession::finalFrontliftDuration += dt;
  if (RaceSession::gameMode == GameMode::Missions && RaceSession::laneType == LaneType::Twoway) {
    float x = carTransform->position().x;
    // A strip of 0.5 beyond the centre line still counts as the right side, so brushing the line
    // does not start the timer.
    bool wrong = raceTrafficDirRight() ? x < -0.5f : x > 0.5f;
    if (wrong) {
      RaceSession::currentOppositeLaneDuration += dt;
      RaceSession::finalWrongLaneDuration += dt;
    } else {
      // Returning to the right side ends the current stretch; the final total keeps adding up
      // across stretches.
      RaceSession::currentOppositeLaneDuration = 0;
    }
  }
  // The cube rewards speed steeply: at time scale 1 a call adds 1 at speed 100 and 8 at speed 200.
  if (currentSpeed > 60) RaceSession::selfScore += Time::timeScale() * currentSpeed * currentSpeed * currentSpeed * 1e-6f;
}

void BikeController::playerStep(float dt) {
  if (!carTransform) return;
  // The speed at the start of the frame; the overspeed limit, the acceleration estimate and the
  // engine load below all compare against it.
  const float S = currentSpeed;
  const auto& d = cachedCarData();
  const GameStatus status = RaceSession::gameStatus();
  bool selfFinished = RaceSession::gameMode == GameMode::Multiplayer && OpponentFinder::GameData &&
                      OpponentFinder::GameData->SelfFinished;
  // A crashed or finished bike rolls straight on, losing 200 per second, so speed 100 is gone in
  // half a second. Steering, gears and the level wrap are skipped, but samples are still recorded
  // so that the run-out is part of the run.
  if (carStatus == BikeStatus::CRASHED || selfFinished) {
    if (bodyTransform) bodyTransform->setLocalRotation(Quaternion::identity());
    auto p = carTransform->position();
    p.z += currentSpeed * speedFactor * dt;
    carTransform->setPosition(p);
    if (currentSpeed > 0) currentSpeed = std::max(0.0f, currentSpeed - 200 * dt);
    recordData();
    return;
  }
  bool busy = false;
  if (status == GameStatus::INGAME) {
    steeringAngle = RaceInput::steeringAngle;
    // Steering weakens as the front rises, down to a quarter at full lift.
    if (frontLifting || frontLifted || frontLiftDowning) steeringAngle *= 1 - 0.75f * frontLiftDuration;

    // Brake is tested first and wins when both are pressed. It does not slow the bike below
    // baseSpeed, except during a SMALL_HIT.
    if (RaceInput::isBrakePressed) {
      currentSpeed -= d.upgradedBraking * dt;
      if (carStatus != BikeStatus::SMALL_HIT) currentSpeed = std::max(currentSpeed, baseSpeed);
      turnStopsOn();
    } else if (RaceInput::isGasPressed || RaceSession::isNitroDown) {
      busy = currentGear > 2 && std::abs(steeringAngle) > 0.3f;
      if (!isChangingGear) {
        turnStopsOff();
        float n = RaceSession::isNitroActive ? 4.0f : 1.0f;
        float a = d.upgradedAcceleration;
        if (d.maxEngineGear == 1) {
          // Aims 20 above the top speed so that the bike really reaches it instead of creeping
          // closer for ever; the limit below cuts off the rest. At 100 of 200 the gain is 120 /
          // 3.5, about 34 per second.
          currentSpeed += n * dt * (d.upgradedMaxSpeed - currentSpeed + 20) / 3.5f;
        } else if (currentGear <= 1) {
          currentSpeed += n * dt * a;
        } else {
          // The integer division makes higher gears pull less: gears 2, 3, 4 and 5 divide by 3, 4,
          // 6 and 7.
          float gain = n * dt * a / float(currentGear + currentGear / 2);
          currentSpeed += busy ? gain * 0.5f : gain;
        }
        // Nitro may exceed the top speed by 50. Once it ends, a bike still above the top speed
        // keeps its speed here and loses it through the drag below, instead of snapping back: from
        // 230 to 200 takes about six seconds.
        if (RaceSession::isNitroActive) currentSpeed = std::min(currentSpeed, d.upgradedMaxSpeed + 50);
        else if (S > d.upgradedMaxSpeed) currentSpeed = S;
        else if (currentSpeed > d.upgradedMaxSpeed) currentSpeed = d.upgradedMaxSpeed;
      }
    } else {
      turnStopsOff();
    }
  }
  if (currentSpeed > baseSpeed && !isChangingGear) currentSpeed -= 5 * dt;

  gearStep();

  // dt is 0 while the time scale is 0: no estimate then.
  if (dt > 0) {
    // A gain of 100 per second counts as full acceleration: going from 60 to 61 in 0.02 s gives
    // 0.5, which is then blended in gradually.
    float a = mathf::clamp((currentSpeed - S) / (dt * 100), -1.0f, 1.0f);
    acceleration += mathf::clamp01(5 * dt) * (a - acceleration);
  }
  frontLiftStep(dt);
  poseStep(dt, true);

  Vector3 from = carTransform->position();
  // Speed 100 covers 50 units per second because of speedFactor. The height is pinned to 0.
  Vector3 to{from.x + dt * steeringAngle * currentStrafeSpeed * 0.08f, 0, from.z + currentSpeed * speedFactor * dt};
  moveAndHead(from, to, dt);

  for (size_t i = 0; i < tires.size() && i < 2; ++i)
    tires[i]->rotate({currentSpeed * speedFactor * dt / originalTireHeight * 20, 0, 0});
  if (carStatus == BikeStatus::BLINKING) blinkStep(dt);
  // The bounds are strict and the lanes do not quite touch: lane 2 covers 0 to 2.9 and lane 3
  // starts at 3.05. Between lanes the previous index stays.
  for (int i = 0; i < 4; ++i)
    if (to.x > lanePositions[size_t(i)] - laneHalfWidth && to.x < lanePositions[size_t(i)] + laneHalfWidth) {
      currentLaneIndex = i;
      break;
    }

  auto* session = RaceSession::instance();
  float L = session ? session->levelLength : 1000.0f;
  // Moving z back by L while adding L to totalDistance leaves their sum unchanged, which
  // getDistance() and recordData() depend on. The traffic is moved in the same step. A zero length
  // is excluded, as it would wrap on every frame.
  if (L > 0 && carTransform->position().z >= L + 20) {
    totalDistance += L;
    auto p = carTransform->position();
    p.z -= L;
    carTransform->setPosition(p);
    if (auto* tm = TrafficManager::instance()) tm->moveToStart();
    if (RaceSession::gameMode == GameMode::Multiplayer) {
      if (RaceSession::opponentController && OpponentFinder::GameData && OpponentFinder::GameData->GameID != 0)
        RaceSession::opponentController->totalDistance = totalDistance;
      // What remains to the target, measured from this lap's start. With a target of 5 and L =
      // 1200, a totalDistance of 3600 leaves 1400, too far; 4800 leaves 200, so the line belongs
      // in this lap.
      float r = float(OpponentFinder::SelectedRoomType.TargetDistance) * 1000 - totalDistance;
      if (r < L && session) session->showFinishLine(r);
    }
  }

  checkRoadCollission();

  if (status == GameStatus::INGAME) {
    setDrivingValues(dt);
    recordData();
    if (auto* sound = RaceSoundManager::instance()) {
      // Near top speed the speed no longer rises, so being within 3 of it also counts as load.
      bool load = currentSpeed >= d.upgradedMaxSpeed - 3 || (!busy && S < currentSpeed);
      sound->setCarEngineSoundPitch(maxRPM > 0 ? currentRPM / maxRPM : 0.0f, currentGear, load);
      // Wind is silent up to speed 75 and reaches its maximum of 0.5 at 150.
      sound->carWindVolume = mathf::clamp(currentSpeed / 150 - 0.5f, 0.0f, 0.5f);
    }
  }
}

void BikeController::opponentStep(float dt) {
  if (!carTransform) return;
  if (carStatus == BikeStatus::BLINKING) blinkStep(dt);
  if (carStatus == BikeStatus::CRASHED) {
    auto p = carTransform->position();
    p.z += currentSpeed * speedFactor * dt;
    carTransform->setPosition(p);
    currentSpeed = std::max(currentSpeed - 100 * dt, 0.0f);
    return;
  }
  float clock = RaceSession::gameTime();
  auto& match = OpponentFinder::GameData;
  // Until two usable samples exist the ghost stays where it is.
  if (!match || !advanceReplay(match->MultiplayerData, clock)) return;
  const auto& prev = *previousCarPositionData;
  const auto& next = *nextCarPositionData;
  steeringAngle = next.RotationX;
  // Nothing here measures acceleration, so it fades to zero and only the lift phases pitch the
  // ghost.
  acceleration += mathf::clamp01(5 * dt) * (0 - acceleration);
  frontLiftStep(dt);
  poseStep(dt, false);
  float span = next.Time - prev.Time;
  // Equal sample times (or a run past its end) would divide by zero.
  float t = span > 1e-6f ? mathf::clamp01((clock - prev.Time) / span) : 1.0f;
  Vector3 from = carTransform->position();
  // Recorded z is the full distance, so totalDistance, copied from the player at each wrap, brings
  // it into the current lap: 2350 with 2000 wrapped gives 350.
  Vector3 to{prev.PosX + (next.PosX - prev.PosX) * t, 0, prev.PosZ + (next.PosZ - prev.PosZ) * t - totalDistance};
  moveAndHead(from, to, dt);
  // Doubling undoes speedFactor, so the ghost's speed is on the same scale as the player's.
  currentSpeed = dt > 0 ? (to.z - from.z) / dt * 2 : 0.0f;
  for (size_t i = 0; i < tires.size() && i < 2; ++i)
    tires[i]->rotate({currentSpeed * speedFactor * dt / originalTireHeight * 20, 0, 0});
  if (RaceSession::carController) {
    float dist = Vector3::distance(to, RaceSession::carController->getPosition());
    // The ghost fades as it nears the player: 0.2 within 1.4 units, 0.5 at 2 and solid from 3.
    SetOpacity(mathf::clamp((dist - 1) * 0.5f, 0.2f, 1.0f));
  }
  RaceSession::opponentScore = next.Score;
}

// Reads on until the next sample is at or past the clock: with samples at 0.1, 0.2 and 0.3, a
// clock of 0.25 leaves 0.2 as previous and 0.3 as next. Rejected samples are consumed too, so the
// loop still ends. When the data runs out, the last pair stays in use.
bool BikeController::advanceReplay(OpponentRecording& rec, float clock) {
  while (rec.HasPositionDataLeft()) {
    if (nextCarPositionData && nextCarPositionData->Time >= clock) break;
    auto sample = rec.GetNextOppponentPosition();
    // A damaged sample is passed over rather than teleporting the ghost.
    if (!sample || !sample->isFinite()) {
      engine::log::warn("opponent sample at byte {} skipped: not a number", rec.OpponentPositionsIndex);
      continue;
    }
    if (nextCarPositionData) previousCarPositionData = nextCarPositionData->Clone();
    nextCarPositionData = *sample;
  }
  return previousCarPositionData && previousCarPositionData->Time >= 0 && nextCarPositionData;
}

void BikeController::SetOpacity(float opacity) {
  opponentOpacity = opacity;
  engine::Shader::setGlobalFloat(opponentOpacityProperty, opacity);
  if (presentation) presentation->setOpacity(opacity);
}

void BikeController::recordData() {
  if (RaceSession::gameMode != GameMode::Multiplayer || !RaceSession::isRecording) return;
  float clock = RaceSession::gameClock();
  // Lets a sample through only when more than 0.1 has passed since the last. Written as a negation
  // so that a clock that is not a number records nothing.
  if (!(lastPositionSend < clock - 0.1f)) return;
  lastPositionSend = clock;
  auto p = carTransform->position();
  auto& v = RaceSession::multiplayerDataCar;
  // Each sample is five floats in this fixed order. The z includes totalDistance, so a level wrap
  // leaves no jump in the recording.
  v.insert(v.end(), {RaceSession::gameTime(), p.x, p.z + totalDistance, steeringAngle, RaceSession::selfScore});
}

}  // namespace game
