// The case reel's rules: the weighted draw, the piece that shows it, the
// spin's length and landing, the tick, the free cases' waits, the
// celebrations and icons, and the bike a bike prize gives.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/bike_model.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "menus/case_reel_rules.h"
#include "tests/support/engine_fixture.h"

namespace game {
namespace {

// The weight goes into realCount, by which drawEntry chooses among the entries. It plays no part
// in choosePiece, which matches a strip piece by type and amount.
CasePrizePiece prize(CasePrizeKind type, int amount, int weight) {
  CasePrizePiece p;
  p.type = type;
  p.amount = amount;
  p.realCount = weight;
  return p;
}

TEST(CaseReelRulesTest, WeightsThreeOneAndZeroDrawTheFirstThreeTimesAsOften) {
  engine::Random::seed(7);
  const std::vector<CasePrizePiece> table = {prize(CasePrizeKind::COIN, 1000, 3), prize(CasePrizeKind::TICKET, 2, 1),
                                             prize(CasePrizeKind::CAR, 0, 0)};
  std::map<size_t, int> drawn;
  // Enough draws to keep chance out of the result: about 30000 against 10000 are expected, and
  // their ratio then strays by some 0.035, far less than the 0.15 allowed.
  const int draws = 40000;
  // The result may be empty, and reading it without a check is right only because this table has
  // entries of positive weight.
  for (int i = 0; i < draws; ++i) ++drawn[*CaseReelRules::drawEntry(table)];
  EXPECT_EQ(drawn[2], 0) << "a weight of 0 is never drawn";
  EXPECT_NEAR(static_cast<double>(drawn[0]) / drawn[1], 3.0, 0.15);
  EXPECT_EQ(drawn[0] + drawn[1], draws);

  EXPECT_FALSE(CaseReelRules::drawEntry({prize(CasePrizeKind::COIN, 5, 0)})) << "no positive weight, no draw";
  EXPECT_FALSE(CaseReelRules::drawEntry({}));
}

TEST(CaseReelRulesTest, TheDrawnPrizeIsShownByAnyOfItsPiecesAndByNoOther) {
  engine::Random::seed(11);
  const std::vector<CaseReelRules::PieceFace> strip = {
      {CasePrizeKind::COIN, 1000}, {CasePrizeKind::TICKET, 2}, {CasePrizeKind::COIN, 1000}, {CasePrizeKind::COIN, 5000}};
  std::map<size_t, int> chosen;
  // About 200 hits are expected on each of the two matching pieces, so the floor of 100 below
  // leaves ample room for chance.
  for (int i = 0; i < 400; ++i) ++chosen[*CaseReelRules::choosePiece(strip, prize(CasePrizeKind::COIN, 1000, 1))];
  // Two different indexes in all: together with the checks on 0 and 2, this rules out the ticket
  // piece and the one of 5000 coins.
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_GT(chosen[0], 100) << "either piece of 1000 coins";
  EXPECT_GT(chosen[2], 100);
  EXPECT_EQ(*CaseReelRules::choosePiece(strip, prize(CasePrizeKind::TICKET, 2, 1)), 1u);
  EXPECT_FALSE(CaseReelRules::choosePiece(strip, prize(CasePrizeKind::TICKET, 5, 1))) << "no piece shows 5 tickets";
}

TEST(CaseReelRulesTest, TheStripComesToRestWithThePointerInsideTheDrawnPiece) {
  engine::Random::seed(3);
  // Nine pieces set 196 apart make a strip of 1764 units. A piece reaches 90 units to each side of
  // its centre.
  const float totalLength = 9 * 196, half = 90;
  for (int i = 0; i < 500; ++i) {
    const float duration = CaseReelRules::spinDuration();
    ASSERT_GE(duration, 11);
    ASSERT_LE(duration, 14);
    // Goes through all nine places in turn, so the landing is tried for the first and last piece
    // too.
    const float pieceX = 196.0f * static_cast<float>(i % 9);
    // The margin of 9 keeps the pointer off the piece's edges: with a half width of 90 the offset
    // stays between -81 and 81.
    const float offset = CaseReelRules::landingOffset(-half, half, 9);
    ASSERT_GE(offset, -half + 9);
    ASSERT_LE(offset, half - 9);
    // A spin may begin where an earlier one left the strip, so every other round starts away from
    // 0.
    const float startPos = i % 2 == 0 ? 0 : -37;
    const float finalPos = CaseReelRules::finalPosition(pieceX, totalLength, offset);
    EXPECT_GE(finalPos - pieceX - offset, 10000 - totalLength) << "about 10000 units of travel";
    const float rest = CaseReelRules::stripPosition(startPos, finalPos, 1, totalLength);
    // The strip repeats, so its position is wrapped into one length: above -1764 and up to 0.
    ASSERT_GT(rest, -totalLength);
    ASSERT_LE(rest, 0);
    // Some cycle of the drawn piece stands at -offset, under the pointer.
    const float cycles = (-offset - rest - pieceX) / totalLength;
    // Worked example: for a piece at 196 and an offset of 20, a rest at -216 puts the piece at
    // -20, and (-20 + 216 - 196) / 1764 is 0. Whole numbers other than 0 mean the same piece one
    // or more strip lengths on.
    EXPECT_NEAR(cycles, std::round(cycles), 1e-3) << i;
    EXPECT_FLOAT_EQ(CaseReelRules::stripPosition(startPos, finalPos, 0, totalLength), startPos);
  }
  // The range that a wide piece allows: the spin's own from -94 to +120.
  for (int i = 0; i < 200; ++i) {
    // A piece this wide and no margin take away the limits set by the piece, which leaves the
    // spin's own range to show.
    const float offset = CaseReelRules::landingOffset(-300, 300, 0);
    ASSERT_GE(offset, -94);
    ASSERT_LE(offset, 120);
  }
  EXPECT_FLOAT_EQ(CaseReelRules::easeOut(0), 0);
  EXPECT_FLOAT_EQ(CaseReelRules::easeOut(1), 1);
  EXPECT_GT(CaseReelRules::easeOut(0.5f), 0.8f) << "most of the way in the first half: the reel slows down";
}

TEST(CaseReelRulesTest, TheReelTicksByDistanceAtSpeedAndByTheFlapWhenSlow) {
  CaseReelRules::Tick t;
  // The state carries over from call to call, and a fresh one ticks at once at this speed. The
  // later calls are measured from this tick.
  EXPECT_TRUE(CaseReelRules::tick(t, 2343, 10.0, 0));
  EXPECT_FALSE(CaseReelRules::tick(t, 2343, 10.05, 0)) << "one tick per 234.3 units: every 0.1 s at 2343";
  // Slightly past 10.1 s, so that rounding at the exact border cannot decide the result.
  EXPECT_TRUE(CaseReelRules::tick(t, 2343, 10.1001, 0));

  // A state of its own, so nothing from the fast run carries over.
  CaseReelRules::Tick slow;
  const struct {
    float angle;
    bool tick;
  } swing[] = {{0, false}, {340, false}, {330, false}, {345, false}, {355, true}, {355, false}, {10, false}};
  // Time stands at 0, so distance cannot bring a tick and the flap alone decides. It swings down
  // to 330 and back: at 345 it is still silent, at 355 it ticks, and staying there or going on to
  // 10 does not tick again.
  for (const auto& s : swing) EXPECT_EQ(CaseReelRules::tick(slow, 100, 0, s.angle), s.tick) << s.angle;
}

TEST(CaseReelRulesTest, FreeCasesCelebrationsAndIcons) {
  // The index is the VIP level. From level 1 on, the wait is a day's 1440 minutes divided by the
  // level, such as 1440 / 5 = 288; level 0 has no free case and gets 0.
  const int minutes[] = {0, 1440, 720, 480, 360, 288};
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(CaseReelRules::freePremiumCaseMinutes(level), minutes[level]);

  using E = CaseReelRules::Effect;
  const struct {
    CasePrizeKind type;
    SoundEffectId audio;
    E effect;
    float wait;
  } rows[] = {
      {CasePrizeKind::CAR, SoundEffectId::UI_SMALL_WIN, E::None, 2.5f},
      {CasePrizeKind::TICKET, SoundEffectId::UI_BIG_WIN, E::Confetti2, 3},
      {CasePrizeKind::TICKET, SoundEffectId::UI_TICKET_BIG, E::None, 1.5f},
      {CasePrizeKind::COIN, SoundEffectId::UI_SMALL_WIN, E::None, 1.5f},
      {CasePrizeKind::COIN, SoundEffectId::UI_MEDIUM_WIN, E::CoinRain3, 3},
      {CasePrizeKind::COIN, SoundEffectId::UI_BIG_WIN, E::CoinRain7, 6},
  };
  // The sound alone does not settle the outcome: with the small win a bike waits 2.5 s and coins
  // 1.5 s, and the big win gives tickets confetti but coins the long rain.
  for (const auto& r : rows) {
    const auto c = CaseReelRules::celebration(r.type, r.audio);
    EXPECT_EQ(c.effect, r.effect);
    EXPECT_FLOAT_EQ(c.waitDuration, r.wait);
    EXPECT_EQ(c.carWin, r.type == CasePrizeKind::CAR);
  }
  // A sound that stands for no win leaves the effect as it was, which is different from setting it
  // to none.
  EXPECT_EQ(CaseReelRules::celebration(CasePrizeKind::COIN, SoundEffectId::UI_CLICK).effect, E::Unchanged);

  // The upper borders are inclusive: 5000 still has icon 1 and 20000 still has icon 3, while one
  // coin more moves on.
  const std::pair<int, int> coins[] = {{5000, 1}, {5001, 3}, {6000, 3}, {20000, 3}, {20001, 4}, {50001, 5}, {100001, 6}};
  for (auto [amount, icon] : coins) EXPECT_EQ(CaseReelRules::coinIcon(amount), icon) << amount;
  const std::pair<int, int> tickets[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {20, 3}};
  for (auto [amount, icon] : tickets) EXPECT_EQ(CaseReelRules::ticketIcon(amount), icon) << amount;
}

class NextLockedCarTest : public testing_support::EngineFixture {};

TEST_F(NextLockedCarTest, TheFirstBikeNotOwnedElseTheLastOne) {
  // The rule asks the running profile which bikes are owned, so one has to exist before the first
  // call.
  engine::GameObject::create("profile")->addComponent<PlayerProfile>();
  std::vector<BikeModel> cars(3);
  cars[0].model = "free";  // price 0: always owned
  cars[1].model = "second";
  cars[1].price = 100;
  cars[2].model = "third";
  cars[2].price = 200;
  EXPECT_EQ(CaseReelRules::nextLockedCar(cars)->model, "second");
  PlayerProfile::instance()->setCarPurchased("second", true);
  EXPECT_EQ(CaseReelRules::nextLockedCar(cars)->model, "third");
  PlayerProfile::instance()->setCarPurchased("third", true);
  EXPECT_EQ(CaseReelRules::nextLockedCar(cars)->model, "third") << "all owned: the last one again";
  // With no bikes there is no last one to fall back on, so callers must be ready for null.
  EXPECT_EQ(CaseReelRules::nextLockedCar({}), nullptr);
}

}  // namespace
}  // namespace game
