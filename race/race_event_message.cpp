/*
 * Turns race events into fixed 11-byte records and back. Serialize starts from header(), which
 * fills type and time, and adds its payload from byte 5 on; Deserialize picks the class from byte
 * 0 and lets its constructor read the same offsets. The two sides must change together, or
 * recorded runs are misread. The le helpers build values by shifting, so the layout does not
 * depend on the host's byte order.
 */
#include "race/race_event_message.h"

#include <cstring>

namespace game {

namespace le {
float readFloat(const uint8_t* p) {
  // Each byte is widened to unsigned first, because shifting a promoted int by 24 would reach the
  // sign bit from 128 up. Bytes 00 00 80 3F give 0x3F800000, which is 1.0.
  const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  float f;
  // Copying the bits keeps clear of the aliasing rules that a pointer cast would break.
  std::memcpy(&f, &u, 4);
  return f;
}
int32_t readInt(const uint8_t* p) {
  const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return static_cast<int32_t>(u);
}
void writeInt(uint8_t* p, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  // Lowest byte first: 258 is stored as 2, 1, 0, 0.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}
void writeFloat(uint8_t* p, float value) {
  uint32_t u;
  std::memcpy(&u, &value, 4);
  writeInt(p, static_cast<int32_t>(u));
}
}  // namespace le

using Bytes = RaceEventMessage::Bytes;
using Fixed = std::span<const uint8_t, RaceEventMessage::LENGTH>;

Bytes RaceEventMessage::header() const {
  // The empty braces zero the array, which is what keeps unused payload bytes at 0.
  Bytes b{};
  b[0] = DataType;
  le::writeFloat(&b[1], Time);
  return b;
}

std::unique_ptr<RaceEventMessage> RaceEventMessage::Deserialize(std::span<const uint8_t> bytes) {
  // Must precede first<LENGTH>(), which is undefined on a shorter span. Bytes past the eleventh
  // are ignored.
  if (bytes.size() < size_t(LENGTH)) return nullptr;
  Fixed record = bytes.first<LENGTH>();
  switch (record[0]) {
    case CRASH: return std::make_unique<CrashEventMessage>(record);
    case MULTIPLIER: return std::make_unique<MultiplierEventMessage>(record);
    case FINISH: return std::make_unique<FinishEventMessage>(record);
    case NITRO: return std::make_unique<NitroEventMessage>(record);
    case LIFT: return std::make_unique<LiftEventMessage>(record);
    default: return nullptr;
  }
}

CrashEventMessage::CrashEventMessage(float time, int32_t aiIndex, CollisionSide collisionType, bool carCrashed)
    : RaceEventMessage(CRASH, time), AIIndex(aiIndex), CollisionType(collisionType), CarCrashed(carCrashed) {}

// Index in bytes 5 to 8, side in 9, crash flag in 10. Just the value 1 counts as crashed here,
// while nitro and lift read any nonzero byte as on.
CrashEventMessage::CrashEventMessage(Fixed b)
    : RaceEventMessage(CRASH, le::readFloat(&b[1])),
      AIIndex(le::readInt(&b[5])),
      CollisionType(static_cast<CollisionSide>(b[9])),
      CarCrashed(b[10] == 1) {}

Bytes CrashEventMessage::Serialize() const {
  Bytes b = header();
  le::writeInt(&b[5], AIIndex);
  b[9] = static_cast<uint8_t>(CollisionType);
  b[10] = CarCrashed ? 1 : 0;
  return b;
}

MultiplierEventMessage::MultiplierEventMessage(float time, int32_t multiplier)
    : RaceEventMessage(MULTIPLIER, time), Multiplier(multiplier) {}
MultiplierEventMessage::MultiplierEventMessage(Fixed b)
    : RaceEventMessage(MULTIPLIER, le::readFloat(&b[1])), Multiplier(le::readInt(&b[5])) {}
Bytes MultiplierEventMessage::Serialize() const {
  Bytes b = header();
  le::writeInt(&b[5], Multiplier);
  return b;
}

FinishEventMessage::FinishEventMessage(float time) : RaceEventMessage(FINISH, time) {}
FinishEventMessage::FinishEventMessage(Fixed b) : RaceEventMessage(FINISH, le::readFloat(&b[1])) {}
Bytes FinishEventMessage::Serialize() const { return header(); }

NitroEventMessage::NitroEventMessage(float time, bool newOn) : RaceEventMessage(NITRO, time), isOn(newOn) {}
NitroEventMessage::NitroEventMessage(Fixed b) : RaceEventMessage(NITRO, le::readFloat(&b[1])), isOn(b[5] != 0) {}
Bytes NitroEventMessage::Serialize() const {
  Bytes b = header();
  b[5] = isOn ? 1 : 0;
  return b;
}

LiftEventMessage::LiftEventMessage(float time, bool newOn) : RaceEventMessage(LIFT, time), isOn(newOn) {}
LiftEventMessage::LiftEventMessage(Fixed b) : RaceEventMessage(LIFT, le::readFloat(&b[1])), isOn(b[5] != 0) {}
Bytes LiftEventMessage::Serialize() const {
  Bytes b = header();
  b[5] = isOn ? 1 : 0;
  return b;
}

}  // namespace game
