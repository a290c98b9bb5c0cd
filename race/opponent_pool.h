// The runs an online race can be ridden against: the ones the game ships
// (assets/opponent_runs/, made by its own recorder) and the player's own
// finished runs (the data folder's recordings/, the newest few of each room).
// No network: a match is a run of the pool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/online_room_type.h"
#include "race/online_match.h"
#include "race/opponent_run.h"

namespace game {

class OpponentPool {
 public:
  static constexpr int kKeptPerRoom = 5;

  static std::string shippedFolder();
  static std::string recordingsFolder();

  // Every run of both folders that reads whole; a run that does not is left
  // out with a warning naming the file and what is wrong. Shipped runs first,
  // each folder in file-name order.
  static std::vector<OpponentRun> load(const std::vector<OnlineRoomType>& rooms);
  static std::vector<OpponentRun> loadFolder(const std::string& folder, const std::vector<OnlineRoomType>& rooms);

  // The runs a race in `room` may be ridden against: the room's own, else those
  // of its map that reach the room's target. None for a room with neither a
  // distance nor a score target.
  static std::vector<const OpponentRun*> candidates(const std::vector<OpponentRun>& runs, const OnlineRoomType& room,
                                                    const std::vector<OnlineRoomType>& rooms);
  // A match against one of the candidates (drawn at random), logged with the
  // run's name; none when there is no candidate.
  static std::optional<OnlineMatch> matchFor(const OnlineRoomType& room, const std::vector<OnlineRoomType>& rooms);

  // Keeps a finished run of the player in recordings/ for later races, and only
  // the newest kKeptPerRoom of its room. False, with a log line, when it cannot.
  static bool keepPlayerRun(OpponentRun run);
  // Writes the run as its file (the recorder's output, a kept run).
  static bool writeRun(const OpponentRun& run, const std::string& path);
};

}  // namespace game
