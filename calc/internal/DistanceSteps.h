#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "CycleDistance.h"

// The steps of CycleDistance, for any extended type with a 64-bit significand. Every rounding
// is part of the result, so the code that instantiates them is built without floating-point
// contraction (the calc_internals target says so).

// Steps 1 to 3: how far past a whole number of periods the difference lies, in the extended
// type, rounded to a double once at the end. The extended quotient and product decide the
// verdict at the threshold: in plain doubles a difference of 1 comes out as
// 0.9999999999999999 for cycle 1. Takes the operands already converted, so that a constant
// period is converted once.
template <typename Extended>
double ExtendedRemainder(const Extended& difference, const Extended& period) {
  using std::trunc;  // Extended may bring its own through argument-dependent lookup.
  const Extended quotient = difference / period;
  // Both operands named: Boost's overload for a temporary right operand subtracts the other
  // way round and negates, which turns 0 - 0 into -0.
  const Extended whole(trunc(quotient));
  const Extended fraction = quotient - whole;
  const Extended remainder = fraction * period;
  return static_cast<double>(remainder);
}

// Step 4: the distance to the nearer whole number of periods; the subtraction is exact.
inline double FoldToNearestPeriod(double remainder, double period) {
  return remainder <= period / 2 ? remainder : period - remainder;
}

// A Format names the extended type, converts the difference, and holds the periods already
// converted.
template <typename Format>
double DistanceAt(std::size_t index, const typename Format::Extended& difference) {
  const double remainder = ExtendedRemainder(difference, Format::Period(index));
  return FoldToNearestPeriod(remainder, CyclePeriods[index]);
}

template <typename Format>
double CycleDistanceIn(std::int32_t cycle, double difference) {
  return DistanceAt<Format>(static_cast<std::size_t>(cycle - 1), Format::Convert(difference));
}

template <typename Format>
std::array<double, CycleCount> CycleDistancesIn(double difference) {
  const typename Format::Extended extendedDifference = Format::Convert(difference);
  std::array<double, CycleCount> distances{};
  for (std::size_t index = 0; index < distances.size(); ++index) {
    distances[index] = DistanceAt<Format>(index, extendedDifference);
  }
  return distances;
}

#if LDBL_MANT_DIG == 64
#define BIOCOMPAT_LONG_DOUBLE_IS_X87 1

// The hardware's own extended format: long double is the x87 format here.
struct LongDoubleFormat {
  using Extended = long double;
  static Extended Convert(double value) { return value; }
  static Extended Period(std::size_t index) { return CyclePeriods[index]; }
};

// CycleDistances through long double, whatever the build chose for the program.
std::array<double, CycleCount> CycleDistancesInLongDouble(double difference);
#endif

// CycleDistances through the software implementation of the format, on any platform.
std::array<double, CycleCount> CycleDistancesInSoftware(double difference);

// The program computes in the software format where long double is another format, or where
// the build asks for it.
#if !defined(BIOCOMPAT_LONG_DOUBLE_IS_X87) || defined(BIOCOMPAT_FORCE_SOFTWARE_EXTENDED)
#define BIOCOMPAT_PROGRAM_USES_SOFTWARE_EXTENDED 1
#endif
