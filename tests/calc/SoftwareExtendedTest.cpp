/*
 * Holds the conversion of doubles to SoftwareExtended, and the table of periods, to what Boost's
 * own constructor gives. Ordinary values are compared by value and by sign, then converted back to
 * double. NaNs take a separate loop, because a NaN equals nothing, itself included, so only its
 * kind and sign can be compared. The periods are compared entry by entry and must be exactly
 * equal.
 */
#include "SoftwareExtended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The quick conversion must give exactly what Boost's own conversion gives, sign of zero,
// subnormals and the ends of the range included.
TEST(ToSoftwareExtended, GivesBoostsExactValue) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so that entry is tested as 2^53.
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.1,
                           1.0 / 3,
                           1748.0,
                           23.68843717,
                           33.16381203 / 4,
                           1099511627776.0,
                           9007199254740993.0,
                           std::numeric_limits<double>::denorm_min(),
                           DBL_MIN,
                           DBL_MIN / 3,
                           DBL_MAX,
                           -DBL_MAX,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (const double value : values) {
    const SoftwareExtended quick = ToSoftwareExtended(value);
    const SoftwareExtended boost(value);
    EXPECT_EQ(quick, boost) << value;
    // Zeros compare equal whatever their sign, so only this check tells -0.0 from 0.0.
    EXPECT_EQ(quick.backend().sign(), boost.backend().sign()) << value;
    EXPECT_EQ(static_cast<double>(quick), value) << value;
  }
  for (const double nan :
       {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
    const SoftwareExtended quick = ToSoftwareExtended(nan);
    EXPECT_TRUE(isnan(quick));
    EXPECT_EQ(quick.backend().sign(), SoftwareExtended(nan).backend().sign());
  }
}

TEST(SoftwarePeriods, AreTheCyclePeriods) {
  for (std::size_t cycle = 0; cycle < CycleCount; ++cycle) {
    EXPECT_EQ(SoftwarePeriods()[cycle], SoftwareExtended(CyclePeriods[cycle])) << cycle + 1;
  }
}

}  // namespace
