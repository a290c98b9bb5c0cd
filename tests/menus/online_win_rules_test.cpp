// The online win track's rules: the bar's fill by wins and thresholds, the
// season's countdown and end, the names of the collected marks.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/online_win_rules.h"

using namespace game;
using W = OnlineWinRules;
using engine::DateTime;

namespace {

// Checks the win track's arithmetic through static functions alone, with no scene, profile or
// clock. Wins and three thresholds give the bar's fill, two dates give the countdown and the
// season's end, and a map with a reward number gives the stored key and index.
TEST(OnlineWinRulesTest, TheBarFillsInThreeSegmentsAndStopsFull) {
  struct Case {
    int wins;
    float fill;
  };
  // The segments run 0 to 0.107, 0.273 to 0.54 and 0.698 to 1, so the bar jumps over the gaps
  // between them. 11 wins are 1/15 into the second: 0.273 + 0.267 / 15 = 0.2908.
  for (const Case& c : {Case{0, 0}, Case{5, 0.0535f}, Case{10, 0.107f}, Case{11, 0.2908f}, Case{25, 0.54f},
                        Case{26, 0.71008f}, Case{50, 1.0f}, Case{51, 1.0f}, Case{5000, 1.0f}, Case{-3, 0}}) {
    EXPECT_NEAR(W::fillAmount(c.wins, 10, 25, 50), c.fill, 1e-5) << c.wins << " wins";
  }
}

TEST(OnlineWinRulesTest, EmptySpansCountAsFullOnceReached) {
  struct Case {
    int wins, r1, r2, r3;
    float fill;
  };
  // Equal or falling thresholds leave spans of zero or less, which must not be divided by. With
  // 10/10/10, 10 wins end the first segment and 11 fill the bar.
  for (const Case& c : {Case{9, 10, 10, 10, 0.0963f}, Case{10, 10, 10, 10, 0.107f}, Case{11, 10, 10, 10, 1.0f},
                        Case{30, 10, 25, 25, 1.0f}, Case{25, 10, 25, 25, 0.54f}, Case{0, 0, 0, 0, 1.0f},
                        Case{0, 0, 10, 20, 0.273f}, Case{3, 5, 2, 1, 0.0642f}, Case{6, 5, 2, 1, 1.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.wins << " of " << c.r1 << "/" << c.r2 << "/" << c.r3);
    const float f = W::fillAmount(c.wins, c.r1, c.r2, c.r3);
    ASSERT_FALSE(std::isnan(f));
    EXPECT_NEAR(f, c.fill, 1e-4);
  }
}

TEST(OnlineWinRulesTest, TheCountdownCountsWholeHoursAndStopsAtZero) {
  const DateTime end{2018, 1, 7};
  EXPECT_EQ(W::countdownText({2018, 1, 4}, end), "72:00:00");
  EXPECT_EQ(W::countdownText({2018, 1, 6, 23, 59, 59}, end), "00:00:01");
  // A day and more is folded into the hours: 24 + 10 gives 34.
  EXPECT_EQ(W::countdownText({2018, 1, 5, 13, 4, 5}, end), "34:55:55");
  EXPECT_EQ(W::countdownText(end, end), "00:00:00");
  EXPECT_EQ(W::countdownText({2018, 1, 8, 1, 0, 0}, end), "00:00:00") << "never below zero";
}

TEST(OnlineWinRulesTest, ASeasonIsOverFromTheFirstSecondAfterItsEnd) {
  const DateTime end{2018, 1, 7};
  EXPECT_FALSE(W::seasonOver({2018, 1, 6, 23, 59, 59}, end));
  EXPECT_FALSE(W::seasonOver(end, end));
  EXPECT_TRUE(W::seasonOver({2018, 1, 7, 0, 0, 1}, end));
  EXPECT_EQ(W::rewardKey(3, 2), "3_2");
  // Three rewards to a map: 3 * 3 + 2 = 11.
  EXPECT_EQ(W::rewardIndex(3, 2), 11);
}

}  // namespace
