#include "CycleDistance.h"

#include <cstddef>

#include "CycleDistanceSteps.h"

#ifdef BIOCOMPAT_HAS_HARDWARE_EXTENDED

namespace {

struct HardwareFormat {
  using Extended = long double;
  static Extended Convert(double value) { return value; }
  static Extended Period(std::size_t index) { return CyclePeriods[index]; }
};

}  // namespace

double CycleDistanceHardware(std::int32_t cycle, double difference) {
  return DistanceIn<HardwareFormat>(cycle, difference);
}

#endif

#if defined(BIOCOMPAT_HAS_HARDWARE_EXTENDED) && !defined(BIOCOMPAT_FORCE_PORTABLE_EXTENDED)

double CycleDistance(std::int32_t cycle, double difference) {
  return DistanceIn<HardwareFormat>(cycle, difference);
}

std::array<double, CycleCount> CycleDistances(double difference) {
  return DistancesIn<HardwareFormat>(difference);
}

#else

double CycleDistance(std::int32_t cycle, double difference) {
  return CycleDistancePortable(cycle, difference);
}

std::array<double, CycleCount> CycleDistances(double difference) {
  return CycleDistancesPortable(difference);
}

#endif
