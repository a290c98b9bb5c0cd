/*
 * Builds the vehicle pattern once in start(), then recomputes the place of every vehicle each
 * frame from the race clock instead of adding up steps, so frame rate causes no drift. Loading
 * fills the four lanes from one seeded generator, and the longest lane sets the repeat length.
 * Each frame picks the repetition that stands in the bike's window. Crashed vehicles stay frozen
 * until their cycle number changes.
 */
#include "race/online_traffic_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "race/opponent_finder.h"
#include "race/race_session.h"

namespace game {

void OnlineTrafficController::start() {
  carController = TrafficRaceLinks::current().bike();
  if (!matchValuesGiven) {
    if (OpponentFinder::GameData) {
      seed = OpponentFinder::GameData->Seed;
      matchSpeed = OpponentFinder::GameData->Speed;
    } else {
      engine::log::warn("online traffic without a match: seed 0, speed 1");
    }
  }
  // Its own generator: the game's shared one is neither reseeded nor advanced.
  engine::SeededRandom random(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
  laneLengths = {};
  loadAICars(random);
  // Lanes repeat together at the longest one's length; a shorter lane just has empty road at its
  // end.
  totalLength = laneLengths[size_t(longestLengthLane())];
  globalSpeed = matchSpeed * 50;
  levelOffset = 0;
  placed_ = false;
}

void OnlineTrafficController::loadAICars(engine::SeededRandom& random) {
  aiControllers.clear();
  patternLanes.clear();
  for (const TrafficCarEntry& entry : trafficCars) {
    engine::GameObject* object = engine::Resources::instantiate("Traffic/" + entry.name, gameObject());
    auto* ai = object ? object->getComponent<AiVehicleController>() : nullptr;
    if (!ai) {
      // The list is scene data: a wrong row is the scene's fault, and the pattern goes on without it.
      engine::log::error("online traffic: '{}' is no vehicle template", entry.name);
      if (object) engine::GameObject::destroy(object);
      continue;
    }
    object->transform().setLocalPosition(engine::Vector3::zero());
    ai->type = entry.type;
    aiControllers.push_back(ai);
  }
  // Runs after loading, so a rejected row leaves no hole in the indices. The order of vehicles
  // fixes the order of random draws, and both runs need the same one.
  for (size_t i = 0; i < aiControllers.size(); ++i) positionAICar(aiControllers[i], int(i), random);
}

void OnlineTrafficController::positionAICar(AiVehicleController* ai, int index, engine::SeededRandom& random) {
  const int lane = shortestLengthLane();
  const float speed = matchSpeed;
  const float minGap = 2 * ai->halfLength + 40 + 40 * speed;
  // With halfLength 2.5 and speed 1, minGap is 85 and the gap lies between 85 and 225.
  const float gap = random.range(minGap, minGap + 40 + 100 * speed);
  ai->currentLaneIndex = lane;
  if (patternLanes.size() <= size_t(index)) patternLanes.resize(size_t(index) + 1, 0);
  patternLanes[size_t(index)] = lane;
  ai->trafficController = this;
  ai->multiplayerIndex = index;
  ai->setup();
  ai->isActive = true;
  ai->multiplayerSinOffset = random.range(0.0f, 40.0f);
  const float given = laneLengths[size_t(lane)];
  // The stretch is shortened by half a vehicle at both ends, so neighbours in a lane cannot
  // overlap. A gap of 100 in a lane filled to 300 gives 302.5 to 397.5, and the lane then counts
  // 400.
  ai->multiplayerPositionMin = given + ai->halfLength;
  ai->multiplayerPositionMax = gap + given - ai->halfLength;
  // Levels up to 2 draw no number here, so changing a vehicle's level shifts the draws of all
  // vehicles after it.
  ai->multiplayerXOffset = ai->level > 2 ? random.range(-0.4f, 0.4f) : 0.0f;
  laneLengths[size_t(lane)] += gap;
}

// Ties go to the lowest index, so the first four vehicles fill lanes 0, 1, 2 and 3 in turn.
int OnlineTrafficController::shortestLengthLane() const {
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (laneLengths[size_t(i)] < laneLengths[size_t(best)]) best = i;
  return best;
}

int OnlineTrafficController::longestLengthLane() const {
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (laneLengths[size_t(i)] > laneLengths[size_t(best)]) best = i;
  return best;
}

float OnlineTrafficController::sinPosition(const AiVehicleController* ai, float t) const {
  // Maps the sine to 0..1; one full swing takes about 62.8 on the race clock.
  const float swing = (std::sin((t + ai->multiplayerSinOffset) * 0.1f) + 1) / 2;
  return ai->multiplayerPositionMin + (ai->multiplayerPositionMax - ai->multiplayerPositionMin) * swing;
}

int OnlineTrafficController::cycleOf(float d, float windowStart) const {
  if (!(totalLength > 0)) return 0;
  // With totalLength 1000 and the window starting at 2380, d 350 gives 2.03, rounded up to 3, and
  // so a place at 3350. The result is negative when d is more than a length ahead.
  return static_cast<int>(std::ceil((windowStart - d) / totalLength));
}

void OnlineTrafficController::update() { placeAll(RaceSession::gameTime(), engine::Time::deltaTime()); }

void OnlineTrafficController::placeAll(float t, float dt) {
  // A pattern of no length has nowhere to put anything.
  if (!(totalLength > 0)) return;
  const float base = t * globalSpeed + levelOffset;
  const float windowStart = (carController ? carController->position().z : 0.0f) - behindBike;
  for (size_t i = 0; i < aiControllers.size(); ++i) {
    AiVehicleController* ai = aiControllers[i];
    const float d = base + sinPosition(ai, t);
    const int g = cycleOf(d, windowStart);
    const int previous = ai->multiplayerOffset;
    // Stored before the crash test below, because moveToStart() uses it to find the frozen
    // vehicles.
    ai->multiplayerOffset = g;
    // C++ remainders keep the sign, hence the second step: lane 1 in cycle -2 gives -1, then 3.
    const int lane = ((patternLanes[i] + g) % 4 + 4) % 4;
    const float x = laneCenters[size_t(lane)] + ai->multiplayerXOffset;
    const auto& crashed = ai->multiplayerCrashedOffsets;
    if (std::find(crashed.begin(), crashed.end(), g) != crashed.end()) continue;
    if (g != previous) {
      if (ai->isCrashed()) makeReusable(ai);
      else ai->canGiveScore = true;
    }
    const float z = d + float(g) * totalLength;
    auto& tr = ai->gameObject()->transform();
    const float before = tr.localPosition().z;
    tr.setLocalPosition({x, 0, z});
    // Standing time (the countdown, a pause) keeps the last speed, and so does
    // the first placing, which comes from nowhere.
    if (dt > 0 && placed_) ai->speed = (z - before) / dt / 0.52f;
  }
  placed_ = true;
}

void OnlineTrafficController::moveToStart() {
  const float length = TrafficRaceLinks::current().levelLength();
  // Vehicles that are not frozen need no move here: the next placeAll() works out their place from
  // the new offset.
  levelOffset -= length;
  // A vehicle frozen where it crashed stays at its place on the road, which has moved back.
  for (AiVehicleController* ai : aiControllers) {
    const auto& crashed = ai->multiplayerCrashedOffsets;
    if (std::find(crashed.begin(), crashed.end(), ai->multiplayerOffset) == crashed.end()) continue;
    auto& tr = ai->gameObject()->transform();
    auto p = tr.localPosition();
    p.z -= length;
    tr.setLocalPosition(p);
  }
}

void OnlineTrafficController::makeReusable(AiVehicleController* ai) {
  ai->setCrashed(false);
  // Without this the vehicle would freeze again on returning to a cycle it once crashed in.
  ai->multiplayerCrashedOffsets.clear();
  ai->isColliderEnabled = true;
  ai->yRotation = 0;
  ai->currentBlinkDuration = ai->totalBlinkDuration = 0;
  ai->canGiveScore = true;
  ai->gameObject()->transform().setLocalRotation(engine::Quaternion::identity());
  for (engine::GameObject* r : ai->renderers)
    if (r) r->setActive(true);
  ai->stopLightTime = -10;  // lights go off at once, not a second after they lit
  ai->switchStops(false);
  ai->switchSignals(false);
}

}  // namespace game
