/*
 * Rides one recipe through a race with no opponent and saves the result. The recipe is read from
 * JSON and checked, prepare() writes it into the global race setup and installs a sink for the
 * finished run, and a component that survives the scene load then steers. Each frame that
 * component measures the free road per lane, picks a lane and turns the choice into tilt and key
 * input, so the bike is driven only through the input layer. When the run reaches the sink, it is
 * completed with the recipe's rider and bike, written, and the app is asked to quit.
 */
#include "race/opponent_run_recorder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/game_root.h"
#include "core/json_reader.h"
#include "core/player_profile.h"
#include "core/synced_settings.h"
#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/store/key_value_store.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/online_traffic_controller.h"
#include "race/opponent_finder.h"
#include "race/opponent_pool.h"
#include "race/race_session.h"
#include "race/race_input.h"

namespace game {

using engine::Input;
using engine::Key;

namespace {

bool readRecipe(const Json& j, OpponentRunRecipe& r, std::string& error) {
  // Returns a pointer into the parsed document, valid as long as that document lives, or null with
  // the key named in error.
  auto need = [&](const Json& o, const char* key) -> const Json* {
    auto it = o.find(key);
    if (it == o.end()) {
      error = std::string("no \"") + key + "\"";
      return nullptr;
    }
    return &*it;
  };
  try {
    // All five keys are looked up before the check, so with several missing the error names the
    // last one: without "room" and "bike" it reads no "bike".
    const Json *room = need(j, "room"), *seed = need(j, "seed"), *speed = need(j, "speed"), *rider = need(j, "rider"),
               *bike = need(j, "bike");
    if (!room || !seed || !speed || !rider || !bike) return false;
    r.roomId = room->get<int>();
    r.seed = seed->get<int>();
    r.speed = speed->get<float>();
    // Only the exact text "left" moves the rider; a missing side or another word means right.
    r.startsRight = j.value("side", std::string("right")) != "left";
    r.rider.Name = rider->at("Name").get<std::string>();
    r.rider.Country = rider->value("Country", std::string());
    r.rider.Level = rider->value("Level", 1);
    r.rider.Wins = rider->value("Wins", 0);
    r.rider.CarData.CarModel = bike->at("model").get<std::string>();
    r.rider.CarData.ColorID = bike->value("color", 0);
    r.rider.CarData.DecalID = bike->value("decal", 0);
    r.rider.CarData.TireID = bike->value("tire", 0);
    if (auto it = j.find("style"); it != j.end()) {
      r.lookAheadSeconds = it->value("lookAhead", r.lookAheadSeconds);
      r.nitro = it->value("nitro", r.nitro);
      r.wheelies = it->value("wheelies", r.wheelies);
      // The lane indexes arrays of four, so it is held to 0 to 3; a recipe asking for lane 7 rides
      // in 3.
      r.preferredLane = std::clamp(it->value("lane", r.preferredLane), 0, 3);
      r.edge = std::clamp(it->value("edge", r.edge), 0.0f, 1.0f);
    }
  } catch (const Json::exception& e) {
    // A missing name or model, or a value of the wrong type, lands here, and the recipe is refused
    // with the parser's own text.
    error = e.what();
    return false;
  }
  if (!std::isfinite(r.speed) || r.speed < 0) {
    error = "speed must be a number from 0";
    return false;
  }
  return true;
}

}  // namespace

std::optional<OpponentRunRecipe> OpponentRunRecipe::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // An empty file passes this test, because the failed copy marks the text stream and not the
  // file; the parse below refuses it.
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  Json j = Json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  OpponentRunRecipe r;
  if (!readRecipe(j, r, error)) return std::nullopt;
  // Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  // "runs/a.json" becomes "a".
  r.name = path.substr(path.find_last_of('/') + 1);
  if (auto dot = r.name.rfind(".json"); dot != std::string::npos) r.name.resize(dot);
  return r;
}

