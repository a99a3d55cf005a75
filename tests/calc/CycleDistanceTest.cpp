#include "CycleDistance.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "CyclePeriods.h"
#include "ExtendedRemainder.h"

namespace {

using DistanceFunction = double (*)(std::int32_t, double);

struct ArithmeticPath {
  std::string name;
  DistanceFunction distance;
};

void PrintTo(const ArithmeticPath& path, std::ostream* out) {
  *out << path.name;
}

std::vector<ArithmeticPath> Paths() {
  std::vector<ArithmeticPath> paths = {{"Default", CycleDistance},
                                       {"Portable", CycleDistancePortable}};
#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED
  paths.push_back({"Hardware", CycleDistanceHardware});
#endif
  return paths;
}

struct DistanceRow {
  double difference;
  std::array<double, CycleCount> distances;
};

void PrintTo(const DistanceRow& row, std::ostream* out) {
  *out << "difference " << row.difference;
}

// Exact doubles, written as the shortest decimal that names each.
const std::vector<DistanceRow> DistanceTable = {
    {0, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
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

class DistanceTableTest : public testing::TestWithParam<std::tuple<ArithmeticPath, DistanceRow>> {};

TEST_P(DistanceTableTest, GivesTheExactDouble) {
  const auto& [path, row] = GetParam();
  for (std::int32_t cycle = 1; cycle <= CycleCount; ++cycle) {
    EXPECT_EQ(path.distance(cycle, row.difference), row.distances[cycle - 1])
        << "difference " << row.difference << ", cycle " << cycle;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DistanceTableTest,
                         testing::Combine(testing::ValuesIn(Paths()),
                                          testing::ValuesIn(DistanceTable)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" +
                                  std::to_string(
                                      static_cast<int>(std::get<1>(info.param).difference));
                         });

TEST(CycleDistances, GiveAllSixAtOnce) {
  for (const DistanceRow& row : DistanceTable) {
    EXPECT_EQ(CycleDistances(row.difference), row.distances) << "difference " << row.difference;
    EXPECT_EQ(CycleDistancesPortable(row.difference), row.distances)
        << "difference " << row.difference;
  }
}

TEST(CyclePeriods, HaveTheirExactBitPatterns) {
  const std::array<std::uint64_t, CycleCount> bits = {
      0x4037b03d6b1a8034, 0x403c6d1680750566, 0x404094f7cae7c54c,
      0x4017b03d6b1a8034, 0x401c6d1680750566, 0x402094f7cae7c54c,
  };
  for (std::size_t i = 0; i < bits.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CyclePeriods[i]), bits[i]) << "cycle " << i + 1;
  }
}

class WholeAndHalfPeriods : public testing::TestWithParam<ArithmeticPath> {};

TEST_P(WholeAndHalfPeriods, GiveZeroAndTheHalfPeriod) {
  const DistanceFunction distance = GetParam().distance;
  for (std::int32_t cycle = 1; cycle <= CycleCount; ++cycle) {
    const double period = CyclePeriods[cycle - 1];
    EXPECT_EQ(distance(cycle, period), 0.0) << "cycle " << cycle;
    EXPECT_EQ(distance(cycle, 2 * period), 0.0) << "cycle " << cycle;
    EXPECT_EQ(distance(cycle, period / 2), period / 2) << "cycle " << cycle;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WholeAndHalfPeriods, testing::ValuesIn(Paths()),
                         [](const auto& info) { return info.param.name; });

// The reason for the extended format: plain doubles would call dates one day apart
// harmonious in cycles 1 and 4.
TEST(ExtendedRemainder, PlainDoublesGetADifferenceOfOneWrong) {
  EXPECT_EQ(ExtendedRemainder<double>(1.0, CyclePeriods[0]), 0.9999999999999999);
  EXPECT_EQ(ExtendedRemainder<double>(1.0, CyclePeriods[3]), 0.9999999999999999);
  for (const ArithmeticPath& path : Paths()) {
    EXPECT_EQ(path.distance(1, 1.0), 1.0) << path.name;
    EXPECT_EQ(path.distance(4, 1.0), 1.0) << path.name;
  }
}

}  // namespace
