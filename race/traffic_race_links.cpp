/*
 * Answers the traffic's questions by reading the race session, root, profile, catalogues, level
 * and sound manager at the moment of each call, so no answer is cached here. Where the code checks
 * for a missing object, it falls back to a fixed value, null or no action. The only state kept is
 * the one links object behind current(), which holds nothing but the bike override. Bike calls
 * without an override go through a stateless wrapper, so a pointer to it stays usable while the
 * session's bike comes and goes.
 */
#include "race/traffic_race_links.h"

#include "core/game_root.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "race/bike_controller.h"
#include "race/level_environment.h"
#include "race/race_profile_reads.h"
#include "race/race_session.h"
#include "race/race_sound_manager.h"

namespace game {

namespace {
// The race's bike seen through the traffic's interface.
class SessionBike final : public TrafficBike {
 public:
  // Unlike the value getters below, this one passes the absence of a bike on as null, so callers
  // must check it.
  engine::Transform* bikeTransform() override { return b() ? &b()->transform() : nullptr; }
  engine::Vector3 position() const override { return b() ? b()->transform().position() : engine::Vector3{}; }
  float currentSpeed() const override { return b() ? b()->currentSpeed : 0.0f; }
  BikeStatus carStatus() const override { return b() ? b()->carStatus : BikeStatus::NORMAL; }
  // The fallback half sizes are not zero: without a bike they describe a body 0.8 wide and 2 long,
  // whereas rect() then gives an empty rectangle at the origin.
  float halfWidth() const override { return b() ? b()->halfWidth : 0.4f; }
  float halfLength() const override { return b() ? b()->halfLength : 1.0f; }
  // Index 2 is a valid lane even without a bike; in the traffic manager's lane table it is the one
  // centred at x = 1.45.
  int currentLaneIndex() const override { return b() ? b()->currentLaneIndex : 2; }
  float upgradedMaxSpeed() const override { return b() ? b()->cachedCarData().upgradedMaxSpeed : 0.0f; }
  RoadRect rect() const override { return b() ? b()->rect() : RoadRect{}; }
  // Contacts that arrive while there is no bike are dropped, not kept for a later one.
  void AIColliderEnter(CollisionSide side, AiVehicleController* ai) override {
    if (b()) b()->AIColliderEnter(side, ai);
  }
  void AIColliderStay(CollisionSide side, AiVehicleController* ai) override {
    if (b()) b()->AIColliderStay(side, ai);
  }
  void AIColliderExit() override {
    if (b()) b()->AIColliderExit();
  }

