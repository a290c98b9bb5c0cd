/*
 * Runs the race's AI traffic from pools. start() builds the vehicles inactive, resetTraffic() sets
 * the run's density, speed and police figures and fills the road, and update() then draws more
 * from the pools while the game is in play. A vehicle is either in the pool of its type or in
 * activeAI: placeCar() moves it out and makeReusable() moves it back. The lane queries at the end
 * read activeAI and the bike, so the AI vehicles can follow, overtake and change lanes.
 */
#include "race/traffic_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "race/ai_vehicle_controller.h"
#include "core/racer_profile.h"
#include "race/scene_utils.h"

namespace game {

using engine::mathf::clamp;

namespace {
engine::Weak<TrafficManager> g_instance;
// Registers a reset of the weak reference, so that state kept for the whole process can be cleared
// along with the rest.
const bool registered = engine::ProcessState::add("TrafficManager", [] { g_instance = {}; });

// Difficulty steps of 0.01 added up in floats land just below a tenth; a hair
// of slack keeps 0.1 + 10 x 0.01 in the 0.2 band.
constexpr float kBandSlack = 1e-4f;

float zOf(const AiVehicleController* ai) { return ai->gameObject()->transform().localPosition().z; }

void eraseFrom(std::vector<AiVehicleController*>& list, AiVehicleController* ai) {
  auto it = std::find(list.begin(), list.end(), ai);
  if (it != list.end()) list.erase(it);
}

// Two-way roads split into lanes 0-1 and 2 upward: with traffic on the right the lower pair comes
// towards the bike, otherwise the upper one. Other lane types have no oncoming lanes.
bool isOncomingLane(int lane) {
  const auto& links = TrafficRaceLinks::current();
  if (links.currentLaneType() != LaneType::Twoway) return false;
  return links.trafficDirRight() ? lane <= 1 : lane >= 2;
}
}  // namespace

// ---- Lane table -------------------------------------------------------------

std::optional<int> TrafficManager::laneAt(float x) {
  // Both bounds are strict, so a point exactly on a lane's edge belongs to no lane on that side;
  // nearestLane() covers such points.
  for (int i = 0; i < laneCount; ++i)
    if (lanePositions[i] - laneHalfWidth < x && x < lanePositions[i] + laneHalfWidth) return i;
  return std::nullopt;
}

int TrafficManager::nearestLane(float x) {
  if (auto lane = laneAt(x)) return *lane;
  int best = 0;
  // The strict comparison keeps the lower lane on a tie.
  for (int i = 1; i < laneCount; ++i)
    if (std::fabs(lanePositions[i] - x) < std::fabs(lanePositions[best] - x)) best = i;
  return best;
}

std::optional<int> TrafficManager::rightNeighbour(int lane) {
  // The last lane has no right neighbour, and an index outside the table has none either.
  if (lane < 0 || lane >= laneCount - 1) return std::nullopt;
  return lane + 1;
}

std::optional<int> TrafficManager::leftNeighbour(int lane) {
  if (lane <= 0 || lane >= laneCount) return std::nullopt;
  return lane - 1;
}

bool TrafficManager::policeLevelAllowed(float d, int level) {
  // Neighbouring bands overlap so the levels change gradually: 0.1 admits level 1, 0.3 levels 1
  // and 2, 0.5 level 2, 0.7 levels 2 and 3, and 0.9 level 3.
  d += kBandSlack;
  if (d < 0.2f) return level == 1;
  if (d < 0.4f) return level == 1 || level == 2;
  if (d < 0.6f) return level == 2;
  if (d < 0.8f) return level == 2 || level == 3;
  return level == 3;
}

// Eases a race after repeated defeats: 0.06 per attempt and 3 losses give 0.82. The cut stops at
// one half, here from the ninth loss on (0.54 is capped to 0.5). A negative product changes
// nothing.
float TrafficManager::loseStreakFactor(float perAttempt, int lostAttempts) {
  const float x = perAttempt * static_cast<float>(lostAttempts);
  if (x < 0) return 1;
  return 1 - std::min(x, 0.5f);
}

// ---- Instance -----------------------------------------------------------------

TrafficManager* TrafficManager::instance() {
  (void)registered;
  // The scene is searched while the weak reference is empty, for instance before start() has run;
  // a hit is remembered for later calls.
  if (TrafficManager* m = g_instance.get()) return m;
  if (TrafficManager* found = engine::GameObject::findObjectOfType<TrafficManager>(true)) g_instance = found;
  return g_instance.get();
}

void TrafficManager::hideTraffic() {
  if (TrafficManager* m = instance()) m->gameObject()->setActive(false);
}

// ---- Life cycle ---------------------------------------------------------------

void TrafficManager::onEnable() {
  // The handler captures this, so the subscription is dropped in onDisable() and made anew on each
  // enable.
  volumeSubscription_ =
      TrafficRaceLinks::current().sfxVolumeChanged().subscribe([this](float v) { sfxVolumeChanged(v); });
}

void TrafficManager::onDisable() { volumeSubscription_.reset(); }

void TrafficManager::onDestroy() {
  // Clears the reference if it still points here, so another manager that has taken over stays
  // registered.
  if (g_instance.get() == this) g_instance = {};
}

void TrafficManager::start() {
  g_instance = this;
  carController = TrafficRaceLinks::current().bike();
  // Pools come first: resetTraffic() places vehicles straight out of them.
  setTraffics();
  resetTraffic();
}

void TrafficManager::update() {
  // Outside play nothing new is spawned; vehicles already on the road stay in activeAI.
  if (TrafficRaceLinks::current().gameStatus() != GameStatus::INGAME) return;
  const double now = engine::Time::time();
  spawnTraffic(now);
  spawnSportCar(now);
  spawnPoliceCar(now);
}

float TrafficManager::bikeZ() const {
  // Without a bike, positions are taken from z 0 and its speed counts as 0.
  return carController ? carController->position().z : 0.0f;
}

float TrafficManager::bikeSpeed() const { return carController ? carController->currentSpeed() : 0.0f; }

// ---- Pools and run set-up ---------------------------------------------------------

void TrafficManager::setTraffics() {
  const auto& links = TrafficRaceLinks::current();
  usablePoliceAI.clear();
  usableTrafficAI.clear();
  for (const TrafficCarEntry& entry : trafficCars) {
    // Rivals depend on the race being run, so setRacers() creates them instead.
    if (entry.type == TrafficVehicleKind::RACER) continue;
    for (int i = 0; i < entry.count; ++i) {
      engine::GameObject* object = engine::Resources::instantiate("Traffic/" + entry.name, gameObject());
      if (!object) break;  // the engine has logged the missing template
      auto* ai = object->getComponent<AiVehicleController>();
      if (!ai) {
        engine::log::error("Traffic template '{}' has no AI vehicle", entry.name);
        engine::GameObject::destroy(object);
        // Leaves this entry's copies and goes on with the next entry, since further copies would
        // come from the same template.
        break;
      }
      object->transform().setLocalPosition(engine::Vector3::zero());
      if (ai->sirenLights) ai->sirenSoundEnabled = links.sfxVolume() > 0;
      // The list's type overrides the template's; placeCar() and makeReusable() choose the pool by
      // it, so it must agree with the pool chosen below.
      ai->type = entry.type;
      switch (entry.type) {
        case TrafficVehicleKind::SPORT: usableSportAI.push_back(ai); break;
        case TrafficVehicleKind::POLICE: usablePoliceAI.push_back(ai); break;
        // Long vehicles share the ordinary traffic pool.
        default:
          usableTrafficAI.push_back(ai);
          ++totalNormalAI;
          break;
      }
      ai->trafficController = this;
      ai->setup();
      // Pooled vehicles stay inactive until placeCar() switches them on.
      object->setActive(false);
    }
  }
}

void TrafficManager::recalculateCurrentRaceDifficultyForLoseRaces() {
  const auto& links = TrafficRaceLinks::current();
  const RaceDefinition* current = links.currentRace();
  if (!current) {
    calculatedRaceDifficulty = calculatedRaceTrafficRate = 0;
    calculatedRaceTrafficMobility = calculatedRacePoliceDifficulty = 0;
    return;
  }
  const RaceDefinition& race = *current;
  const int n = links.loseRaceCount();
  // Easing begins with the second loss and applies to normal races alone; otherwise the race's own
  // figures are used unchanged.
  if (race.racingType != RacingType::NormalRacing || n <= 1) {
    calculatedRaceDifficulty = race.difficulty;
    calculatedRaceTrafficRate = race.trafficRate;
    calculatedRaceTrafficMobility = race.trafficMobility;
    calculatedRacePoliceDifficulty = race.policeRate;
    return;
  }
  // After 3 losses a difficulty of 0.5 becomes 0.82 x 0.5 = 0.41, while the traffic rate keeps
  // 0.88 of its value.
  calculatedRaceDifficulty = loseStreakFactor(0.06f, n) * race.difficulty;
  calculatedRaceTrafficRate = loseStreakFactor(0.04f, n) * race.trafficRate;
  calculatedRaceTrafficMobility = loseStreakFactor(0.05f, n) * race.trafficMobility;
  calculatedRacePoliceDifficulty = loseStreakFactor(0.05f, n) * race.policeRate;
}

void TrafficManager::policeSetUp() {
  const auto& links = TrafficRaceLinks::current();
  const bool racing = links.gameMode() == GameMode::Racing;
  // Other modes return with the police fields untouched, so resetTraffic() clears them before it
  // calls this.
  if (!(links.gameMode() == GameMode::Police || (racing && calculatedRacePoliceDifficulty > 0))) return;
  policeActive = true;
  activePoliceCount = 0;
  policeDifficulty = racing ? calculatedRacePoliceDifficulty
                            : (links.customizedGame() ? links.customizableModePoliceRate() : 0.1f);
  // One car per tenth of difficulty, at most two at the start: 0.1 gives 1, and 0.35 gives 3, cut
  // to 2. The slack keeps a sum just under a tenth from losing a car.
  maxPoliceCount = clamp(static_cast<int>(std::floor(policeDifficulty * 10 + kBandSlack)), 0, 2);
}

void TrafficManager::resetTraffic() {
  auto& links = TrafficRaceLinks::current();
  if (!carController) carController = links.bike();
  // Undoes hideTraffic().
  if (!gameObject()->activeSelf()) gameObject()->setActive(true);
  const GameMode mode = links.gameMode();
  // Has to run before policeSetUp(), which reads the calculated police figure to decide whether a
  // race has police.
  if (mode == GameMode::Racing) recalculateCurrentRaceDifficultyForLoseRaces();

  // Zeroed before the vehicles are taken back below: makeReusable() credits an eliminated police
  // car while this is at least 1, so clearing the road for a new run adds nothing to the player's
  // tally.
  activePoliceCount = 0;
  maxPoliceCount = 0;
  nextPoliceSpawnTime = 1;
  currentSpawnDistance = spawnDistance;
  nextAISpawnTime = 0;
  trafficSpeed = 1;
  trafficMobility = 0.5f;
  // Police only join where the set-up below lets them; nothing carries over.
  policeActive = false;
  policeDifficulty = 0;
  // The density routines loop forever. Without this, each restart would add another set and the
  // road would fill faster every time.
  stopAllRoutines();
  cancelInvokes();

  policeSetUp();

  const float bikeMax = carController ? carController->upgradedMaxSpeed() : 0.0f;
  if (links.customizedGame()) {
    // The densest setting is the spacing the density routine stops at, not an empty road.
    currentSpawnDistance = std::max(spawnDistance - spawnDistance * links.customizableModeTrafficRate(), 40.0f);
    // A bike with a top speed of 300 and a setting of 0.5 gives 300 / 450 x 2 x 0.5 = 0.67. Custom
    // games may reach 2, others stop at 1.
    trafficSpeed = clamp(bikeMax / 450.0f * 2.0f * links.customizableModeTrafficSpeed(), 0.1f, 2.0f);
    trafficMobility = links.customizableModeTrafficMobility();
    // Mobility 0.8 allows 4 sport cars at once; at 0.5 or below the limit stays as it was.
    if (trafficMobility > 0.5f) maxSportAICount = static_cast<int>(std::nearbyint(trafficMobility * 5));
  } else {
    trafficSpeed = clamp(bikeMax / 450.0f, 0.1f, 1.0f);
    trafficMobility = 0.6f;
  }

  // makeReusable() erases from activeAI, so the walk goes backwards and checks the index again. It
  // must come before the placing below, which needs full pools.
  for (auto it = activeAI.size(); it-- > 0;)
    if (it < activeAI.size()) makeReusable(activeAI[it]);

  const RaceDefinition* race = mode == GameMode::Racing ? links.currentRace() : nullptr;
  // A race's own figures replace the spacing and mobility chosen above.
  if (race) {
    if (race->raceMode == RaceMode::NoTraffic) {
      // Zero spacing is the mark for no ordinary traffic: the first fill below and spawnTraffic()
      // both skip it.
      currentSpawnDistance = 0;
    } else {
      // A higher rate packs the road: with spawnDistance 100, a rate of 0.5 gives 80 and a rate of
      // 1 gives 30, raised to 40.
      currentSpawnDistance = std::max((1.3f - calculatedRaceTrafficRate) * spawnDistance, 40.0f);
      trafficMobility = calculatedRaceTrafficMobility;
    }
  }

  if ((mode == GameMode::Missions || mode == GameMode::Police) && !links.customizedGame()) {
    startRoutine(increaseMaxAICount());
    startRoutine(increaseMaxSportAICount());
  }

  // Police chase: police mode (custom police races keep that mode), or a
  // police mission played as a mission. The current mission means nothing in
  // races and free rides.
  const bool policeMission =
      mode == GameMode::Missions && links.currentMissionIsMission17();
  // policeSetUp() does not serve missions, so the chase is switched on here with difficulty and
  // limit at 0. The routine adds 0.01 every 2 seconds, so the first car is allowed after about 20
  // seconds.
  if (policeMission) policeActive = true;
  if (mode == GameMode::Police || policeMission) startRoutine(increaseMaxPoliceCount());

  if (mode == GameMode::Police || (mode == GameMode::Racing && calculatedRacePoliceDifficulty > 0)) {
    policeSetUp();
    nextPoliceSpawnTime = 1;
  }

  SceneUtils::Shuffle(usableTrafficAI);

  if (currentSpawnDistance > 0) {
    const float z = bikeZ();
    // The tries are capped because a draw can fail: the lane may have no room, or the pool may
    // hold nothing that suits the map. Vehicles land 30 to 300 ahead of the bike.
    for (int i = 0; i < 1000 && !usableTrafficAI.empty(); ++i) {
      const int lane = engine::Random::range(0, laneCount);
      const int index = engine::Random::range(0, static_cast<int>(usableTrafficAI.size()));
      AiVehicleController* ai = usableTrafficAI[index];
      if (!qualifiesForMap(ai)) continue;
      const float distance = engine::Random::range(30.0f, 300.0f);
      if (isPositionSuitable(lane, z + distance, ai)) placeCar(ai, lane, distance);
    }
  }

  // Runs after the road has been cleared, so rivals from an earlier run are back in their pool and
  // can be used again.
  if (race) setRacers(*race);
}

bool TrafficManager::qualifiesForMap(const AiVehicleController* ai) const {
  // City maps take level 3 and up; other maps take every level.
  return TrafficRaceLinks::current().currentLevelType() != MapType::City || ai->level > 2;
}

// ---- Density routines ------------------------------------------------------------

engine::Routine TrafficManager::increaseMaxAICount() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    // Spacing shrinks by 1 each second down to 40, so a start at 100 reaches the densest traffic
    // after a minute.
    currentSpawnDistance = std::max(currentSpawnDistance - 1, 40.0f);
  }
}

