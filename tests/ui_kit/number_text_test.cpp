/*
 * Tables of inputs and expected strings pin down how NumberText turns doubles and second counts
 * into screen text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui_kit/number_text.h"

using game::NumberText;

TEST(NumberTextTest, WholeAmountsAreGroupedByThousands) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding comes before grouping, so 999.6 becomes 1000 and gains its comma. NaN and infinity
  // have no digits to show and read as 0.
  for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{3500, "3,500"}, Case{12500, "12,500"},
                 Case{-1234567, "-1,234,567"}, Case{2.5, "3"}, Case{-2.5, "-3"}, Case{999.6, "1,000"},
                 Case{std::nan(""), "0"}, Case{std::numeric_limits<double>::infinity(), "0"}}) {
    EXPECT_EQ(NumberText::grouped(c.value), c.text) << c.value;
  }
}

TEST(NumberTextTest, OneDecimalRoundsHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  };
  // 8.25, 2.25 and -1.25 are exact in binary, so they are true halves. -0.04 rounds to zero and
  // must drop its minus sign.
  for (Case c : {Case{8.25, "8.3"}, Case{2.25, "2.3"}, Case{0, "0.0"}, Case{-0.04, "0.0"}, Case{12.34, "12.3"},
                 Case{-1.25, "-1.3"}, Case{std::nan(""), "0.0"}}) {
    EXPECT_EQ(NumberText::oneDecimal(c.value), c.text) << c.value;
  }
}

TEST(NumberTextTest, CountdownsShowEveryHour) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Hours never wrap at a day, and negative time reads as zero.
  for (Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{30 * 3600 + 5 * 60 + 7, "30:05:07"},
                 Case{49 * 3600 + 12 * 60 + 5, "49:12:05"}, Case{130 * 3600, "130:00:00"}, Case{-5, "00:00:00"}}) {
    EXPECT_EQ(NumberText::countdown(c.seconds), c.text) << c.seconds;
  }
}
