#include "CycleDistance.h"

#include <cstddef>

#include "CyclePeriods.h"
#include "ExtendedRemainder.h"
#include "PortableExtended.h"

namespace {

// How each format gets its operands: the difference converted once per call, the periods
// converted once for all.
struct PortableFormat {
  using Extended = PortableExtended;
  static Extended Convert(double value) { return ToPortableExtended(value); }
  static const Extended& Period(std::size_t index) { return PortablePeriods()[index]; }
};

#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED
struct HardwareFormat {
  using Extended = long double;
  static Extended Convert(double value) { return value; }
  static Extended Period(std::size_t index) { return CyclePeriods[index]; }
};
#endif

#if defined(BIOCOMPAT_HAS_HARDWARE_EXTENDED) && !defined(BIOCOMPAT_FORCE_PORTABLE_EXTENDED)
using DefaultFormat = HardwareFormat;
#else
using DefaultFormat = PortableFormat;
#endif

double FoldToNearestPeriod(double remainder, double period) {
  return remainder <= period / 2 ? remainder : period - remainder;
}

template <typename Format>
double DistanceOf(std::size_t index, const typename Format::Extended& difference) {
  const double remainder = ExtendedRemainderOf(difference, Format::Period(index));
  return FoldToNearestPeriod(remainder, CyclePeriods[index]);
}

template <typename Format>
double DistanceIn(std::int32_t cycle, double difference) {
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

}  // namespace

double CycleDistancePortable(std::int32_t cycle, double difference) {
  return DistanceIn<PortableFormat>(cycle, difference);
}

#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED
double CycleDistanceHardware(std::int32_t cycle, double difference) {
  return DistanceIn<HardwareFormat>(cycle, difference);
}
#endif

double CycleDistance(std::int32_t cycle, double difference) {
  return DistanceIn<DefaultFormat>(cycle, difference);
}

std::array<double, CycleCount> CycleDistances(double difference) {
  return DistancesIn<DefaultFormat>(difference);
}