engine::Routine TrafficManager::increaseMaxSportAICount() {
  for (;;) {
    co_await engine::WaitSeconds{30};
    maxSportAICount = std::min(maxSportAICount + 1, 5);
  }
}

engine::Routine TrafficManager::increaseMaxPoliceCount() {
  for (;;) {
    co_await engine::WaitSeconds{2};
    policeDifficulty = std::min(policeDifficulty + 0.01f, 1.0f);
    // The chase may grow to five cars, where policeSetUp() starts with two at most.
    maxPoliceCount = clamp(static_cast<int>(std::floor(policeDifficulty * 10 + kBandSlack)), 0, 5);
    // A time of 0 means no spawn is planned. Difficulty 0.2 plans the next one 4 seconds ahead,
    // difficulty 1 at once.
    if (activePoliceCount < maxPoliceCount && nextPoliceSpawnTime == 0)
      nextPoliceSpawnTime = static_cast<float>(engine::Time::time()) + (1 - policeDifficulty) * 5;
  }
}

// ---- Spawning ------------------------------------------------------------------------

void TrafficManager::spawnTraffic(double now) {
  // A draw that fails further down leaves nextAISpawnTime alone, so another lane and vehicle are
  // tried on the next frame.
  if (usableTrafficAI.empty() || now <= nextAISpawnTime || currentSpawnDistance <= 0) return;
  const int lane = engine::Random::range(0, laneCount);
  const int index = engine::Random::range(0, static_cast<int>(usableTrafficAI.size()));
  AiVehicleController* ai = usableTrafficAI[index];
  if (!qualifiesForMap(ai)) return;
  const float v = bikeSpeed();
  // The bike catches up with slower vehicles, so they go in at the front distance; the others go
  // in at the back distance.
  const float distance = ai->topSpeed < v ? frontSpawnDistance : backSpawnDistance;
  if (!isPositionSuitable(lane, bikeZ() + distance, ai)) return;
  // The wait shortens with the bike's speed: 200 gives 0.25 s, 50 gives 1 s cut to 0.5, and a
  // standing bike waits 1 s.
  const double wait = (v > 0 && trafficSpeed > 0) ? clamp(50.0f / v, 0.05f, 0.5f) : 1.0;
  nextAISpawnTime = static_cast<float>(now + wait);
  placeCar(ai, lane, distance);
}

