/*
 * Turns a day difference into its distance from the nearest whole period: the remainder is taken
 * in Format's extended type, then folded in double. The one-cycle and six-cycle templates share
 * DistanceOf, which expects a difference already converted.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "CyclePeriods.h"
#include "ExtendedRemainder.h"

// The distance steps for an extended format. Format gives the type, converts the difference,
// and holds the periods already converted.

inline double FoldToNearestPeriod(double remainder, double period) {
  // Past the half, the next period is nearer: for 1748 days and period 23.688, the remainder
  // 18.744 exceeds 11.844 and folds to 4.944.
  return remainder <= period / 2 ? remainder : period - remainder;
}

template <typename Format>
double DistanceOf(std::size_t index, const typename Format::Extended& difference) {
  const double remainder = ExtendedRemainderOf(difference, Format::Period(index));
  return FoldToNearestPeriod(remainder, CyclePeriods[index]);
}

template <typename Format>
double DistanceIn(std::int32_t cycle, double difference) {
  // Cycles count from 1 and the arrays from 0, with no check here.
  return DistanceOf<Format>(static_cast<std::size_t>(cycle - 1), Format::Convert(difference));
}

template <typename Format>
std::array<double, CycleCount> DistancesIn(double difference) {
  const typename Format::Extended extendedDifference = Format::Convert(difference);
  std::array<double, CycleCount> distances{};
  for (std::size_t index = 0; index < distances.size(); ++index) {
    distances[index] = DistanceOf<Format>(index, extendedDifference);
  }
  return distances;
}
