#include "CycleDistance.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "CyclePeriods.h"

#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED

namespace {

// Compares bit patterns, so that a differing zero sign or NaN would show too.
void ExpectSameDistance(double difference) {
  for (std::int32_t cycle = 1; cycle <= CycleCount; ++cycle) {
    const double hardware = CycleDistanceHardware(cycle, difference);
    const double portable = CycleDistancePortable(cycle, difference);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(hardware), std::bit_cast<std::uint64_t>(portable))
        << "difference " << difference << ", cycle " << cycle << ": hardware " << hardware
        << ", portable " << portable;
  }
}

TEST(ExtendedPathsAgreement, OnEveryDifferenceUpToAMillion) {
  for (std::int64_t difference = 0; difference <= 1'000'000; ++difference) {
    ExpectSameDistance(static_cast<double>(difference));
  }
}

// 2^40 is about the largest difference that two 32-bit dates give.
TEST(ExtendedPathsAgreement, OnAMillionRandomDifferencesUpTo2To40) {
  std::mt19937_64 generator(20261222);
  std::uniform_int_distribution<std::int64_t> differences(0, std::int64_t{1} << 40);
  for (int i = 0; i < 1'000'000; ++i) {
    ExpectSameDistance(static_cast<double>(differences(generator)));
  }
}

}  // namespace

#endif