void TrafficManager::spawnSportCar(double now) {
  if (activeSportAICount >= maxSportAICount || usableSportAI.empty() || now <= nextSportAISpawnTime) return;
  const int lane = engine::Random::range(0, laneCount);
  const int index = engine::Random::range(0, static_cast<int>(usableSportAI.size()));
  const float r = engine::Random::value();
  AiVehicleController* ai = usableSportAI[index];
  // About one sport car in five goes in at the front distance, the rest at the back distance.
  const float distance = r > 0.8f ? frontSpawnDistance : backSpawnDistance;
  if (!isPositionSuitable(lane, bikeZ() + distance, ai)) return;
  // The 30 second pause starts with a successful placing, so a blocked spot does not cost a turn.
  nextSportAISpawnTime = static_cast<float>(now + 30);
  ++activeSportAICount;
  placeCar(ai, lane, distance);
}

void TrafficManager::spawnPoliceCar(double now) {
  if (!policeActive || nextPoliceSpawnTime <= 0 || now <= nextPoliceSpawnTime) return;
  if (activePoliceCount >= maxPoliceCount || usablePoliceAI.empty()) return;
  const int lane = engine::Random::range(0, laneCount);
  const int index = engine::Random::range(0, static_cast<int>(usablePoliceAI.size()));
  AiVehicleController* ai = usablePoliceAI[index];
  const float d = policeDifficulty;
  // A car of the wrong level is dropped for this frame without moving the spawn time, so the next
  // frame draws again.
  if (!policeLevelAllowed(d, ai->level)) return;
  const float distance = (activePoliceCount == 0 || ai->speed < bikeSpeed()) ? frontSpawnDistance : backSpawnDistance;
  if (!isPositionSuitable(lane, bikeZ() + distance, ai)) return;
  // Races plan their next police car themselves. Elsewhere 0 parks spawning until
  // increaseMaxPoliceCount() sees room for another car and sets a new time.
  nextPoliceSpawnTime =
      TrafficRaceLinks::current().gameMode() == GameMode::Racing ? static_cast<float>(now + (1 - d) * 5) : 0.0f;
  ++activePoliceCount;
  ai->actionMode = true;
  ai->actionDifficulty = d;
  placeCar(ai, lane, distance);
}

