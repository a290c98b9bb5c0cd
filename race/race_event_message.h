// The discrete events of a recorded online run, one 11-byte record each: a type
// byte, the race clock as float32 and a payload by type, little-endian, unused
// bytes 0. The race session appends them while an online race runs; the
// opponent's records are read back and replayed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "race/race_types.h"

namespace game {

class RaceEventMessage {
 public:
  static constexpr int LENGTH = 11;
  static constexpr uint8_t CRASH = 1, MULTIPLIER = 2, FINISH = 3, NITRO = 4, LIFT = 5;
  using Bytes = std::array<uint8_t, LENGTH>;

  virtual ~RaceEventMessage() = default;
  virtual Bytes Serialize() const = 0;
  // The record named by byte 0 (1 to 5), read from the first 11 bytes; none for
  // any other type byte or for fewer than 11 bytes.
  static std::unique_ptr<RaceEventMessage> Deserialize(std::span<const uint8_t> bytes);

  uint8_t DataType = 0;
  float Time = 0;

 protected:
  RaceEventMessage(uint8_t type, float time) : DataType(type), Time(time) {}
  // Type and time; the payload is the subclass's.
  Bytes header() const;
};

class CrashEventMessage : public RaceEventMessage {
 public:
  CrashEventMessage(float time, int32_t aiIndex, CollisionSide collisionType, bool carCrashed);
  explicit CrashEventMessage(std::span<const uint8_t, LENGTH> bytes);
  Bytes Serialize() const override;

  int32_t AIIndex = 0;  // the vehicle's multiplayerIndex in the seeded traffic
  // As recorded: a byte above 4 names no side, and whoever uses it must check.
  CollisionSide CollisionType = CollisionSide::NONE;
  bool CarCrashed = false;
};

class MultiplierEventMessage : public RaceEventMessage {
 public:
  MultiplierEventMessage(float time, int32_t multiplier);
  explicit MultiplierEventMessage(std::span<const uint8_t, LENGTH> bytes);
  Bytes Serialize() const override;

  int32_t Multiplier = 1;
};

class FinishEventMessage : public RaceEventMessage {
 public:
  explicit FinishEventMessage(float time);
  explicit FinishEventMessage(std::span<const uint8_t, LENGTH> bytes);
  Bytes Serialize() const override;
};

class NitroEventMessage : public RaceEventMessage {
 public:
  NitroEventMessage(float time, bool newOn);
  explicit NitroEventMessage(std::span<const uint8_t, LENGTH> bytes);
  Bytes Serialize() const override;

  bool isOn = false;
};

class LiftEventMessage : public RaceEventMessage {
 public:
  LiftEventMessage(float time, bool newOn);
  explicit LiftEventMessage(std::span<const uint8_t, LENGTH> bytes);
  Bytes Serialize() const override;

  bool isOn = false;
};

// Little-endian 32-bit values, as both recorded streams carry them.
namespace le {
float readFloat(const uint8_t* p);
int32_t readInt(const uint8_t* p);
void writeFloat(uint8_t* p, float value);
void writeInt(uint8_t* p, int32_t value);
}  // namespace le

}  // namespace game
