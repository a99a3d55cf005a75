#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DistanceSteps.h"

#ifdef BIOCOMPAT_LONG_DOUBLE_IS_X87

namespace {

// Every whole number up to here is a double; two dates are at most about 2^40 days apart.
constexpr double LargestDifference = 9007199254740992.0;  // 2^53

std::string Exact(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value << " (" << std::hexfloat << value << ")";
  return text.str();
}

// The first cycle in which the two formats give different bits, so that a differing zero sign
// or NaN shows too.
testing::AssertionResult FormatsAgree(double difference) {
  const std::array<double, CycleCount> longDouble = CycleDistancesInLongDouble(difference);
  const std::array<double, CycleCount> software = CycleDistancesInSoftware(difference);
  for (std::size_t cycle = 0; cycle < software.size(); ++cycle) {
    if (std::bit_cast<std::uint64_t>(longDouble[cycle]) !=
        std::bit_cast<std::uint64_t>(software[cycle])) {
      return testing::AssertionFailure()
             << "difference " << Exact(difference) << ", cycle " << cycle + 1 << ": long double "
             << Exact(longDouble[cycle]) << ", software " << Exact(software[cycle]);
    }
  }
  return testing::AssertionSuccess();
}

// The whole numbers and the doubles closest to a target, on both sides.
void AddNeighbours(long double target, std::vector<double>& differences) {
  const long double whole = std::nearbyint(target);
  for (int step = -2; step <= 2; ++step) {
    const long double neighbour = whole + step;
    if (neighbour >= 0 && neighbour <= LargestDifference) {
      differences.push_back(static_cast<double>(neighbour));
    }
  }
  const double nearest = static_cast<double>(target);
  differences.push_back(nearest);
  double below = nearest;
  double above = nearest;
  for (int step = 0; step < 2; ++step) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, LargestDifference);
    differences.push_back(below);
    differences.push_back(above);
  }
}

// Next to k whole and k + 1/2 periods of each cycle the quotient's fraction lies near 0, 1/2
// or 1, where a rounding too many or too few, or a bit of precision more or less, turns the
// remainder or the fold. Every k at first, then about 24 for each doubling up to 2^53.
std::vector<double> DifferencesNextToPeriods() {
  std::vector<double> differences;
  for (const double period : CyclePeriods) {
    for (long double k = 0; k * period <= LargestDifference;
         k = k < 1024 ? k + 1 : std::floor(k * 1.03L)) {
      AddNeighbours(k * period, differences);
      AddNeighbours((k + 0.5L) * period, differences);
    }
  }
  return differences;
}

// Random differences weighted in the way of TestFloat: the exponent uniform, so that small and
// large differences are equally likely, and the significand random, a run of ones (the longest
// carries) or cut to a whole number, as the program's differences are.
std::vector<double> WeightedRandomDifferences(int count) {
  std::mt19937_64 generator(20261222);
  std::uniform_int_distribution<int> exponents(-8, 52);
  std::uniform_int_distribution<int> bitPositions(0, 51);
  std::uniform_int_distribution<std::uint64_t> fractions(0, (std::uint64_t{1} << 52) - 1);
  std::vector<double> differences;
  for (int i = 0; i < count; ++i) {
    std::uint64_t fraction = fractions(generator);
    if (i % 3 == 1) {
      const int from = bitPositions(generator);
      const int to = bitPositions(generator);
      const int low = std::min(from, to);
      const int length = std::max(from, to) - low + 1;
      fraction = ((std::uint64_t{1} << length) - 1) << low;
    }
    const double significand = static_cast<double>((std::uint64_t{1} << 52) | fraction);
    double difference = std::ldexp(significand, exponents(generator) - 52);
    if (i % 3 == 2) {
      difference = std::trunc(difference);
    }
    differences.push_back(difference);
  }
  return differences;
}

TEST(ExtendedFormatsAgreement, NextToWholeAndHalfPeriods) {
  for (const double difference : DifferencesNextToPeriods()) {
    ASSERT_TRUE(FormatsAgree(difference));
  }
}

TEST(ExtendedFormatsAgreement, OnWeightedRandomDifferences) {
  for (const double difference : WeightedRandomDifferences(100'000)) {
    ASSERT_TRUE(FormatsAgree(difference));
  }
}

}  // namespace

#endif