bool TrafficManager::isPositionSuitable(int laneIndex, float positionZ, AiVehicleController* ai) {
  const float s = currentSpawnDistance;
  const float m = 0.3f * s;
  // Gaps vary by 30 percent either way: a spacing of 100 asks for 70 to 130 in the same lane and
  // 35 to 65 beside it. Each is drawn once per call, so every vehicle is measured against the same
  // gaps.
  const float gap = engine::Random::range(s - m, s + m);
  const float sideGap = engine::Random::range(0.5f * (s - m), 0.5f * (s + m));
  const float back = positionZ - ai->halfLength;
  const float front = positionZ + ai->halfLength;
  bool leftTaken = false, rightTaken = false;
  for (const AiVehicleController* v : activeAI) {
    const float z = zOf(v);
    const float hv = v->halfLength;
    if (v->currentLaneIndex == laneIndex) {
      // Two stretches overlap when each begins before the other ends; the gap widens the other
      // vehicle at both ends.
      if (front >= z - hv - gap && back <= z + hv + gap) return false;
    } else if (v->currentLaneIndex == laneIndex - 1 || v->currentLaneIndex == laneIndex + 1) {
      if (front >= z - hv - sideGap && back <= z + hv + sideGap)
        (v->currentLaneIndex < laneIndex ? leftTaken : rightTaken) = true;
    }
  }
  // With neighbours on both sides the place is refused half the time, which thins out rows that
  // would block the road.
  if (leftTaken && rightTaken && engine::Random::value() > 0.5f) return false;
  return true;
}