// Only the room is checked here; the bike model is looked up in update(), which ends the tool if
// the catalogue lacks it.
bool OpponentRunRecorder::prepare(const OpponentRunRecipe& recipe, const std::string& outPath, std::string& error) {
  // The shipped rooms, not a server's: the run must fit the game as it ships.
  const auto rooms = SyncedSettings::sceneDefaults().gameTypes;
  const OnlineRoomType* room = findRoom(rooms, recipe.roomId);
  if (!room) {
    error = "room " + std::to_string(recipe.roomId) + " is not one of the game's rooms";
    return false;
  }
  // Ridden to the map's longest target, so that the run serves every room of its map.
  const OnlineRoomType* longest = room;
  // With targets of 2000, 5000 and 3000 on one level, 5000 is ridden whichever of the three the
  // recipe names. The run still carries the recipe's room id.
  for (const auto& other : rooms)
    if (other.Level == room->Level && other.TargetDistance > longest->TargetDistance) longest = &other;
  GameRoot::currentGameType = GameMode::Multiplayer;
  GameRoot::currentLevelType = room->Level;
  GameRoot::currentWeatherType = WeatherType::Day;
  GameRoot::currentLaneType = LaneType::Oneway;
  // A player who knows the controls, on the recipe's bike, steering by tilt.
  engine::Prefs::setString("lastSelectedCarModel", recipe.rider.CarData.CarModel);
  engine::Prefs::setInt("tutorialControls", 0);
  engine::Prefs::setInt("controlMode", static_cast<int>(ControlMode::GYRO));
  engine::Prefs::setInt("accelerationMode", static_cast<int>(AccelerationMode::MANUEL));

  OpponentFinder::SelectedRoomType = *longest;
  OnlineMatch match;
  match.RoomID = room->RoomID;
  match.IsPlayer1 = recipe.startsRight;
  match.Seed = recipe.seed;
  match.Speed = recipe.speed;
  OpponentFinder::GameData = match;  // no opponent: the rider rides alone
  OpponentFinder::isConnected = true;
  OpponentFinder::CarData = recipe.rider.CarData;
  written = false;
  // The sink is called long after this function has returned, so it holds its own copies of the
  // recipe and the path.
  OpponentFinder::runSink = [recipe, outPath](OpponentRun run) {
    const BikeSnapshot chosen = recipe.rider.CarData;
    run.RoomID = recipe.roomId;
    run.rider = recipe.rider;
    // The catalogue entry replaces the whole snapshot, which is why the recipe's three paint ids
    // are put back after it.
    if (const BikeModel* bike = GameRoot::getCarWithModel(chosen.CarModel)) run.rider.CarData = BikeSnapshot::of(*bike);
    run.rider.CarData.ColorID = chosen.ColorID;
    run.rider.CarData.DecalID = chosen.DecalID;
    run.rider.CarData.TireID = chosen.TireID;
    written = OpponentPool::writeRun(run, outPath);
    if (written)
      engine::log::info("opponent run {} recorded: {:.0f} m, {} path bytes, {} event bytes", recipe.name,
                        run.reachMetres(), run.positions.size(), run.events.size());
    // Quits after a failed write too; written then stays false, which is how the caller tells the
    // two apart.
    if (auto* app = engine::App::current()) app->requestQuit();
  };

  auto* go = engine::GameObject::create("OpponentRunRecorder");
  engine::GameObject::dontDestroyOnLoad(go);
  auto* recorder = go->addComponent<OpponentRunRecorder>();
  recorder->recipe_ = recipe;
  recorder->targetLane_ = recipe.preferredLane;
  return true;
}

// How much free road lies ahead along each lane's riding line (its centre, or
// off it by the style's edge), from the bike's front; a vehicle beside the bike
// leaves none. Crashed vehicles are ridden through at speed.
struct OpponentRunRecorder::Lanes {
  std::array<float, 4> clear{};
  Lanes(const OnlineTrafficController& traffic, const BikeController& bike, float horizon, float edge) {
    // A lane with nothing in it reads as the full horizon, so clear values run from 0 to horizon.
    clear.fill(horizon);
    const engine::Vector3 b = bike.getPosition();
    for (const AiVehicleController* ai : traffic.aiControllers) {
      if (ai->isCrashed()) continue;
      const engine::Vector3 p = ai->gameObject()->transform().position();
      const float rear = p.z - ai->halfLength, front = p.z + ai->halfLength;
      if (front < b.z - bike.halfLength - 1) continue;  // behind
      // Bike at z 100 with half length 1, vehicle at 120 with half length 2: the gap is 118 - 101
      // = 17. An overlap would be negative and becomes 0.
      const float gap = std::max(rear - (b.z + bike.halfLength), 0.0f);
      // Every lane is tested, since a vehicle between two lanes narrows both.
      for (int lane = 0; lane < 4; ++lane)
        if (std::fabs(p.x - ridingLine(lane, edge)) < ai->halfWidth + bike.halfWidth + 0.35f)
          clear[size_t(lane)] = std::min(clear[size_t(lane)], gap);
    }
  }
  static float ridingLine(int lane, float edge) {
    return OnlineTrafficController::laneCenters[size_t(lane)] + (lane <= 1 ? edge : -edge);
  }
};

float OpponentRunRecorder::steerToward(float targetX) const {
  const auto* bike = RaceSession::carController;
  // Proportional steering: half a metre off gives 0.35, and from about 1.4 m the value is full
  // lock.
  return std::clamp((targetX - bike->getPosition().x) * 0.7f, -1.0f, 1.0f);
}

