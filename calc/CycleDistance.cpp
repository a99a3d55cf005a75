#include "CycleDistance.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "CyclePeriods.h"
#include "ExtendedRemainder.h"

namespace {

using PortableExtended = boost::multiprecision::cpp_bin_float_double_extended;

double FoldToNearestPeriod(double remainder, double period) {
  return remainder <= period / 2 ? remainder : period - remainder;
}

template <typename Extended>
double DistanceIn(std::int32_t cycle, double difference) {
  const double period = CyclePeriods[static_cast<std::size_t>(cycle - 1)];
  return FoldToNearestPeriod(ExtendedRemainder<Extended>(difference, period), period);
}

}  // namespace

double CycleDistancePortable(std::int32_t cycle, double difference) {
  return DistanceIn<PortableExtended>(cycle, difference);
}

#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED
double CycleDistanceHardware(std::int32_t cycle, double difference) {
  return DistanceIn<long double>(cycle, difference);
}
#endif

double CycleDistance(std::int32_t cycle, double difference) {
#if defined(BIOCOMPAT_HAS_HARDWARE_EXTENDED) && !defined(BIOCOMPAT_FORCE_PORTABLE_EXTENDED)
  return CycleDistanceHardware(cycle, difference);
#else
  return CycleDistancePortable(cycle, difference);
#endif
}