// Expects a vehicle that is not on the road already, since it is appended to activeAI without a
// check. The distance counts from the bike's current z.
void TrafficManager::placeCar(AiVehicleController* ai, int laneIndex, float distance) {
  laneIndex = clamp(laneIndex, 0, laneCount - 1);
  switch (ai->type) {
    case TrafficVehicleKind::SPORT: eraseFrom(usableSportAI, ai); break;
    case TrafficVehicleKind::RACER: eraseFrom(usableRacerAI, ai); break;
    case TrafficVehicleKind::POLICE: eraseFrom(usablePoliceAI, ai); break;
    default: eraseFrom(usableTrafficAI, ai); break;
  }
  activeAI.push_back(ai);

  // Current, target and best lane start out equal, so no lane change is pending.
  ai->currentLaneIndex = ai->targetLaneIndex = ai->bestLaneIndex = laneIndex;
  ai->nextLanePosition = lanePositions[laneIndex];
  // Level 3 vehicles and above sit up to 0.4 off the lane's centre.
  if (ai->level >= 3) ai->nextLanePosition += engine::Random::range(-0.4f, 0.4f);
  ai->gameObject()->setActive(true);
  ai->gameObject()->transform().setLocalPosition({ai->nextLanePosition, 0, bikeZ() + distance});

  // Rivals race the bike: they never come the other way.
  const bool oncoming = ai->type != TrafficVehicleKind::RACER && isOncomingLane(laneIndex);
  if (oncoming) {
    // Oncoming vehicles run at 0.4 of the traffic speed.
    ai->trafficSpeed = 0.4f * trafficSpeed;
    ai->trafficMobility = trafficMobility;
    ai->setProperties(false);
  } else {
    if (ai->type == TrafficVehicleKind::SPORT) {
      // Sport cars keep at least 0.7 of full speed and get double mobility, held to 1: 0.3 becomes
      // 0.6.
      ai->trafficSpeed = clamp(trafficSpeed, 0.7f, 1.0f);
      ai->trafficMobility = clamp(2 * trafficMobility, 0.0f, 1.0f);
    } else {
      ai->trafficSpeed = trafficSpeed;
      ai->trafficMobility = trafficMobility;
    }
    ai->setProperties(true);
  }
  resetAI(ai);
  ai->isActive = true;
}

