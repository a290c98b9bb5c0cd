/*
 * Cuts the two byte streams of a run into samples and event records, and packs the recorder's
 * lists into the same layout. The cursor readers check for a whole piece, decode it and then
 * advance, while sampleAt() reads by index and leaves the cursors alone.
 */
#include "race/opponent_recording.h"

#include <cmath>

namespace game {

namespace {
constexpr size_t kSample = OpponentPathSample::LENGTH;
constexpr size_t kRecord = RaceEventMessage::LENGTH;
}  // namespace

bool OpponentPathSample::isFinite() const {
  for (float v : {Time, PosX, PosZ, RotationX, Score})
    if (!std::isfinite(v)) return false;
  return true;
}

// The first test keeps the unsigned subtraction from wrapping if the cursor is past the end. With
// 50 bytes, samples are read at 0 and 20; at 40 only 10 bytes remain, so the stream ends.
bool OpponentRecording::HasPositionDataLeft() const {
  return OpponentPositionsIndex <= OpponentPositions.size() &&
         OpponentPositions.size() - OpponentPositionsIndex >= kSample;
}

bool OpponentRecording::HasIngameDataLeft() const {
  return IngameDataIndex <= IngameData.size() && IngameData.size() - IngameDataIndex >= kRecord;
}

namespace {
OpponentPathSample readSample(const uint8_t* p) {
  return {le::readFloat(p), le::readFloat(p + 4), le::readFloat(p + 8), le::readFloat(p + 12),
          le::readFloat(p + 16)};
}
}  // namespace

// Does no bounds check of its own.
OpponentPathSample OpponentRecording::sampleAt(size_t i) const {
  return readSample(OpponentPositions.data() + i * kSample);
}

std::optional<OpponentPathSample> OpponentRecording::GetNextOppponentPosition() {
  if (!HasPositionDataLeft()) return std::nullopt;
  OpponentPathSample s = readSample(OpponentPositions.data() + OpponentPositionsIndex);
  OpponentPositionsIndex += kSample;
  return s;
}

std::unique_ptr<RaceEventMessage> OpponentRecording::GetNextIngameData() {
  if (!HasIngameDataLeft()) return nullptr;
  std::span<const uint8_t> record(IngameData.data() + IngameDataIndex, kRecord);
  // Moved on before decoding, so a record of unknown type is passed over. A null result therefore
  // need not mean the end; HasIngameDataLeft() tells.
  IngameDataIndex += kRecord;
  return RaceEventMessage::Deserialize(record);
}

std::vector<uint8_t> packPositions(const std::vector<float>& samples) {
  std::vector<uint8_t> out(samples.size() * 4);
  for (size_t i = 0; i < samples.size(); ++i) le::writeFloat(out.data() + 4 * i, samples[i]);
  return out;
}

std::vector<uint8_t> packEvents(const std::vector<std::unique_ptr<RaceEventMessage>>& events) {
  std::vector<uint8_t> out;
  out.reserve(events.size() * kRecord);
  for (const auto& e : events) {
    // Null entries are skipped and leave no gap in the stream.
    if (!e) continue;
    const auto bytes = e->Serialize();
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

}  // namespace game
