// The game's own recorder of opponent runs: rides one recipe (room, traffic
// seed and speed, side, rider, bike and a riding style) alone over its seeded
// traffic, steering, braking and using nitro and wheelies as a player would
// through the game's input, and writes the finished run as a pool file. The
// tool mode --record-opponents runs it once per recipe of tools/opponent_runs/;
// one recipe always gives the same file.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "race/opponent_profile.h"

namespace game {

struct OpponentRunRecipe {
  std::string name;  // the file's stem: the run's name
  int roomId = 0;  // the room the run is kept for; it is ridden to its map's longest target
  int seed = 0;
  float speed = 1;
  bool startsRight = true;  // at x 1.75 (the match's IsPlayer1)
  OpponentProfile rider;    // identity; the bike is CarData's model and paint ids
  // Style: how far ahead the rider looks (seconds of closing speed), whether it
  // burns nitro on a clear road, lifts the front now and then, the lane it
  // keeps to and how near the next lane it rides.
  float lookAheadSeconds = 1.4f;
  bool nitro = true;
  bool wheelies = false;
  int preferredLane = 2;
  float edge = 0;  // metres off the lane's centre toward the road's middle

  static std::optional<OpponentRunRecipe> load(const std::string& path, std::string& error);
};

class OpponentRunRecorder : public engine::Component {
 public:
  // Sets the race up for the recipe (selection, profile, match without an
  // opponent, where the run goes) and leaves a recorder on an object that
  // outlives the scene load; the caller then loads "game". False, with the
  // reason, when the recipe's room or bike is not the game's.
  static bool prepare(const OpponentRunRecipe& recipe, const std::string& outPath, std::string& error);
  // The run was written: the tool's exit code is 0.
  static inline bool written = false;

  void update() override;

 private:
  struct Lanes;
  float steerToward(float targetX) const;
  int chooseLane(float lookAhead, float closing);

  OpponentRunRecipe recipe_;
  int targetLane_ = 2;
  float wheelieUntil_ = 0, nextWheelie_ = 8;
  bool nitroHeld_ = false, liftHeld_ = false;
};

}  // namespace game
