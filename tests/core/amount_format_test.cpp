/*
 * Checks that amounts are rounded to whole numbers and grouped in thousands, with coins and
 * tickets adding a two-byte UTF-8 mark straight after the same digits.
 */
#include "core/amount_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(AmountFormatTest, WholeNumbersWithGroupSeparatorsAndTheirMark) {
  struct Case {
    double value;
    const char* number;
  };
  // 2.5 rounds up to 3, -0.4 loses its minus sign along with its fraction, and NaN reads as 0.
  for (Case c : {Case{0, "0"}, Case{4, "4"}, Case{225, "225"}, Case{999, "999"}, Case{1000, "1,000"},
                 Case{1234567, "1,234,567"}, Case{-1500, "-1,500"}, Case{2.5, "3"}, Case{-0.4, "0"},
                 Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(AmountFormat::number(c.value), c.number);
    EXPECT_EQ(AmountFormat::coins(c.value), std::string(c.number) + "\xC2\xA9");
    EXPECT_EQ(AmountFormat::tickets(c.value), std::string(c.number) + "\xC2\xAE");
  }
}

}  // namespace
}  // namespace game
