// A recorded online run as two byte streams read with cursors: 20-byte path
// samples (race clock, x, metres along the road, steering, score as float32)
// and 11-byte event records. The bytes come from files or another player, so
// the readers take whole pieces only and never read past the end: a trailing
// partial piece ends its stream.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "race/race_event_message.h"

namespace game {

// One recorded position of a bike.
struct OpponentPathSample {
  static constexpr int LENGTH = 20;
  float Time = 0, PosX = 0, PosZ = 0, RotationX = 0, Score = 0;
  OpponentPathSample Clone() const { return *this; }
  bool isFinite() const;
};

class OpponentRecording {
 public:
  OpponentRecording() = default;
  OpponentRecording(std::vector<uint8_t> opponentPositions, std::vector<uint8_t> ingameData)
      : OpponentPositions(std::move(opponentPositions)), IngameData(std::move(ingameData)) {}

  std::vector<uint8_t> OpponentPositions;
  std::vector<uint8_t> IngameData;  // empty: no events
  size_t OpponentPositionsIndex = 0;
  size_t IngameDataIndex = 0;

  // A whole sample, or a whole record, is left to read.
  bool HasPositionDataLeft() const;
  bool HasIngameDataLeft() const;
  // The sample at the cursor, cursor moved on by 20; none when no whole sample is left.
  std::optional<OpponentPathSample> GetNextOppponentPosition();
  // The record at the cursor, cursor moved on by 11; none for a type byte outside
  // 1 to 5 (the cursor still moves on) or when no whole record is left.
  std::unique_ptr<RaceEventMessage> GetNextIngameData();
  void ResetIndexes() { OpponentPositionsIndex = IngameDataIndex = 0; }

  size_t sampleCount() const { return OpponentPositions.size() / OpponentPathSample::LENGTH; }
  size_t recordCount() const { return IngameData.size() / RaceEventMessage::LENGTH; }
  // Sample i (below sampleCount()); the cursor does not move.
  OpponentPathSample sampleAt(size_t i) const;
};

// The recorder's lists as the two streams: five floats a sample as raw
// little-endian float32, each record's 11 bytes in list order.
std::vector<uint8_t> packPositions(const std::vector<float>& samples);
std::vector<uint8_t> packEvents(const std::vector<std::unique_ptr<RaceEventMessage>>& events);

}  // namespace game
