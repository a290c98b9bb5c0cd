// A recorded opponent run: first byte even, a run file as the pool reads it from
// the shipped folder or the player's recordings, raced the way a match replays
// it; odd, the two raw streams (samples, then event records) as another player
// sends them. Every sample and record is read to the end.
#include <span>
#include <string>
#include <vector>

#include "core/synced_settings.h"
#include "race/opponent_recording.h"
#include "race/opponent_run.h"
#include "race/race_event_message.h"
#include "tests/fuzz/fuzz_world.h"

namespace {
void readAll(game::OpponentRecording& recording) {
  size_t samples = 0, records = 0;
  while (recording.HasPositionDataLeft()) {
    fuzzing::require(recording.GetNextOppponentPosition().has_value(), "a whole sample left reads");
    ++samples;
  }
  while (recording.HasIngameDataLeft()) {
    (void)recording.GetNextIngameData();
    ++records;
  }
  fuzzing::require(samples == recording.sampleCount() && records == recording.recordCount(),
                   "the cursors walk every whole piece once");
  for (size_t i = 0; i < recording.sampleCount(); ++i) (void)recording.sampleAt(i);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::vector<game::OnlineRoomType> rooms = game::SyncedSettings::sceneDefaults().gameTypes;
  const uint8_t* rest = data + 1;
  const size_t restSize = size - 1;
  if (data[0] % 2 == 0) {
    std::string error;
    auto run = game::OpponentRun::fromText(std::string(fuzzing::asText(rest, restSize)), rooms, error);
    if (!run) return 0;
    (void)run->reachMetres();
    (void)run->finalScore();
    const game::OnlineRoomType* room = game::findRoom(rooms, run->RoomID);
    fuzzing::require(room != nullptr, "a run that reads rides in a known room");
    (void)run->reaches(*room);
    auto match = run->toMatch(*room, 1);
    readAll(match.MultiplayerData);
    return 0;
  }
  // Raw streams: the first two bytes of the rest split it.
  const size_t split = restSize < 2 ? 0 : std::min<size_t>((size_t(rest[0]) << 8 | rest[1]), restSize - 2);
  const uint8_t* streams = restSize < 2 ? rest : rest + 2;
  const size_t streamBytes = restSize < 2 ? restSize : restSize - 2;
  game::OpponentRecording recording(std::vector<uint8_t>(streams, streams + split),
                                    std::vector<uint8_t>(streams + split, streams + streamBytes));
  readAll(recording);
  if (auto message = game::RaceEventMessage::Deserialize(std::span<const uint8_t>(streams, streamBytes))) {
    auto bytes = message->Serialize();
    auto again = game::RaceEventMessage::Deserialize(std::span<const uint8_t>(bytes.data(), bytes.size()));
    fuzzing::require(again != nullptr, "a record written reads back");
  }
  return 0;
}
