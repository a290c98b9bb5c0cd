// One recorded online run as a file: the match it was ridden in (room, traffic
// seed and speed, side of the road, outcome), the rider with their bike, and
// both streams in base64. The shipped pool and the player's own runs share it.
// Reading refuses what a race could not replay: such a run is left out of the
// pool with a log line, never raced.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json_reader.h"
#include "core/online_room_type.h"
#include "race/online_match.h"

namespace game {

struct OpponentRun {
  static constexpr int kFormat = 1;

  std::string name;  // the file's stem, for the log
  int RoomID = 0;
  int Seed = 0;
  float Speed = 1;
  bool IsPlayer1 = true;  // the rider started at x 1.75
  bool Won = false, Finished = true;
  OpponentProfile rider;
  std::vector<uint8_t> positions, events;

  // How far the run got: metres along the road and the score at its last sample.
  float reachMetres() const;
  float finalScore() const;
  // The run reaches the room's target: its distance, or in a score room (no
  // distance) its points. A room with neither target is reached by none.
  bool reaches(const OnlineRoomType& room) const;

  Json toJson() const;
  // Every value a race reads, checked: the streams decode and hold a whole
  // sample, every number is finite, every record's type is 1 to 5 and a crash's
  // side at most 4, the room is one of `rooms`, the speed is not negative.
  static std::optional<OpponentRun> fromJson(const Json& data, const std::vector<OnlineRoomType>& rooms,
                                             std::string& error);
  static std::optional<OpponentRun> fromText(const std::string& text, const std::vector<OnlineRoomType>& rooms,
                                             std::string& error);

  // The match of a race against this run in `room`: its streams, seed and
  // speed; the player on the side the rider did not start on.
  OnlineMatch toMatch(const OnlineRoomType& room, int gameId) const;
};

const OnlineRoomType* findRoom(const std::vector<OnlineRoomType>& rooms, int roomId);

}  // namespace game
