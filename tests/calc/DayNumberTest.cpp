/*
 * Checks DayNumber against exact values for single dates, then against the step from each 1
 * January to the next. The tables cover the start of the scale, leap years, days outside their
 * month and years at the ends of the 32-bit range. The expected numbers follow one sum: 365 days
 * for each year from 1900, one leap day for each fourth year after it, the days of the months
 * before, the day, and 1.
 */
#include "DayNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// The day need not exist in its month, because it is simply added: 31 February 1955 gives 20151,
// as 3 March does. The expected number is a double because it can exceed 32 bits.
struct DayNumberCase {
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
  double expected;
};

void PrintTo(const DayNumberCase& c, std::ostream* out) {
  *out << c.day << "." << c.month << "." << c.year;
}

class DayNumberTable : public testing::TestWithParam<DayNumberCase> {};

TEST_P(DayNumberTable, GivesTheExactDayNumber) {
  const DayNumberCase& c = GetParam();
  EXPECT_EQ(DayNumber(c.day, c.month, c.year), c.expected)
      << c.day << "." << c.month << "." << c.year;
}

// For 8.2.1955 the sum is 55 * 365 = 20075, 13 leap days, 31 for January, 8 and 1, which makes
// 20128. A leap year's own day counts from its 1 January, not from March, so 29 February and 1
// March 1904 share the number 1522.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayNumberTable,
    testing::Values(
        DayNumberCase{1, 1, 1900, 2},                                     // origin of the scale
        DayNumberCase{31, 12, 1899, 1}, DayNumberCase{1, 1, 1899, -363},  // no leap days before
        DayNumberCase{31, 12, 1900, 366},                                 // 1900 is not leap
        DayNumberCase{1, 1, 1901, 367}, DayNumberCase{31, 12, 1903, 1461},
        DayNumberCase{1, 1, 1904, 1463},  // own leap day counted
        DayNumberCase{28, 2, 1904, 1521}, DayNumberCase{29, 2, 1904, 1522},
        DayNumberCase{1, 3, 1904, 1522}, DayNumberCase{8, 2, 1955, 20128},
        DayNumberCase{22, 11, 1959, 21876}, DayNumberCase{0, 3, 1955, 20148},
        DayNumberCase{31, 2, 1955, 20151}, DayNumberCase{3, 3, 1955, 20151},
        DayNumberCase{31, 12, 1999, 36525}, DayNumberCase{1, 1, 2000, 36527},
        DayNumberCase{29, 2, 2000, 36586}, DayNumberCase{1, 3, 2000, 36586},
        DayNumberCase{1, 1, 2001, 36892}, DayNumberCase{1, 1, 2100, 73052},  // no century rule
        DayNumberCase{28, 2, 2100, 73110}, DayNumberCase{1, 3, 2100, 73111},
        DayNumberCase{8, 2, 55, -673385},  // year taken literally
        DayNumberCase{31, 12, 5885416, 2148954585}, DayNumberCase{1, 1, -5881616, -2147483338}));

// Beyond the years whose 365-day product fits in 32 bits the number stays exact: the products
// below are worked out by hand from the same rules.
INSTANTIATE_TEST_SUITE_P(WholeInt32Range, DayNumberTable,
                         testing::Values(
                             // n = 5883517: 365n = 2147483705, leap days 1470879.
                             DayNumberCase{1, 1, 5885417, 2147483705.0 + 1470879 + 1 + 1},
                             // n = 2147481747: 365n = 783830837655, leap days 536870436.
                             DayNumberCase{31, 12, std::numeric_limits<std::int32_t>::max(),
                                           783830837655.0 + 536870436 + 335 + 31},
                             // n = -2147485548: no leap days.
                             DayNumberCase{1, 1, std::numeric_limits<std::int32_t>::min(),
                                           -783832225020.0 + 1 + 1},
                             DayNumberCase{std::numeric_limits<std::int32_t>::max(), 1, 1900,
                                           1.0 + std::numeric_limits<std::int32_t>::max()},
                             DayNumberCase{std::numeric_limits<std::int32_t>::min(), 12, 1900,
                                           335.0 + std::numeric_limits<std::int32_t>::min()}));

// The longer step leads into the leap year: 1 January 1903 is 1097 and 1 January 1904 is 1463, 366
// more. The range takes in 2100, 2200 and 2300, which must give 366 too.
TEST(DayNumber, EveryFourthYearAfter1900AddsOneDay) {
  for (std::int32_t year = 1901; year < 2500; ++year) {
    const double expectedStep = (year - 1900) % 4 == 0 ? 366 : 365;
    ASSERT_EQ(DayNumber(1, 1, year) - DayNumber(1, 1, year - 1), expectedStep) << year;
  }
}

}  // namespace
