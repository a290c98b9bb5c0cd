/*
 * Converts a recorded run to and from its JSON text, and into the match a race is ridden on.
 * Reading goes from fromText() to fromJson(), which collects all members through Reader objects
 * sharing one error string, and only then checks the values against each other and the room list.
 * A run comes back only if that string is still empty at the end. The reach and score helpers
 * judge a run by its last whole sample.
 */
#include "race/opponent_run.h"

#include <cmath>
#include <limits>

#include "core/game_utilities.h"

namespace game {

namespace {

// A run file nests three levels; anything deeper is not one.
constexpr size_t kMaxDepth = 8;

// Strict reads: a missing member or one of the wrong kind fails the run.
struct Reader {
  // Both references are borrowed: the JSON object and the error string must outlive the Reader.
  const Json& object;
  std::string where;
  std::string& error;

  // `kind` is one of Json's own type tests, called on the member found. The first error is kept,
  // so later failures do not hide the cause.
  const Json* member(const char* key, bool (Json::*kind)() const, const char* expected) const {
    auto it = object.find(key);
    if (it == object.end() || !((*it).*kind)()) {
      if (error.empty()) error = where + key + " is missing or not " + expected;
      return nullptr;
    }
    return &*it;
  }
  int getInt(const char* key, int fallback = 0) const {
    const Json* v = member(key, &Json::is_number_integer, "a whole number");
    if (!v) return fallback;
    const auto n = v->get<int64_t>();
    // JSON integers may be wider than int: 3000000000 is above 2147483647 and is refused, not cut
    // down.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
      if (error.empty()) error = where + key + " is out of range";
      return fallback;
    }
    return static_cast<int>(n);
  }
  float getFloat(const char* key) const {
    const Json* v = member(key, &Json::is_number, "a number");
    if (!v) return 0;
    const float f = v->get<float>();
    // A number such as 1e39 is valid JSON but too large for a float, so finiteness is tested after
    // the conversion.
    if (!std::isfinite(f) && error.empty()) error = where + key + " is not a finite number";
    return f;
  }
  bool getBool(const char* key) const {
    const Json* v = member(key, &Json::is_boolean, "true or false");
    return v && v->get<bool>();
  }
  std::string getString(const char* key) const {
    const Json* v = member(key, &Json::is_string, "a text");
    return v ? v->get<std::string>() : std::string();
  }
  std::vector<uint8_t> getBytes(const char* key) const {
    std::vector<uint8_t> out;
    const std::string text = getString(key);
    // Decoding is tried only while there is no error, since a missing member would arrive here as
    // an empty text.
    if (error.empty() && !GameUtilities::base64Decode(text, out) && error.empty())
      error = where + key + " is not base64";
    return out;
  }
};

// The keys must match those snapshotFrom() reads; a key renamed on one side only makes each newly
// written run unreadable.
Json snapshotJson(const BikeSnapshot& s) {
  return Json{{"CarModel", s.CarModel}, {"CarPR", s.CarPR},       {"ColorID", s.ColorID},
              {"DecalID", s.DecalID},   {"TireID", s.TireID},     {"MaxSpeed", s.MaxSpeed},
              {"Braking", s.Braking},   {"Handling", s.Handling}, {"Acceleration", s.Acceleration},
              {"Nitro", s.Nitro}};
}

BikeSnapshot snapshotFrom(const Reader& r) {
  // C++ leaves the order of these arguments' evaluation open, so with several bad members any one
  // of them may be the one reported.
  return BikeSnapshot(r.getString("CarModel"), r.getInt("CarPR"), r.getInt("ColorID"), r.getInt("DecalID"),
                      r.getInt("TireID"), r.getFloat("MaxSpeed"), r.getFloat("Braking"), r.getFloat("Handling"),
                      r.getFloat("Acceleration"), r.getFloat("Nitro"));
}

// The streams as a race would read them: whole pieces only.
std::string checkStreams(const std::vector<uint8_t>& positions, const std::vector<uint8_t>& events) {
  OpponentRecording rec(positions, events);
  // Fewer than 20 bytes make no sample. Rejecting them here means that a loaded run has a last
  // sample to measure.
  if (rec.sampleCount() == 0) return "positions hold no whole sample";
  for (size_t i = 0; i < rec.sampleCount(); ++i)
    if (!rec.sampleAt(i).isFinite()) return "position sample " + std::to_string(i) + " holds a number that is not finite";
  for (size_t i = 0; i < rec.recordCount(); ++i) {
    // Byte 0 is the type and bytes 1 to 4 the time; byte 9 is the collision side, checked for
    // crashes alone.
    const uint8_t* b = events.data() + i * RaceEventMessage::LENGTH;
    const std::string which = "event record " + std::to_string(i);
    if (b[0] < RaceEventMessage::CRASH || b[0] > RaceEventMessage::LIFT)
      return which + " has type " + std::to_string(b[0]) + ", not 1 to 5";
    if (!std::isfinite(le::readFloat(b + 1))) return which + " has a time that is not finite";
    if (b[0] == RaceEventMessage::CRASH && b[9] > uint8_t(CollisionSide::NONE))
      return which + " has collision side " + std::to_string(b[9]) + ", not 0 to 4";
  }
  // An empty text means both streams passed.
  return {};
}

}  // namespace

