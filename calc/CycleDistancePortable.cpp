#include <cstddef>

#include "CycleDistance.h"
#include "CycleDistanceSteps.h"
#include "PortableExtended.h"

// Kept apart from the hardware path, so that a program that does not use the software format
// does not link it, nor run the start-up code that Boost.Multiprecision brings.

namespace {

// The difference converted once per call, the periods once for all.
struct PortableFormat {
  using Extended = PortableExtended;
  static Extended Convert(double value) { return ToPortableExtended(value); }
  static const Extended& Period(std::size_t index) { return PortablePeriods()[index]; }
};

}  // namespace

double CycleDistancePortable(std::int32_t cycle, double difference) {
  return DistanceIn<PortableFormat>(cycle, difference);
}

std::array<double, CycleCount> CycleDistancesPortable(double difference) {
  return DistancesIn<PortableFormat>(difference);
}
