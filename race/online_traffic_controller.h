// The traffic of an online race: a fixed set of vehicles built from the match's
// seed, each swinging inside its own stretch of a lane pattern that repeats
// every totalLength metres and moves with the race clock alone. Both runs of a
// match meet the same pattern, so a recorded crash names its vehicle by index.
// The player's position only picks which repetition (cycle) of the pattern a
// vehicle stands in: each cycle further on it stands one lane over.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "race/traffic_manager.h"

namespace game {

class OnlineTrafficController : public TrafficManager {
 public:
  static constexpr std::array<float, 4> laneCenters{-4.5f, -1.45f, 1.45f, 4.5f};
  // A vehicle stands no more than this far behind the bike.
  static constexpr float behindBike = 120;

  // Match values; start() takes them from OpponentFinder::GameData (seed 0,
  // speed 1 without a match), tests may set them before the first frame.
  int seed = 0;
  float matchSpeed = 1;
  bool matchValuesGiven = false;

  std::vector<AiVehicleController*> aiControllers;  // index = multiplayerIndex
  // Each vehicle's lane in cycle 0, by index. The vehicle's own currentLaneIndex
  // is not it: the vehicle rewrites that every frame to the lane it stands in,
  // which would turn the pattern a lane further on every frame.
  std::vector<int> patternLanes;
  std::array<float, 4> laneLengths{};
  float totalLength = 0;
  float globalSpeed = 0;
  float levelOffset = 0;

  void start() override;
  void update() override;
  void moveToStart() override;
  void makeReusable(AiVehicleController* ai) override;

  void loadAICars(engine::SeededRandom& random);
  void positionAICar(AiVehicleController* ai, int index, engine::SeededRandom& random);
  int shortestLengthLane() const;
  int longestLengthLane() const;
  float sinPosition(const AiVehicleController* ai, float raceTime) const;
  // Places every vehicle for the race clock t (the per-frame step).
  void placeAll(float raceTime, float dt);
  // The cycle of a pattern position d: the smallest g with d + g x totalLength
  // at or beyond the window start.
  int cycleOf(float d, float windowStart) const;

 private:
  bool placed_ = false;
};

}  // namespace game