 private:
  // Must stay a fresh read of the session's static pointer; storing it would leave the wrapper
  // with a stale bike.
  static BikeController* b() { return RaceSession::carController; }
};

// A single function-local instance gives every caller the same address for the life of the
// process.
SessionBike& sessionBike() {
  static SessionBike bike;
  return bike;
}

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
TrafficRaceLinks& storage() {
  static TrafficRaceLinks links;
  return links;
}
// The variable exists for its initialiser, which registers the reset handler during static
// initialisation.
const bool registered = engine::ProcessState::add("TrafficRaceLinks", [] { TrafficRaceLinks::reset(); });

PlayerProfile* profile() { return PlayerProfile::instance(); }
}  // namespace

TrafficRaceLinks& TrafficRaceLinks::current() {
  (void)registered;
  return storage();
}

// Assigns defaults over the existing object instead of replacing it, so references obtained from
// current() stay valid; the override becomes null and bike() returns the wrapper again.
void TrafficRaceLinks::reset() { storage() = TrafficRaceLinks{}; }

// The wrapper finds the session's bike on every call: the traffic manager and its
// vehicles start before the session builds the bike, and keep what they got.
TrafficBike* TrafficRaceLinks::bike() const { return bikeOverride ? bikeOverride : &sessionBike(); }

GameStatus TrafficRaceLinks::gameStatus() const { return RaceSession::gameStatus(); }
GameMode TrafficRaceLinks::gameMode() const { return RaceSession::gameMode; }
bool TrafficRaceLinks::customizedGame() const { return RaceSession::customizedGame; }
// Const covers only the links object; this still changes the session's shared counter.
void TrafficRaceLinks::addEliminatedPolice() const { ++RaceSession::eliminatedPolice; }
void TrafficRaceLinks::nearPass(float direction, const std::string& carName) const {
  RaceSession::playerMadeNearPass(direction, carName);
}

MapType TrafficRaceLinks::currentLevelType() const { return GameRoot::currentLevelType; }
LaneType TrafficRaceLinks::currentLaneType() const { return GameRoot::currentLaneType; }
WeatherType TrafficRaceLinks::currentWeatherType() const { return GameRoot::currentWeatherType; }

bool TrafficRaceLinks::trafficDirRight() const { return raceTrafficDirRight(); }
float TrafficRaceLinks::sfxVolume() const { return raceSfxVolume(); }
// The event is static, so it can be subscribed to before a profile exists.
engine::Event<float>& TrafficRaceLinks::sfxVolumeChanged() const { return PlayerProfile::sfxVolumeChanged; }
int TrafficRaceLinks::qualityLevel() const { return raceQualityLevel(); }

// The defaults are the profile's own defaults for these keys.
float TrafficRaceLinks::customizableModeTrafficRate() const {
  return profile() ? profile()->customizableModeTrafficRate() : 0.5f;
}
float TrafficRaceLinks::customizableModeTrafficSpeed() const {
  return profile() ? profile()->customizableModeTrafficSpeed() : 0.5f;
}
float TrafficRaceLinks::customizableModeTrafficMobility() const {
  return profile() ? profile()->customizableModeTrafficMobility() : 0.5f;
}
float TrafficRaceLinks::customizableModePoliceRate() const {
  // Police default to 0, unlike the 0.5 of the other three rates.
  return profile() ? profile()->customizableModePoliceRate() : 0.0f;
}

int TrafficRaceLinks::loseRaceCount() const {
  RaceCatalog* catalog = RaceCatalog::instance();
  const RaceDefinition* race = currentRace();
  const MapRaceList* map = catalog ? catalog->currentMap() : nullptr;
  // The count is stored per map type and race id, so profile, race and map are all needed; if one
  // is missing, the result reads as no lost attempts.
  if (!profile() || !race || !map) return 0;
  return profile()->getLoseRaceCountForRace(map->levelType, race->id);
}

const RaceDefinition* TrafficRaceLinks::currentRace() const {
  RaceCatalog* catalog = RaceCatalog::instance();
  return catalog ? catalog->currentRace() : nullptr;
}

const RacerProfile* TrafficRaceLinks::racerDataFromName(RacerLabel label) const {
  const RaceCatalog* catalog = RaceCatalog::instance();
  return catalog ? catalog->getRacerDataFromName(label) : nullptr;
}

bool TrafficRaceLinks::hasCurrentMission() const {
  MissionCatalog* catalog = MissionCatalog::instance();
  return catalog && catalog->GetCurrentMission();
}

bool TrafficRaceLinks::currentMissionIsMission17() const {
  MissionCatalog* catalog = MissionCatalog::instance();
  const Mission* mission = catalog ? catalog->GetCurrentMission() : nullptr;
  return mission && mission->type == MissionType::Mission17;
}

float TrafficRaceLinks::levelLength() const {
  const RaceSession* session = RaceSession::instance();
  // The fallback keeps the length positive when there is no session.
  return session ? session->levelLength : 1000.0f;
}

float TrafficRaceLinks::roadHeight(float t) const {
  const RaceSession* session = RaceSession::instance();
  const LevelEnvironment* level = session ? session->levelController : nullptr;
  // Without a session or level the road counts as flat at height 0; t goes to the curve as given,
  // with no clamping here.
  return level ? level->roadCurve.evaluate(t) : 0.0f;
}

void TrafficRaceLinks::playSound(SoundEffectId id) const {
  // A sound requested before the sound manager has finished its first start is skipped, not
  // queued.
  if (auto* sound = RaceSoundManager::instance(); sound && sound->firstStartDone()) sound->playFromPool(id);
}

}  // namespace game