// The pointer leads into `rooms` and is valid only as long as that vector is unchanged.
const OnlineRoomType* findRoom(const std::vector<OnlineRoomType>& rooms, int roomId) {
  for (const auto& room : rooms)
    if (room.RoomID == roomId) return &room;
  return nullptr;
}

float OpponentRun::reachMetres() const {
  OpponentRecording rec(positions, {});
  // Where the run ended, not the farthest point it touched.
  return rec.sampleCount() ? rec.sampleAt(rec.sampleCount() - 1).PosZ : 0.0f;
}

float OpponentRun::finalScore() const {
  OpponentRecording rec(positions, {});
  return rec.sampleCount() ? rec.sampleAt(rec.sampleCount() - 1).Score : 0.0f;
}

bool OpponentRun::reaches(const OnlineRoomType& room) const {
  // The target is in kilometres and the path in metres: a target of 3 needs 3000, so a run ending
  // at 2990 falls short. When a room has both targets, the distance alone decides.
  if (room.TargetDistance > 0) return reachMetres() >= float(room.TargetDistance) * 1000;
  if (room.TargetPoint > 0) return finalScore() >= float(room.TargetPoint);
  return false;
}

Json OpponentRun::toJson() const {
  // The local `rider` hides the member of that name, hence this->. PictureTexture is not written,
  // so a loaded run has it empty.
  Json rider{{"UserID", this->rider.UserID}, {"Name", this->rider.Name},   {"Country", this->rider.Country},
             {"Level", this->rider.Level},   {"Wins", this->rider.Wins},   {"PictureURL", this->rider.PictureURL},
             {"CarData", snapshotJson(this->rider.CarData)}};
  return Json{{"format", kFormat},
              {"match",
               Json{{"RoomID", RoomID}, {"Seed", Seed}, {"Speed", Speed}, {"IsPlayer1", IsPlayer1}, {"Won", Won},
                    {"Finished", Finished}}},
              {"rider", rider},
              {"positions", GameUtilities::base64Encode(positions)},
              {"events", GameUtilities::base64Encode(events)}};
}

std::optional<OpponentRun> OpponentRun::fromText(const std::string& text, const std::vector<OnlineRoomType>& rooms,
                                                 std::string& error) {
  if (jsonNestingDepth(text) > kMaxDepth) {
    error = "nested too deeply to be a run";
    return std::nullopt;
  }
  // The last argument turns exceptions off; bad text gives a discarded value instead.
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  return fromJson(data, rooms, error);
}

std::optional<OpponentRun> OpponentRun::fromJson(const Json& data, const std::vector<OnlineRoomType>& rooms,
                                                 std::string& error) {
  error.clear();
  if (!data.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  OpponentRun run;
  Reader top{data, "", error};
  // A missing format reads as 0 and differs from kFormat too, but its own message is already set
  // and stays.
  if (top.getInt("format") != kFormat && error.empty()) error = "format is not " + std::to_string(kFormat);
  const Json* match = top.member("match", &Json::is_object, "an object");
  const Json* rider = top.member("rider", &Json::is_object, "an object");
  if (match) {
    Reader m{*match, "match.", error};
    run.RoomID = m.getInt("RoomID");
    run.Seed = m.getInt("Seed");
    run.Speed = m.getFloat("Speed");
    run.IsPlayer1 = m.getBool("IsPlayer1");
    run.Won = m.getBool("Won");
    run.Finished = m.getBool("Finished");
  }
  if (rider) {
    Reader r{*rider, "rider.", error};
    run.rider.UserID = r.getInt("UserID");
    run.rider.Name = r.getString("Name");
    run.rider.Country = r.getString("Country");
    run.rider.Level = r.getInt("Level", 1);
    run.rider.Wins = r.getInt("Wins");
    run.rider.PictureURL = r.getString("PictureURL");
    if (const Json* car = r.member("CarData", &Json::is_object, "an object"))
      run.rider.CarData = snapshotFrom(Reader{*car, "rider.CarData.", error});
  }
  // Read even if an earlier member failed; getBytes() then returns without decoding.
  run.positions = top.getBytes("positions");
  run.events = top.getBytes("events");
  // Must come before the checks below: failed reads leave fallback values such as room 0, which
  // could otherwise be judged as if the file held them.
  if (!error.empty()) return std::nullopt;

  if (!findRoom(rooms, run.RoomID)) error = "room " + std::to_string(run.RoomID) + " is not one of the game's rooms";
  else if (run.Speed < 0) error = "match.Speed is negative";
  else error = checkStreams(run.positions, run.events);
  if (!error.empty()) return std::nullopt;
  return run;
}

OnlineMatch OpponentRun::toMatch(const OnlineRoomType& room, int gameId) const {
  OnlineMatch m;
  m.GameID = gameId;
  // The room being raced, not the run's own, as the run may come from another room of the same
  // map.
  m.RoomID = room.RoomID;
  // The recorded rider keeps their side and the player gets the other: a run ridden as player 1
  // makes this false.
  m.IsPlayer1 = !IsPlayer1;
  m.Opponent = rider;
  // Copies the streams with both cursors at 0, so playing the match does not alter the run.
  m.MultiplayerData = OpponentRecording(positions, events);
  m.Seed = Seed;
  m.Speed = Speed;
  return m;
}

}  // namespace game