void TrafficManager::setRacers(const RaceDefinition& race) {
  const auto& links = TrafficRaceLinks::current();
  std::vector<AiVehicleController*> racers;
  // Rivals are created once, then taken from the pool on later runs. Each failure in the loop ends
  // it, and the race starts with the rivals made so far.
  if (usableRacerAI.empty()) {
    for (RacerLabel label : race.racers) {
      const RacerProfile* data = links.racerDataFromName(label);
      if (!data) {
        engine::log::warn("Racer '{}' is not in the roster; the race starts with {} rivals", enumName(label),
                          racers.size());
        break;
      }
      const std::string& name = links.customizedGame() ? data->motoName : data->vehicleName;
      if (name.empty()) break;
      engine::GameObject* object = engine::Resources::instantiate("Traffic/" + name, gameObject());
      if (!object) break;
      auto* ai = object->getComponent<AiVehicleController>();
      if (!ai) {
        engine::log::error("Racer template '{}' has no AI vehicle", name);
        engine::GameObject::destroy(object);
        break;
      }
      object->setName(name);
      object->transform().setLocalPosition(engine::Vector3::zero());
      ai->type = TrafficVehicleKind::RACER;
      racers.push_back(ai);
    }
    usableRacerAI = racers;
  } else {
    // Works on a copy, because placeCar() removes each rival from usableRacerAI while the loop
    // below is still running.
    racers = usableRacerAI;
  }
  for (AiVehicleController* ai : racers) {
    ai->actionMode = true;
    ai->raceDistance = race.distance;
    ai->actionDifficulty = calculatedRaceDifficulty;
    ai->speed = bikeSpeed();
    ai->trafficController = this;
    ai->setup();
  }
  if (racers.empty()) return;
  // A lone rival starts in lane 1, beside the bike. With four lanes and five rivals, the last
  // three in the list take lanes 0, 1 and 3 level with the bike, and the first two take lanes 0
  // and 1 ten units behind.
  int lane = racers.size() == 1 ? 1 : 0;
  float distance = 0;
  for (size_t i = racers.size(); i-- > 0;) {
    placeCar(racers[i], lane, distance);
    if (lane == 1 && distance == 0) {
      // Lane 2 is skipped in the front row alone; the rows behind it use every lane.
      lane = 3;  // lane 2 is the bike's
    } else if (++lane >= laneCount) {
      lane = 0;
      distance -= 10;
    }
  }
}

// ---- Taking back ------------------------------------------------------------------

void TrafficManager::makeReusable(AiVehicleController* ai) {
  // The search makes a second call for the same vehicle harmless: it would otherwise enter its
  // pool twice and lower the counters twice.
  auto it = std::find(activeAI.begin(), activeAI.end(), ai);
  if (it == activeAI.end()) return;  // already in its pool
  ai->resetAI();
  activeAI.erase(it);
  ai->gameObject()->setActive(false);
  auto& links = TrafficRaceLinks::current();
  switch (ai->type) {
    case TrafficVehicleKind::SPORT:
      activeSportAICount = std::max(activeSportAICount - 1, 0);
      usableSportAI.push_back(ai);
      break;
    case TrafficVehicleKind::RACER: usableRacerAI.push_back(ai); break;
    case TrafficVehicleKind::POLICE: {
      const bool chase = links.gameMode() == GameMode::Police ||
                         (links.gameMode() == GameMode::Missions && links.currentMissionIsMission17());
      // Tested before the count drops, so the last car of a chase is credited too. Police taken
      // back in a race add nothing.
      if (activePoliceCount >= 1 && chase) links.addEliminatedPolice();
      activePoliceCount = std::max(activePoliceCount - 1, 0);
      usablePoliceAI.push_back(ai);
      break;
    }
    default: usableTrafficAI.push_back(ai); break;
  }
}

void TrafficManager::resetAllPoliceAIs() {
  // Zeroed first, as in resetTraffic(), so that removing the cars does not credit them as
  // eliminated.
  activePoliceCount = 0;
  for (size_t i = activeAI.size(); i-- > 0;)
    if (i < activeAI.size() && activeAI[i]->isPolice()) makeReusable(activeAI[i]);
}

