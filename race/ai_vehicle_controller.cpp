/*
 * Drives one road vehicle: ordinary traffic, or a police car or rival in action mode. setup()
 * binds the bike and lamps, setProperties() then derives speeds from direction and mode, and
 * update() does nothing until isActive is set. Offline, checkFrontCar() picks targetSpeed and may
 * start a lane change, adjustSpeed() eases speed toward it, move() shifts the position and turn()
 * takes the heading from that shift. In multiplayer those speed and movement steps are skipped.
 * lateUpdate() tests contact with the bike, and vehicles out of range go back through
 * makeReusable().
 */
#include "race/ai_vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "race/traffic_manager.h"
#include "race/traffic_race_links.h"

namespace game {

using engine::mathf::clamp;

namespace {
float now() { return static_cast<float>(engine::Time::time()); }
bool multiplayer() { return TrafficRaceLinks::current().gameMode() == GameMode::Multiplayer; }
// Null is skipped, so optional lamps can be passed unchecked, and setActive() is called only on a
// real change.
void show(engine::GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->setActive(on);
}
}  // namespace

// The box stays aligned with the road even while the vehicle is turned in a lane change.
RoadRect AiVehicleController::rect() const {
  const auto& p = gameObject()->transform().localPosition();
  return RoadRect::centred(p.x, p.z, halfWidth, halfLength);
}

void AiVehicleController::setCrashed(bool crashed) {
  isCrashed_ = crashed;
  if (!crashed) return;
  // update() counts the phase of the warning blinkers from this moment.
  signalsBeginTime = now();
  if (multiplayer()) multiplayerCrashedOffsets.push_back(multiplayerOffset);
}

float AiVehicleController::getDistance() const {
  // Local z is added to the stored total and the sum divided by 1000: 1500 and 250 give 1.75.
  return (totalDistance + gameObject()->transform().localPosition().z) / 1000.0f;
}

// ---- Binding and placing ------------------------------------------------------------

void AiVehicleController::setup() {
  const auto& links = TrafficRaceLinks::current();
  carController = links.bike();
  playerTransform = carController ? carController->bikeTransform() : nullptr;
  aiTransform = &transform();
  bodyContainer = gameObject()->find("body");
  if (!bodyContainer && !bodyObjs.empty()) bodyContainer = bodyObjs.front();
  volumeChanged(links.sfxVolume());

  const bool night = links.currentWeatherType() == WeatherType::Night;
  for (auto* light : farLights) show(light, night);
  canBlink_ = blinkerLeft && blinkerRight;
  // Needs canBlink_ set first, because setBlinkers() returns at once without it.
  if (canBlink_) switchSignals(false);
  for (auto* flare : farFlares) show(flare, false);
  show(sirenLights, false);

  // Must be known before switchStops(false) below, which leaves the first lamp alone when it
  // serves as tail light.
  lightState = links.currentWeatherType() != WeatherType::Day;
  if (!stopLights.empty()) show(stopLights.front(), lightState);
  // This time and the true state after it carry switchStops(false) past both of its early returns,
  // so the lamps are really switched off whatever they showed before.
  stopLightTime = -10;
  stopLightState = true;
  switchStops(false);

  // Never zero, since driveDetails() divides by it.
  totalRoadLenght = links.levelLength() > 0 ? links.levelLength() : 1;
  topSpeed = maxSpeed;
  laneWidth = TrafficManager::laneWidth;
}

void AiVehicleController::setProperties(bool isSameDir) {
  const auto& links = TrafficRaceLinks::current();
  isSameDirection = isSameDir;
  if (isSameDir) {
    transform().setLocalRotation(engine::Quaternion::identity());
    if (shadowTransform) shadowTransform->transform().setLocalScale({1, 1, 1});
    for (auto* flare : farFlares) show(flare, false);
  } else {
    transform().setLocalRotation(engine::Quaternion::euler(0, 180, 0));
    if (shadowTransform) shadowTransform->transform().setLocalScale({-1, 1, 1});
    for (auto* flare : farFlares) show(flare, links.currentWeatherType() == WeatherType::Night);
  }

  const float d = actionDifficulty;
  if (!actionMode) {
    brakeSpeed = brakeRate;
    accelerationSpeed = 100 * accelerationRate;
    topSpeed = maxSpeed * trafficSpeed;
    // Low mobility caps ordinary traffic at 200, however high maxSpeed is.
    if (trafficMobility <= 0.4f) topSpeed = clamp(topSpeed, 0.0f, 200.0f);
    // The lower bound is held to topSpeed: a scaled minimum of 220 under the cap of 200 gives the
    // range 200 to 200, not a reversed one.
    targetSpeed = speed = engine::Random::range(std::min(trafficSpeed * minSpeed, topSpeed), topSpeed);
    if (isPolice()) show(sirenLights, false);
  } else if (isPolice()) {
    // Difficulty scales police cars from d + 0.5: at d = 0.5 braking and acceleration are unscaled
    // and the speed is 0.75 of maxSpeed; at d = 1 they are 1.5 times as strong at full maxSpeed.
    // The car starts at that speed instead of building up to it.
    brakeSpeed = brakeRate * (d + 0.5f);
    accelerationSpeed = 100 * accelerationRate * (d + 0.5f);
    speed = topSpeed = targetSpeed = (0.5f * d + 0.5f) * maxSpeed;
    show(sirenLights, true);
  } else {
    brakeSpeed = brakeRate;
    // Runs from minSpeed at d = 0 to maxSpeed at d = 1; limits of 100 and 200 with d = 0.5 give
    // 150.
    topSpeed = minSpeed + d * (maxSpeed - minSpeed);
    accelerationSpeed = 100 * accelerationRate * (0.5f * d + 0.5f);
    // Keeps the speed it already has, which is 0 after resetAI().
    targetSpeed = speed;
  }
  laneChangeTryTime = 0;
}

void AiVehicleController::resetAI() {
  // A contact still open is closed now, so the next placing starts clean.
  if (lastCollision != CollisionSide::NONE) {
    lastCollision = CollisionSide::NONE;
    if (carController) carController->AIColliderExit();
  }
  totalDistance = 0;
  transform().setLocalPosition(engine::Vector3::zero());
  speed = 0;
  currentGear = 1;
  // 0.1 is where first gear stops losing revs. It must not be 0, because adjustSpeed() multiplies
  // an action vehicle's acceleration by it.
  engineRPM = 0.1f;
  // Puts the last lighting far enough back that the one-second hold cannot block switching off.
  stopLightTime = -10;
  switchStops(false);
  switchSignals(false);
  isActive = false;
  actionMode = false;
  isSwitchingLane = false;
}

// ---- Lights -------------------------------------------------------------------

void AiVehicleController::switchSignals(bool isOn) { setBlinkers(isOn, isOn); }

void AiVehicleController::setBlinkers(bool left, bool right) {
  // Both lamps are required; with one missing, neither blinks.
  if (!canBlink_) return;
  show(blinkerLeft, left);
  show(blinkerRight, right);
}

void AiVehicleController::switchStops(bool isOn) {
  const float t = now();
  if (stopLightState && t - stopLightTime < 1) return;  // lit lights stay lit a second
  if (isOn == stopLightState) return;
  // Starts at 1 because the first lamp doubles as the tail light and is handled apart.
  for (size_t i = 1; i < stopLights.size(); ++i) show(stopLights[i], isOn);
  // In the dark the first one stays on as the tail light.
  if (!stopLights.empty() && !lightState) show(stopLights.front(), isOn);
  stopLightShaderValue = isOn ? 1.0f : -0.4f;
  stopLightState = isOn;
  // Only switching on starts the hold, so the lamps can light again right after going out.
  if (isOn) stopLightTime = t;
}

void AiVehicleController::playHorn() { TrafficRaceLinks::current().playSound(hornType); }

void AiVehicleController::volumeChanged(float volume) { engineVolume = volume; }

void AiVehicleController::onEnable() {
  // The callback captures this, so the subscription is kept and dropped in onDisable().
  volumeSubscription_ =
      TrafficRaceLinks::current().sfxVolumeChanged().subscribe([this](float v) { volumeChanged(v); });
}

void AiVehicleController::onDisable() { volumeSubscription_.reset(); }

// ---- Speed choice -------------------------------------------------------------

bool AiVehicleController::willChangeLane(int index) {
  const float t = now();
  // Rolled once a second and remembered in between; rolling every frame would soon let even a low
  // mobility succeed. The second roll is stricter: at mobility 0.4 it cannot succeed, as its draw
  // starts at 0.5, while the first still can.
  if (t - lastMobilityCalculation > 1) {
    mobilityResult1 = trafficMobility > engine::Random::range(0.01f, 1.0f);
    mobilityResult2 = trafficMobility > engine::Random::range(0.5f, 1.0f);
    lastMobilityCalculation = t;
  }
  return index == 1 ? mobilityResult1 : mobilityResult2;
}

// Sets targetSpeed from the gap to the car ahead, in bands from overlap to out of range, and then
// lets a police car override it to block the bike.
void AiVehicleController::checkFrontCar() {
  const auto& links = TrafficRaceLinks::current();
  const float v = speed;
  // Distances grow with speed: at 150 the factor is 1, giving a range of 70 and a base gap of 20;
  // from 300 up it is 2, giving 120 and 40. Action mode looks half as far again and halves the
  // base gap.
  const float e = clamp(v / 150, 0.5f, 2.0f);
  float range = 50 * e + 20;
  float baseGap = 20 * e;
  if (actionMode) {
    range *= 1.5f;
    baseGap *= 0.5f;
  }
  bool w1 = willChangeLane(1);
  bool w2 = willChangeLane(2);
  emergencyBrake = false;
  if (!actionMode) {
    targetSpeed = topSpeed;
  } else {
    w1 = w2 = true;
    // After two seconds without a better lane, an action vehicle tries again here even with no car
    // in range; targetSpeed then keeps the last frame's value until something below changes it.
    if (laneChangeTryTime >= 2)
      handleLaneChange();
    else
      targetSpeed = topSpeed;
  }

  const float z = transform().localPosition().z;
  float P = 0, F = 0;
  bool frontIsPolice = false;
  if (trafficController && trafficController->getNextCar(this, P, F, frontIsPolice)) {
    // Measured from this vehicle's leading edge, which for oncoming traffic is the one at smaller
    // z. With z = 100 and halfLength 2, P = 130 gives 28, and so does P = 70 when oncoming.
    const float gap = isSameDirection ? P - z - halfLength : z - halfLength - P;
    if (gap < range) {
      // Closing speed widens the gap: at v = 150 and F = 100 it is 20 + 50 = 70. In action mode it
      // is (10 + 50) * 0.2 = 12, so those vehicles follow far closer.
      float safeGap = baseGap + clamp(v - F, 1.0f, 200.0f);
      if (actionMode) safeGap *= 0.2f;
      if (gap <= 0) {
        if (gap > -100 && v >= F) {
          // Overlapping cars have no room to brake, so speed itself is cut, bypassing the easing
          // in adjustSpeed().
          targetSpeed = speed = 0.5f * F;
          emergencyBrake = true;
        }
      } else if (gap < 3) {
        if (v >= F && handleLaneChange(F, gap)) {
          targetSpeed = speed = 0.8f * F;
          emergencyBrake = true;
        }
      } else if (gap < safeGap) {
        // handleLaneChange() may start a move or advance its timer, so it stands last and runs
        // only when the cheaper conditions hold.
        if ((w2 || frontIsPolice) && F < topSpeed && handleLaneChange(F, gap)) {
          targetSpeed = topSpeed;
        } else if (0.9f * F <= v) {
          // Slightly slower than the car ahead, so that the gap opens again.
          targetSpeed = 0.9f * F;
          emergencyBrake = true;
        }
      } else if (gap > safeGap + 3) {
        // Still far enough to keep topSpeed; only an action vehicle looks for a better lane this
        // early.
        if (actionMode && F < topSpeed) handleLaneChange(F, gap);
      } else {
        if ((w1 || frontIsPolice) && F < topSpeed && handleLaneChange(F, gap))
          targetSpeed = topSpeed;
        else
          targetSpeed = (actionMode && laneChangeTryTime >= 2) ? 0.8f * v : F;
      }
    }
  }

  // Overrides the choice above. In the bike's lane the police car slows to 0.6 of its speed, so a
  // bike at 200 meets 120. From another lane, more than 10 ahead, it tries to move across; failing
  // that it matches the bike within 40 units and drops to 0.8 beyond, letting the bike close up.
  if (isPolice() && actionMode && isPlayerFront && carController) {
    const float bikeSpeed = carController->currentSpeed();
    const int bikeLane = carController->currentLaneIndex();
    if (bikeLane == currentLaneIndex) {
      targetSpeed = 0.6f * bikeSpeed;
    } else if (distanceToPlayer > 10) {
      if (forceLaneChange(bikeLane))
        targetSpeed = 0.5f * bikeSpeed;
      else
        targetSpeed = z < carController->position().z + 40 ? bikeSpeed : 0.8f * bikeSpeed;
    }
  }
  (void)links;
  // The floor of 15 wins even over a lower topSpeed, so this choice never brings a vehicle to a
  // halt.
  targetSpeed = targetSpeed < 15 ? 15 : std::min(targetSpeed, topSpeed);
}

// ---- Lane changes ---------------------------------------------------------------

bool AiVehicleController::handleLaneChange(float /*frontCarSpeed*/, float /*frontCarDistance*/) {
  // A change under way counts as success, so callers keep the speed they chose for it.
  if (isSwitchingLane) return true;
  // Oncoming traffic keeps its lane.
  if (!isSameDirection || !trafficController) return false;
  const int best = trafficController->findBestLaneForSpeed(this);
  if (best == targetLaneIndex) {
    // Adds up the time spent finding no better lane. checkFrontCar() acts on values from 2, and
    // passing 4 starts the count again.
    laneChangeTryTime += engine::Time::deltaTime();
    if (laneChangeTryTime > 4) laneChangeTryTime = 0;
    return false;
  }
  laneChangeTryTime = 0;
  return changeLane(best);
}

bool AiVehicleController::changeLane(int newLaneIndex) {
  if (isSwitchingLane) return false;
  const float t = now();
  // Ordinary traffic waits between changes: 6 seconds at mobility 0.4, none beyond the same
  // instant at 1.
  if (!actionMode && t - lastLaneChangeTime <= (1 - trafficMobility) * 10) return false;
  newLaneIndex = clamp(newLaneIndex, 0, TrafficManager::laneCount - 1);
  isSwitchingLane = true;
  lastLaneChangeTime = laneChangeMovementBeginTime = t;
  targetLaneIndex = newLaneIndex;
  previousLanePosition = transform().localPosition().x;
  nextLanePosition = TrafficManager::lanePositions[newLaneIndex];
  if (level >= 3) nextLanePosition += engine::Random::range(-0.2f, 0.2f);
  const float r = trafficSpeed > 0 ? speed / trafficSpeed : speed;
  // Racers and action vehicles take longer the more lanes they cross: a racer with r = 80 needs
  // 0.8 * 2 = 1.6 seconds for two. Ordinary traffic at r = 300 takes 2 seconds for any change.
  const float lanes = static_cast<float>(std::abs(currentLaneIndex - newLaneIndex));
  if (type == TrafficVehicleKind::RACER)
    laneChangeDuration = clamp(r / 100, 0.5f, 1.0f) * lanes;
  else if (!actionMode)
    laneChangeDuration = clamp(3 - r / 300, 1.5f, 3.0f);
  else
    laneChangeDuration = clamp(r / 100, 1.5f, 3.0f) * lanes;
  // A move inside the own lane still takes time: the progress divides by it.
  laneChangeDuration = std::max(laneChangeDuration, 0.5f);
  return true;
}

std::vector<int> AiVehicleController::findLaneToSwitch() const {
  const int lane = currentLaneIndex;
  if (lane <= 0) return {1};
  if (lane >= 3) return {2};
  // On a two-way road lane 2 offers only lane 3, leaving out lane 1.
  if (lane == 2 && TrafficRaceLinks::current().currentLaneType() == LaneType::Twoway) return {3};
  return {lane - 1, lane + 1};
}

// Without an index it takes the first free neighbour, the lower lane first. With one it goes there
// if it is a free neighbour, else one lane toward it: from 0 to 3 starts with lane 1.
bool AiVehicleController::forceLaneChange(std::optional<int> newLaneIndex) {
  if (isSwitchingLane || !isSameDirection || !trafficController) return false;
  float s = 0, dist = 0;
  // A true result is read as a free lane; s and dist merely receive the outputs.
  auto freeLane = [&](int lane) { return trafficController->getAICarInArea(lane, this, s, dist); };
  for (int lane : findLaneToSwitch()) {
    if (!newLaneIndex) {
      if (lane != currentLaneIndex && freeLane(lane)) return changeLane(lane);
    } else if (lane == *newLaneIndex && freeLane(lane)) {
      return changeLane(lane);
    }
  }
  if (newLaneIndex && *newLaneIndex != currentLaneIndex) {
    const int toward = currentLaneIndex + (*newLaneIndex > currentLaneIndex ? 1 : -1);
    if (toward >= 0 && toward < TrafficManager::laneCount && freeLane(toward)) return changeLane(toward);
  }
  return false;
}

// 1 is the midpoint, where move() turns from speeding up sideways to slowing down. With a duration
// of 3, 0.75 seconds in gives 0.5.
float AiVehicleController::laneChangeProgress(float t) const {
  // 0..2 over the change; a long frame that steps past the end stops at it.
  return clamp((t - laneChangeMovementBeginTime) / (0.5f * laneChangeDuration), 0.0f, 2.0f);
}

// ---- Every frame ----------------------------------------------------------------

void AiVehicleController::update() {
  if (!isActive) return;
  auto& links = TrafficRaceLinks::current();
  const float dt = engine::Time::deltaTime();
  const float t = now();
  const bool online = links.gameMode() == GameMode::Multiplayer;
  auto& tr = transform();
  const float bikeZ = carController ? carController->position().z : 0.0f;

  driveDetails(dt);

  if (!online) {
    const float z = tr.localPosition().z;
    if (!actionMode) {
      checkFrontCar();
      if (z < bikeZ + TrafficManager::backSpawnDistance || z > bikeZ + TrafficManager::frontSpawnDistance) {
        if (trafficController) trafficController->makeReusable(this);
        // Leaves at once, because the vehicle has been handed back and must not be driven further
        // this frame.
        return;
      }
    } else if (links.gameStatus() != GameStatus::STARTING) {
      checkFrontCar();
      // Set after checkFrontCar() so that it wins: a racer more than 150 ahead slows and lets the
      // bike catch up.
      if (links.gameMode() == GameMode::Racing && distanceToPlayer > 150) targetSpeed = 0.5f * topSpeed;
      if (isPolice() && z < bikeZ - 150) {
        if (trafficController) trafficController->makeReusable(this);
        return;
      }
    }
  }

  if (isCrashed_ && !actionMode) {
    // A wreck first rolls out, losing 20 a second. Below 5, beyond 6 sideways, or online, it stops
    // moving and flickers until invulnerableDuration has passed.
    speed = std::max(speed - 20 * dt, 0.0f);
    if (online || speed < 5 || std::fabs(tr.localPosition().x) > 6) {
      if (currentBlinkDuration > singleblinkDuration) {
        for (auto* r : renderers)
          if (r) r->setActive(!r->activeSelf());
        currentBlinkDuration = 0;
      }
      currentBlinkDuration += dt;
      totalBlinkDuration += dt;
      if (totalBlinkDuration >= invulnerableDuration) {
        if (lastCollision != CollisionSide::NONE) {
          // An open contact is closed before the vehicle is handed back, so the bike is not left
          // in touch with it.
          lastCollision = CollisionSide::NONE;
          if (carController) carController->AIColliderExit();
        }
        if (!online && trafficController) trafficController->makeReusable(this);
      }
      return;
    }
    const bool on = std::fmod(t - signalsBeginTime, 2 * blinkerDuration) < blinkerDuration;
    switchSignals(on);
  }

  // Taken before move(), as turn() finds the heading from the difference. Online nothing moves
  // here, so the heading stays.
  const engine::Vector3 before = tr.localPosition();
  positionZ = before.z;
  playerPositionZ = bikeZ;
  distanceToPlayer = positionZ - bikeZ + halfLength;
  // True when this vehicle is ahead of the bike, its rear edge past the bike's position.
  // checkFrontCar() runs earlier in the frame and so sees the previous frame's values.
  isPlayerFront = positionZ > bikeZ + halfLength;

  if (!online) {
    adjustSpeed(dt);
    move(dt, t);
  }
  turn(dt, t, before);
  // Follows the position, so it changes midway through a lane change, while targetLaneIndex
  // changes at the start.
  currentLaneIndex = TrafficManager::nearestLane(tr.localPosition().x);
  checkNearPass();
}

void AiVehicleController::driveDetails(float dt) {
  const auto& links = TrafficRaceLinks::current();
  // The first tyre stands for all: if it is hidden, none is turned.
  if (links.qualityLevel() >= 2 && !tireTransforms.empty() && tireTransforms.front() &&
      tireTransforms.front()->activeInHierarchy()) {
    for (auto* tire : tireTransforms)
      if (tire) tire->transform().rotate({speed * dt * 50, 0, 0});
  }
  if (isSameDirection && bodyContainer) {
    float h = links.roadHeight(transform().localPosition().z / totalRoadLenght);
    if (type == TrafficVehicleKind::SPORT || type == TrafficVehicleKind::POLICE) h *= 0.7f;
    auto p = bodyContainer->transform().localPosition();
    if (p.y != h) bodyContainer->transform().setLocalPosition({p.x, h, p.z});
  }
  // The margin of 5 keeps small speed corrections from flashing the brake lights.
  if (links.gameMode() != GameMode::Multiplayer && isSameDirection) switchStops(targetSpeed < speed - 5);
}

void AiVehicleController::adjustSpeed(float dt) {
  const float gear = currentGear;
  if (actionMode) {
    if (targetSpeed > speed) {
      // Revs climb more slowly in higher gears: a second adds 1 in first gear but 0.5 in second.
      engineRPM = std::min(engineRPM + dt / gear, 1.0f);
      if (engineRPM >= 1 && currentGear < 5) {
        currentGear += 1;
        engineRPM = currentGear / 10;
      }
    } else if (targetSpeed < speed) {
      if (engineRPM > gear / 10) {
        engineRPM -= dt / gear;
      } else if (currentGear > 1) {
        currentGear -= 1;
        engineRPM = currentGear / 10;
      }
    }
  }
  accelerationAngle = (actionMode && targetSpeed > speed + 2) ? 2 * engineRPM : 0;
  float step;
  if (targetSpeed > speed)
    step = dt * accelerationSpeed * (actionMode ? engineRPM : 1.0f);
  else
    step = dt * brakeSpeed * (emergencyBrake ? 200.0f : 100.0f);
  // Braking steps are 100 times brakeSpeed a second, doubled in an emergency: with brakeSpeed 1
  // and dt 0.02, 2 or 4 a frame.
  speed = engine::mathf::moveTowards(speed, targetSpeed, step);
  if (type == TrafficVehicleKind::RACER) enginePitch = engineRPM + 0.6f;
}

void AiVehicleController::move(float dt, float t) {
  auto& tr = transform();
  auto p = tr.localPosition();
  p.z += speed * dt * speedFactor * (isSameDirection ? 1.0f : -1.0f);
  if (isSwitchingLane) {
    const float u = laneChangeProgress(t);
    const float delta = nextLanePosition - previousLanePosition;
    // Two parabolas that meet at the midpoint. For a delta of 4 the shift is 0.5 at u = 0.5, 2 at
    // 1, 3.5 at 1.5 and 4 at 2, starting and ending without sideways speed.
    p.x = u < 1 ? previousLanePosition + delta / 2 * u * u
                : previousLanePosition - delta / 2 * ((u - 1) * (u - 3) - 1);
    if (!actionMode && canBlink_) {
      const bool on = std::fmod(t - laneChangeMovementBeginTime, 2 * blinkerDuration) < blinkerDuration;
      setBlinkers(delta < 0 && on, delta >= 0 && on);
    }
    if (std::fabs(p.x - nextLanePosition) < 0.01f || u >= 2) {
      // Snapped to the exact goal, so no remainder is carried into the next change.
      p.x = nextLanePosition;
      isSwitchingLane = false;
      switchSignals(false);
    } else if (currentLaneIndex != targetLaneIndex && trafficController &&
               !trafficController->checkLaneAvailable(targetLaneIndex, this)) {
      // The lane filled up: swing back to the own lane.
      targetLaneIndex = currentLaneIndex;
      // The clock and the start position restart together from the present x, so the new curve
      // begins where the vehicle is and does not jump.
      laneChangeMovementBeginTime = t;
      previousLanePosition = p.x;
      nextLanePosition = TrafficManager::lanePositions[currentLaneIndex];
      if (level >= 3) nextLanePosition += engine::Random::range(-0.4f, 0.4f);
      laneChangeDuration = 1;
    }
  }
  tr.setLocalPosition(p);
}

void AiVehicleController::turn(float dt, float t, const engine::Vector3& before) {
  auto& tr = transform();
  engine::Vector3 moved = tr.localPosition() - before;
  // A tiny or zero shift has no usable direction, so the old heading is kept.
  if (moved.sqrMagnitude() > 1e-10f) {
    // Long vehicles count only a fifth of the sideways shift and so swing out less.
    if (type == TrafficVehicleKind::LONG) moved.x *= 0.2f;
    const auto target = engine::Quaternion::lookRotation(moved.normalized());
    tr.setLocalRotation(engine::Quaternion::slerp(tr.localRotation(), target, dt * 10));
  }
  if (!actionMode || !bodyContainer || TrafficRaceLinks::current().qualityLevel() < 2) return;
  // The lean runs evenly signed around the midpoint: moving toward larger x over 2 seconds, c goes
  // from -0.5 through 0 to 0.5, and the other way round toward smaller x. Outside a change it is
  // 0, and the slerp below eases the body upright.
  float c = 0;
  if (isSwitchingLane && laneChangeDuration > 0) {
    const float u = laneChangeProgress(t);
    const float q = (u - 1) * (u - 3) - 1;
    if (nextLanePosition < previousLanePosition)
      c = ((u < 1 ? -u * u : q) + 1) / laneChangeDuration;
    else
      c = ((u < 1 ? u * u : -q) - 1) / laneChangeDuration;
  }
  auto& body = bodyContainer->transform();
  const float yaw = body.localEulerAngles().y;
  const auto target = engine::Quaternion::euler(-accelerationAngle, yaw, c * skidAngle);
  body.setLocalRotation(engine::Quaternion::slerp(body.localRotation(), target, dt * 5));
}

void AiVehicleController::checkNearPass() {
  auto& links = TrafficRaceLinks::current();
  if (!carController || !canGiveScore || positionZ <= 0) return;
  if (carController->currentSpeed() < 100 || carController->carStatus() != BikeStatus::NORMAL) return;
  // Judged in a narrow window, with distanceToPlayer between 0.3 and 3 behind the bike.
  if (!(-3 < distanceToPlayer && distanceToPlayer < -0.3f)) return;
  // Cleared before the width test, so a pass that is too wide uses up the chance as well.
  canGiveScore = false;
  const float x = transform().localPosition().x;
  const float bikeX = carController->position().x;
  // Half widths of 0.9 and 0.4 allow centres less than 2.1 apart.
  if (std::fabs(x - bikeX) >= halfWidth + carController->halfWidth() + 0.8f) return;
  links.nearPass(x > bikeX ? 1.0f : -1.0f, gameObject()->name());
  links.playSound(SoundEffectId::NEAR_PASS);
}

// ---- Contact test -----------------------------------------------------------------

void AiVehicleController::lateUpdate() {
  if (isActive) testContact();
}

// Turns overlap into one enter, repeated stays and one exit, with lastCollision remembering the
// open contact.
void AiVehicleController::testContact() {
  if (!carController) return;
  if (isColliderEnabled && rect().overlaps(carController->rect())) {
    if (lastCollision != CollisionSide::NONE) {
      // A contact that began while the bike was blinking is entered afresh, with its side worked
      // out again, once the bike is NORMAL. That entry clears the flag, so later frames report a
      // stay.
      const bool judgeNow = contactOpenedWhileBlinking && carController->carStatus() == BikeStatus::NORMAL;
      if (!judgeNow) {
        carController->AIColliderStay(lastCollision, this);
        return;
      }
    }
    const CollisionSide side = contactSide(rect(), carController->rect());
    lastCollision = side;
    // Read before AIColliderEnter(), which may change the status; the log line then appears only
    // for the contact that caused the crash.
    const BikeStatus before = carController->carStatus();
    contactOpenedWhileBlinking = before == BikeStatus::BLINKING;
    carController->AIColliderEnter(side, this);
    if (before != BikeStatus::CRASHED && carController->carStatus() == BikeStatus::CRASHED)
      engine::log::info("Bike crashed into '{}' on its {} side", gameObject()->name(),
                        side == CollisionSide::LEFT    ? "LEFT"
                        : side == CollisionSide::RIGHT ? "RIGHT"
                        : side == CollisionSide::FRONT ? "FRONT"
                                                       : "BACK");
  } else if (lastCollision != CollisionSide::NONE) {
    lastCollision = CollisionSide::NONE;
    carController->AIColliderExit();
  }
}

}  // namespace game
