// The two streams of a recorded run: the 11-byte event records as bytes, their
// reading rules, and the readers that take whole pieces only.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "race/opponent_recording.h"
#include "race/race_event_message.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the record into a vector, which compares directly with the expected bytes and can be fed
// back to Deserialize.
Bytes bytesOf(const RaceEventMessage& m) {
  const auto b = m.Serialize();
  return Bytes(b.begin(), b.end());
}

TEST(RaceEventMessage, RecordsSerializeToTheirElevenBytes) {
  struct Case {
    const char* what;
    // Held by base pointer because each case is a different record class. That makes Case
    // move-only, so the loop below takes it by reference.
    std::unique_ptr<RaceEventMessage> record;
    Bytes bytes;
  };
  // Byte 0 is the type, 1 to 4 the time as a little-endian float, 5 to 8 a little-endian integer,
  // 9 the side and 10 the crash flag; what a record doesn't use is zero. The time 12.5 is
  // 0x41480000, stored as 00 00 48 41.
  Case cases[] = {
      {"multiplier 3 at 12.5 s", std::make_unique<MultiplierEventMessage>(12.5f, 3),
       {0x02, 0x00, 0x00, 0x48, 0x41, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"crash into vehicle 7 from behind, bike down, at 1 s",
       std::make_unique<CrashEventMessage>(1.0f, 7, CollisionSide::BACK, true),
       {0x01, 0x00, 0x00, 0x80, 0x3F, 0x07, 0x00, 0x00, 0x00, 0x03, 0x01}},
      {"a push of vehicle 7 at 12.5 s", std::make_unique<CrashEventMessage>(12.5f, 7, CollisionSide::BACK, false),
       {0x01, 0x00, 0x00, 0x48, 0x41, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00}},
      {"vehicle -2 (little-endian two's complement)", std::make_unique<CrashEventMessage>(0.0f, -2, CollisionSide::LEFT, false),
       {0x01, 0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {"finish at 1 s", std::make_unique<FinishEventMessage>(1.0f),
       {0x03, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"nitro on at 1 s", std::make_unique<NitroEventMessage>(1.0f, true),
       {0x04, 0x00, 0x00, 0x80, 0x3F, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"lift ended at 1 s", std::make_unique<LiftEventMessage>(1.0f, false),
       {0x05, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bytesOf(*c.record), c.bytes);
    auto back = RaceEventMessage::Deserialize(c.bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->DataType, c.record->DataType);
    EXPECT_EQ(back->Time, c.record->Time);
    // Comparing bytes again covers the fields of each subclass without casting to it.
    EXPECT_EQ(bytesOf(*back), c.bytes) << "read back, the same record";
  }
}

TEST(RaceEventMessage, ReadingRulesForFlagsAndTypeBytes) {
  // CarCrashed only for a 1; isOn for anything but 0.
  Bytes crash{0x01, 0, 0, 0x80, 0x3F, 7, 0, 0, 0, 3, 2};
  auto c = RaceEventMessage::Deserialize(crash);
  ASSERT_NE(c, nullptr);
  // The cast relies on type byte 1 having produced a CrashEventMessage. The flag byte is 2, which
  // is not 1, so the bike counts as not crashed.
  EXPECT_FALSE(static_cast<CrashEventMessage&>(*c).CarCrashed);
  EXPECT_EQ(static_cast<CrashEventMessage&>(*c).AIIndex, 7);
  EXPECT_EQ(static_cast<CrashEventMessage&>(*c).CollisionType, CollisionSide::BACK);
  Bytes nitro{0x04, 0, 0, 0x80, 0x3F, 2, 0, 0, 0, 0, 0};
  auto n = RaceEventMessage::Deserialize(nitro);
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(static_cast<NitroEventMessage&>(*n).isOn);
  // A side byte past NONE is kept as it came, for the replay to refuse.
  Bytes side7{0x01, 0, 0, 0x80, 0x3F, 7, 0, 0, 0, 7, 1};
  // Compared as an int, because 7 is no named side.
  EXPECT_EQ(int(static_cast<CrashEventMessage&>(*RaceEventMessage::Deserialize(side7)).CollisionType), 7);

  // 0 and 6 lie just outside the known types 1 to 5, and 255 is the largest a byte can hold.
  for (uint8_t type : {uint8_t(0), uint8_t(6), uint8_t(255)}) {
    Bytes b(11, 0);
    b[0] = type;
    EXPECT_EQ(RaceEventMessage::Deserialize(b), nullptr) << int(type);
  }
  // Type 3 is a known one, so it is the length alone that makes this null.
  EXPECT_EQ(RaceEventMessage::Deserialize(Bytes{0x03, 0, 0, 0x80}), nullptr) << "fewer than 11 bytes";
}

TEST(OpponentRecording, ReadersTakeWholePiecesOnly) {
  // Events: three whole records and five bytes of a fourth.
  std::vector<std::unique_ptr<RaceEventMessage>> list;
  list.push_back(std::make_unique<NitroEventMessage>(1.0f, true));
  list.push_back(std::make_unique<MultiplierEventMessage>(2.0f, 4));
  list.push_back(std::make_unique<FinishEventMessage>(3.0f));
  Bytes events = packEvents(list);
  events.insert(events.end(), {0x05, 0, 0, 0x80, 0x40});
  // Three records of 11 bytes and the 5 loose ones: 33 + 5 = 38.
  ASSERT_EQ(events.size(), 38u);
  OpponentRecording rec({}, events);
  int records = 0;
  // The loop ends at index 33, where the 5 bytes left are too few for a record.
  while (rec.HasIngameDataLeft()) {
    ASSERT_NE(rec.GetNextIngameData(), nullptr);
    ++records;
  }
  EXPECT_EQ(records, 3);
  EXPECT_EQ(rec.IngameDataIndex, 33u);
  EXPECT_EQ(rec.GetNextIngameData(), nullptr) << "the partial record ends the stream";
  EXPECT_EQ(rec.IngameDataIndex, 33u) << "and is never read";

  // An unknown record is passed over: its bytes are used up, no record comes.
  Bytes unknown(11, 0);
  unknown[0] = 9;
  OpponentRecording odd({}, unknown);
  // Null can mean an unknown record as well as the end of the stream, so a reader has to ask
  // HasIngameDataLeft to tell whether to go on.
  EXPECT_EQ(odd.GetNextIngameData(), nullptr);
  EXPECT_FALSE(odd.HasIngameDataLeft());

  // Samples: two whole ones and a partial third.
  Bytes positions = packPositions({0.1f, 1.5f, 10, 0.25f, 100, 0.2f, 1.4f, 20, -0.5f, 200});
  positions.insert(positions.end(), {1, 2, 3, 4, 5});
  OpponentRecording path(positions, {});
  // Each call moves on by one sample, so `a` and `b` are the first and second in stream order.
  auto a = path.GetNextOppponentPosition();
  auto b = path.GetNextOppponentPosition();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->PosX, 1.5f);
  EXPECT_EQ(a->RotationX, 0.25f);
  EXPECT_EQ(b->Time, 0.2f);
  EXPECT_EQ(b->PosZ, 20);
  EXPECT_EQ(b->Score, 200);
  EXPECT_FALSE(path.HasPositionDataLeft());
  EXPECT_FALSE(path.GetNextOppponentPosition());
  // Rewinds the reader, so the next sample is the one at 0.1 again.
  path.ResetIndexes();
  EXPECT_TRUE(path.HasPositionDataLeft()) << "read again from the start";
  EXPECT_EQ(path.GetNextOppponentPosition()->Time, 0.1f);

  // With no bytes at all, both streams report their end before a first read.
  OpponentRecording empty({}, {});
  EXPECT_FALSE(empty.HasPositionDataLeft());
  EXPECT_FALSE(empty.HasIngameDataLeft());
}

TEST(OpponentRecording, SamplesKnowWhetherTheyHoldOnlyNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
  EXPECT_TRUE((OpponentPathSample{1, 2, 3, 4, 5}.isFinite()));
  EXPECT_FALSE((OpponentPathSample{nan, 2, 3, 4, 5}.isFinite()));
  // One bad value is enough to fail the sample; the first field is tried with NaN and the last
  // with infinity.
  EXPECT_FALSE((OpponentPathSample{1, 2, 3, 4, inf}.isFinite()));
}

}  // namespace
}  // namespace game