void TrafficManager::resetAI(AiVehicleController* ai) {
  ai->setCrashed(false);
  ai->yRotation = 0;
  ai->currentBlinkDuration = ai->totalBlinkDuration = 0;
  ai->canGiveScore = true;
  ai->stopLightTime = -10;  // a fresh placing may switch its stop lights at once
  ai->switchStops(false);
  ai->switchSignals(false);
  for (engine::GameObject* r : ai->renderers)
    if (r) r->setActive(true);
}

void TrafficManager::moveToStart() {
  const float length = TrafficRaceLinks::current().levelLength();
  for (size_t i = activeAI.size(); i-- > 0;) {
    AiVehicleController* ai = activeAI[i];
    // Position and distance shift by the same length, so their sum is unchanged: with length 1000,
    // z 1050 becomes 50 and totalDistance grows by 1000. Gaps between the vehicles stay as they
    // were.
    ai->totalDistance += length;
    auto& t = ai->gameObject()->transform();
    auto p = t.localPosition();
    p.z -= length;
    t.setLocalPosition(p);
  }
}

// ---- Lane queries -----------------------------------------------------------------

bool TrafficManager::getNextCar(const AiVehicleController* thisCar, float& positionZ, float& speed,
                                bool& isPolice) const {
  const int lane = thisCar->currentLaneIndex;
  const float ownZ = zOf(thisCar);
  const bool sameDir = thisCar->isSameDirection;
  const AiVehicleController* found = nullptr;
  float bestGap = std::numeric_limits<float>::max();
  for (const AiVehicleController* v : activeAI) {
    if (v == thisCar || v->currentLaneIndex != lane) continue;
    // Measured between centres along the car's own driving direction, so a positive gap means
    // ahead for oncoming cars too.
    const float gap = sameDir ? zOf(v) - ownZ : ownZ - zOf(v);
    if (gap > 0 && gap < bestGap) {
      bestGap = gap;
      found = v;
    }
  }
  // The bike counts for cars going its way, and wins if it is nearer than the nearest vehicle
  // found.
  if (carController && sameDir && carController->currentLaneIndex() == lane) {
    const float bz = bikeZ();
    if (bz > ownZ && bz - ownZ < bestGap) {
      positionZ = bz - carController->halfLength();
      speed = carController->currentSpeed();
      isPolice = false;
      return true;
    }
  }
  if (found) {
    // The end that faces this car: the back of a vehicle ahead, the front of
    // one below it for a car that comes the other way.
    positionZ = sameDir ? zOf(found) - found->halfLength : zOf(found) + found->halfLength;
    speed = found->speed;
    isPolice = found->isPolice();
    return true;
  }
  // With a clear lane the outputs are set to 0, so callers must go by the return value and not
  // read 0 as a position.
  positionZ = 0;
  speed = 0;
  isPolice = false;
  return false;
}

// True means the lane is free beside the car. The distance then holds the z of the nearest back
// end ahead, not a gap, and both outputs are the largest float when nothing is ahead.
bool TrafficManager::getAICarInArea(int laneIndex, const AiVehicleController* aiCar, float& speed,
                                    float& distance) const {
  const float p = zOf(aiCar);
  const float h = aiCar->halfLength;
  float nearestBack = std::numeric_limits<float>::max();
  float nearestSpeed = std::numeric_limits<float>::max();
  auto consider = [&](float z, float hb, float bodySpeed) {
    // The blocked zone grows with the speed difference. For a car at z 100 with half length 2 and
    // speed 100, a body at 120 is checked from 77 to 103 and one at 80 from 97 to 123, so fast
    // ones behind and slow ones ahead block sooner.
    const float c1 = clamp(bodySpeed - aiCar->speed, 0.0f, 200.0f);
    const float c2 = clamp(aiCar->speed - bodySpeed, 0.0f, 200.0f);
    const float start = p - h - 1 - c1;
    const float end = p + h + 1 + c2;
    if (z + hb >= start && z - hb <= end) return true;
    if (z - hb > p + h && z - hb < nearestBack) {
      nearestBack = z - hb;
      nearestSpeed = bodySpeed;
    }
    return false;
  };
  bool blocked = false;
  for (const AiVehicleController* v : activeAI) {
    if (v == aiCar || v->currentLaneIndex != laneIndex) continue;
    if (consider(zOf(v), v->halfLength, v->speed)) { blocked = true; break; }
  }
  // Police ignore the bike here, so it does not keep them out of its lane.
  if (!blocked && carController && carController->currentLaneIndex() == laneIndex && !aiCar->isPolice())
    blocked = consider(bikeZ(), carController->halfLength(), carController->currentSpeed());
  if (blocked) {
    speed = distance = 0;
    return false;
  }
  speed = nearestSpeed;
  distance = nearestBack;
  return true;
}

