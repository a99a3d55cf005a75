/*
 * Binds the distance templates to one extended format chosen at compile time, so that callers pass
 * and receive plain doubles and the single-cycle and six-cycle functions calculate in the same
 * format.
 */
#include "CycleDistance.h"

#include "DistanceSteps.h"

#ifdef BIOCOMPAT_PROGRAM_USES_SOFTWARE_EXTENDED
#include "SoftwareExtended.h"
using ProgramFormat = SoftwareFormat;
#else
using ProgramFormat = LongDoubleFormat;
#endif

double CycleDistance(std::int32_t cycle, double difference) {
  return CycleDistanceIn<ProgramFormat>(cycle, difference);
}

std::array<double, CycleCount> CycleDistances(double difference) {
  return CycleDistancesIn<ProgramFormat>(difference);
}

#ifdef BIOCOMPAT_LONG_DOUBLE_IS_X87
std::array<double, CycleCount> CycleDistancesInLongDouble(double difference) {
  return CycleDistancesIn<LongDoubleFormat>(difference);
}
#endif
