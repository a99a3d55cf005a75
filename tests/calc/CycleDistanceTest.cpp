/*
 * Checks the distances that a difference in days gives in each cycle against a table of exact
 * doubles, then against values that follow from the periods themselves. Each calculation is
 * wrapped as one function from a difference to an array of distances, so both parameterized suites
 * run unchanged on whatever Calculations() lists for the build. Results are compared without a
 * tolerance, and a last test pins the bits of the periods that these results depend on.
 */
#include "CycleDistance.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "DistanceSteps.h"

namespace {

using Distances = std::array<double, CycleCount>;

// The program's two entry points, and the extended format that the program does not use,
// where the platform has one: other builds of the program use it.
struct Calculation {
  std::string name;
  Distances (*distances)(double difference);
};

void PrintTo(const Calculation& calculation, std::ostream* out) {
  *out << calculation.name;
}

// CycleDistance counts cycles from 1 and the array from 0, so cycle 1 goes to index 0, as in the
// result of CycleDistances.
Distances OneCycleAtATime(double difference) {
  Distances distances{};
  for (std::int32_t cycle = 1; cycle <= CycleCount; ++cycle) {
    distances[cycle - 1] = CycleDistance(cycle, difference);
  }
  return distances;
}

std::vector<Calculation> Calculations() {
  std::vector<Calculation> calculations = {{"CycleDistance", OneCycleAtATime},
                                           {"CycleDistances", CycleDistances}};
#ifndef BIOCOMPAT_PROGRAM_USES_SOFTWARE_EXTENDED
  calculations.push_back({"Software", CycleDistancesInSoftware});
#elif defined(BIOCOMPAT_LONG_DOUBLE_IS_X87)
  calculations.push_back({"LongDouble", CycleDistancesInLongDouble});
#endif
  return calculations;
}

// The distance is to the nearest whole multiple of the period. With cycle 1's period of
// 23.68843717, 12 days lie 11.68843717 before one period and 24 days lie 0.31156283 after it.
struct DistanceRow {
  double difference;
  Distances distances;
};

void PrintTo(const DistanceRow& row, std::ostream* out) {
  *out << "difference " << row.difference;
}

// Exact doubles, written as the shortest decimal that names each.
const std::vector<DistanceRow> DistanceTable = {
    {0, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    // Exactly 1.0 in every cycle: plain double steps give 0.9999999999999999 in cycles 1 and 4.
    {1, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {2, {2.0, 2.0, 2.0, 2.0, 2.0, 2.0}},
    {3, {3.0, 3.0, 3.0, 2.9221092925, 3.0, 3.0}},
    {12, {11.68843717, 12.0, 12.0, 0.15578141499999987, 2.2130623000000007, 3.7090469924999994}},
    {24,
     {0.31156282999999974, 4.426124600000001, 9.163812030000003, 0.31156282999999974,
      2.680406549999999, 0.8728590225000019}},
    {365,
     {9.673442449999996, 4.539619800000018, 0.19806766999997194, 2.170776135000004,
      2.566911349999982, 0.19806766999997194}},
    {1748,
     {4.94435058000002, 14.006399399999914, 9.682037590000135, 0.9777587124999806,
      0.20666290000008658, 1.3910845825001346}},
};

class DistanceTableTest : public testing::TestWithParam<std::tuple<Calculation, DistanceRow>> {};

TEST_P(DistanceTableTest, GivesTheExactDoubles) {
  const auto& [calculation, row] = GetParam();
  // A result that is off in its last bit fails here; only the sign of a zero goes unnoticed, since
  // -0.0 == 0.0.
  EXPECT_EQ(calculation.distances(row.difference), row.distances);
}

INSTANTIATE_TEST_SUITE_P(Table, DistanceTableTest,
                         testing::Combine(testing::ValuesIn(Calculations()),
                                          testing::ValuesIn(DistanceTable)),
                         [](const auto& info) {
                           // The cast drops any fraction, so rows must differ in their whole part:
                           // GoogleTest refuses duplicate test names.
                           return std::get<0>(info.param).name + "_" +
                                  std::to_string(
                                      static_cast<int>(std::get<1>(info.param).difference));
                         });

class WholeAndHalfPeriods : public testing::TestWithParam<Calculation> {};

TEST_P(WholeAndHalfPeriods, GiveZeroAndTheHalfPeriod) {
  const auto distances = GetParam().distances;
  for (std::size_t cycle = 0; cycle < CyclePeriods.size(); ++cycle) {
    // Doubling and halving a double are exact here, so the expected values need no rounding. Half
    // a period is equally far from both neighbouring multiples, so either way of folding gives
    // period / 2. Only this cycle's element is compared, as the difference is built from its
    // period.
    const double period = CyclePeriods[cycle];
    EXPECT_EQ(distances(period)[cycle], 0.0) << "cycle " << cycle + 1;
    EXPECT_EQ(distances(2 * period)[cycle], 0.0) << "cycle " << cycle + 1;
    EXPECT_EQ(distances(period / 2)[cycle], period / 2) << "cycle " << cycle + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Calculations, WholeAndHalfPeriods, testing::ValuesIn(Calculations()),
                         [](const auto& info) { return info.param.name; });

// The second row repeats the first with the exponent lowered by two, so cycles 4 to 6 have exactly
// a quarter of the periods of cycles 1 to 3.
TEST(CyclePeriods, HaveTheirExactBitPatterns) {
  const std::array<std::uint64_t, CycleCount> bits = {
      0x4037b03d6b1a8034, 0x403c6d1680750566, 0x404094f7cae7c54c,
      0x4017b03d6b1a8034, 0x401c6d1680750566, 0x402094f7cae7c54c,
  };
  for (std::size_t i = 0; i < bits.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CyclePeriods[i]), bits[i]) << "cycle " << i + 1;
  }
}

}  // namespace