int TrafficManager::findBestLaneForSpeed(const AiVehicleController* car) {
  // The table is a member reused as scratch space, so each call has to clear the figures of the
  // last one.
  for (auto& lane : nextCarDistance) lane.Reset();
  const float carZ = zOf(car);
  const float carBack = carZ - car->halfLength;
  const float carFront = carZ + car->halfLength;
  auto keep = [&](int lane, float z, float hb) {
    // Vehicles wholly behind the car do not count; one that overlaps it does. Per lane the one
    // with the lowest front end is kept.
    if (lane < 0 || lane >= laneCount || z + hb <= carBack) return;
    if (z + hb < nextCarDistance[lane].frontPosZ) {
      nextCarDistance[lane].frontPosZ = z + hb;
      nextCarDistance[lane].backPosZ = z - hb;
    }
  };
  for (const AiVehicleController* v : activeAI)
    if (v != car) keep(v->currentLaneIndex, zOf(v), v->halfLength);
  if (carController) keep(carController->currentLaneIndex(), bikeZ(), carController->halfLength());

  const int own = clamp(car->currentLaneIndex, 0, laneCount - 1);
  // More than 100 units clear ahead is reason enough to stay.
  if (nextCarDistance[own].backPosZ - carFront > 100) return own;

  // On a two-way road the lanes of the other direction are no place to overtake.
  const bool twoWay = TrafficRaceLinks::current().currentLaneType() == LaneType::Twoway;
  auto usable = [&](int lane) { return !twoWay || isOncomingLane(lane) == !car->isSameDirection; };
  int best = own;
  float bestBack = 0;
  for (int i = 0; i < laneCount; ++i)
    if (usable(i) && nextCarDistance[i].backPosZ > bestBack) {
      best = i;
      bestBack = nextCarDistance[i].backPosZ;
    }
  const int apart = std::abs(best - own);
  if (apart <= 1) return best;
  const int step = best > own ? 1 : -1;
  // Room needed grows with speed and with the lanes to cross: speed 60 gives 12 per lane, so 24
  // for two lanes.
  const float need = clamp(car->speed / 5, 1.0f, 20.0f) * static_cast<float>(apart);
  const float reach = carFront + need;
  const int adjacent = own + step;
  const int after = adjacent + step;
  // A wide move starts through the neighbouring lane, so a vehicle too close there cancels it.
  if (nextCarDistance[adjacent].backPosZ < reach) return own;
  if (nextCarDistance[after].backPosZ >= reach) return best;
  // The lane after is blocked, so the car moves over by one if that gives a longer view than its
  // own lane.
  return nextCarDistance[adjacent].backPosZ > nextCarDistance[own].backPosZ ? adjacent : own;
}

// A plain overlap test with 1 unit of margin at each end. Unlike getAICarInArea() it ignores
// speeds, and the bike blocks police as well.
bool TrafficManager::checkLaneAvailable(int laneIndex, const AiVehicleController* aiCar) const {
  const float p = zOf(aiCar);
  const float lo = p - aiCar->halfLength - 1;
  const float hi = p + aiCar->halfLength + 1;
  for (const AiVehicleController* v : activeAI) {
    if (v == aiCar || v->currentLaneIndex != laneIndex) continue;
    const float z = zOf(v);
    if (z + v->halfLength >= lo && z - v->halfLength <= hi) return false;
  }
  if (carController && carController->currentLaneIndex() == laneIndex) {
    const float z = bikeZ();
    const float hb = carController->halfLength();
    if (z + hb >= lo && z - hb <= hi) return false;
  }
  return true;
}

float TrafficManager::getPoliceDistance(int& level1Count, int& level2Count, int& level3Count) const {
  level1Count = level2Count = level3Count = 0;
  // 100 is also the answer when no police car is within that distance behind. Cars ahead count by
  // level but not for the distance: with the bike at 500 and police at 460 and 520, the result is
  // 40.
  float nearest = 100;
  const float bz = bikeZ();
  for (const AiVehicleController* v : activeAI) {
    if (!v->isPolice()) continue;
    if (v->level == 1) ++level1Count;
    else if (v->level == 2) ++level2Count;
    else if (v->level == 3) ++level3Count;
    const float d = bz - zOf(v);
    if (d >= 0 && d < nearest) nearest = d;
  }
  return nearest;
}

void TrafficManager::sfxVolumeChanged(float volume) {
  // Brings existing vehicles to the rule setTraffics() applies when it creates them: sirens sound
  // while the volume is above 0.
  for (AiVehicleController* ai : gameObject()->getComponentsInChildren<AiVehicleController>(true))
    if (ai->sirenLights) ai->sirenSoundEnabled = volume > 0;
}

}  // namespace game