// Keeps a change already under way, else stays if the lane is clear, else scores the other lanes.
int OpponentRunRecorder::chooseLane(float lookAhead, float closing) {
  const auto* traffic = dynamic_cast<OnlineTrafficController*>(TrafficManager::instance());
  const auto* bike = RaceSession::carController;
  if (!traffic || !bike) return targetLane_;
  const Lanes lanes(*traffic, *bike, lookAhead * 3, recipe_.edge);
  const float x = bike->getPosition().x;
  const int here = TrafficManager::nearestLane(x);
  // A lane change once begun is ridden through while the lane stays open.
  const bool changing = std::fabs(x - Lanes::ridingLine(targetLane_, recipe_.edge)) > 0.3f;
  if (changing && lanes.clear[size_t(targetLane_)] >= 8) return targetLane_;
  if (lanes.clear[size_t(here)] >= lookAhead) return here;
  // Toward the freest lane next to the bike (or further when the way there is open).
  int best = here;
  float bestScore = lanes.clear[size_t(here)] + (here == recipe_.preferredLane ? 3.0f : 0.0f);
  for (int lane = 0; lane < 4; ++lane) {
    if (lane == here) continue;
    // Room to settle in before closing on what is ahead there, and in every lane crossed.
    const float room = closing * 0.8f + 8;
    // Closing at 20, the lane needs 20 * 0.8 + 8 = 24 m free. The loop below asks the same of the
    // lanes strictly between, 1 and 2 when going from 0 to 3.
    bool open = lanes.clear[size_t(lane)] >= room;
    for (int step = std::min(here, lane) + 1; step < std::max(here, lane); ++step)
      if (lanes.clear[size_t(step)] < room) open = false;
    if (!open) continue;
    const float score = lanes.clear[size_t(lane)] - 4.0f * float(std::abs(lane - here)) +
                        (lane == recipe_.preferredLane ? 3.0f : 0.0f);
    // The margin of 5 stops the rider swapping between near equals. With 30 m here and no
    // preferred lane involved, a neighbour with 38 m scores 34 and is passed over; one with 40 m
    // scores 36 and wins.
    if (score > bestScore + 5) {
      best = lane;
      bestScore = score;
    }
  }
  return best;
}

void OpponentRunRecorder::update() {
  auto* bike = RaceSession::carController;
  if (!bike) return;
  if (!GameRoot::getCarWithModel(recipe_.rider.CarData.CarModel)) {
    engine::log::error("opponent run {}: no bike {} in the catalogue", recipe_.name, recipe_.rider.CarData.CarModel);
    if (auto* app = engine::App::current()) app->requestQuit();
    return;
  }
  if (RaceSession::gameStatus() != GameStatus::INGAME) {
    Input::setAcceleration({0, 0, -1});
    return;
  }
  const float t = RaceSession::gameTime();
  const auto* traffic = dynamic_cast<OnlineTrafficController*>(TrafficManager::instance());
  // The floor of 10 keeps the distances derived from this useful when the bike is no faster than
  // the traffic.
  const float closing = std::max(bike->currentSpeed * BikeController::speedFactor -
                                     (traffic ? traffic->globalSpeed : 0.0f), 10.0f);
  const float lookAhead = std::max(30.0f, recipe_.lookAheadSeconds * closing);
  targetLane_ = chooseLane(lookAhead, closing);

  // Without online traffic both stay at the horizon, so the road counts as open.
  float clearHere = lookAhead * 3, clearTarget = clearHere;
  if (traffic) {
    const Lanes lanes(*traffic, *bike, lookAhead * 3, recipe_.edge);
    clearHere = lanes.clear[size_t(TrafficManager::nearestLane(bike->getPosition().x))];
    clearTarget = lanes.clear[size_t(targetLane_)];
  }
  // Riding near the lane's edge brings near passes with the next lane's traffic.
  const float steer = steerToward(Lanes::ridingLine(targetLane_, recipe_.edge));
  auto* profile = PlayerProfile::instance();
  // The tilt is divided by the sensitivity, so the floor of 0.1 bounds it. At 6, full steer is a
  // tilt of 1 / 3.6, about 0.28.
  const float sensitivity = profile ? std::max(profile->sensitivity(), 0.1f) : 6.0f;
  Input::setAcceleration({steer / (sensitivity * 0.6f), 0, -1});

  // Too close behind a vehicle with nowhere to go: brake down to its speed.
  const int here = TrafficManager::nearestLane(bike->getPosition().x);
  // Closing at 20, this starts under 19 m. A change to a lane with at least 10 m free is ridden
  // with the gas on instead.
  const bool blocked = clearHere < closing * 0.7f + 5 && (targetLane_ == here || clearTarget < 10);
  Input::setKey(Key::DownArrow, blocked);
  Input::setKey(Key::UpArrow, !blocked);

  // Steer under 0.2 means less than about 0.29 m from the riding line, so nitro and wheelies wait
  // until a lane change has settled.
  const bool open = clearHere >= lookAhead * 2 && std::fabs(steer) < 0.2f;
  const bool nitro = recipe_.nitro && open && RaceSession::nitroTimeLeft > 0.3f;
  if (nitro != nitroHeld_) Input::setKey(Key::LeftShift, nitro);
  nitroHeld_ = nitro;

  // A wheelie lasts at most 1.5 s and is dropped early once the road ahead is no longer open. The
  // next may begin 9 s after this one began.
  bool lift = liftHeld_ && t < wheelieUntil_ && open;
  if (!liftHeld_ && recipe_.wheelies && open && t >= nextWheelie_ && bike->currentSpeed > 120) {
    lift = true;
    wheelieUntil_ = t + 1.5f;
    nextWheelie_ = t + 9;
  }
  if (lift != liftHeld_) Input::setKey(Key::Space, lift);
  liftHeld_ = lift;
}

}  // namespace game
