#include "SoftwareExtended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "DistanceSteps.h"

// Kept apart from the rest of the calculation, so that a program that uses the hardware's
// format links neither this nor the start-up code that Boost.Multiprecision brings.

namespace {

// Zero, the infinities and NaN made as Boost's conversion from a double makes them, without
// that conversion: its general path rounds through a policy whose error message is formatted
// with a string stream, which would link the C++ library's streams and locales.
SoftwareExtended SpecialSoftwareExtended(double value) {
  using Backend = SoftwareExtended::backend_type;
  SoftwareExtended special;  // zero significand bits, as all three have
  Backend& backend = special.backend();
  backend.exponent() = value == 0          ? Backend::exponent_zero
                       : std::isnan(value) ? Backend::exponent_nan
                                           : Backend::exponent_infinity;
  backend.sign() = !std::isnan(value) && std::signbit(value);
  return special;
}

}  // namespace

SoftwareExtended ToSoftwareExtended(double value) {
  if (value == 0 || !std::isfinite(value)) {
    return SpecialSoftwareExtended(value);
  }
  // value = significand * 2^exponent with 0.5 <= |significand| < 1, so the significand's 53
  // bits make an exact integer, and the extended format holds both it and the exponent.
  int exponent = 0;
  const double significand = std::frexp(value, &exponent);
  const auto integer = static_cast<std::int64_t>(std::ldexp(significand, DBL_MANT_DIG));
  return ldexp(SoftwareExtended(integer), exponent - DBL_MANT_DIG);
}

const std::array<SoftwareExtended, CycleCount>& SoftwarePeriods() {
  static const std::array<SoftwareExtended, CycleCount> periods = [] {
    std::array<SoftwareExtended, CycleCount> converted;
    for (std::size_t cycle = 0; cycle < converted.size(); ++cycle) {
      converted[cycle] = ToSoftwareExtended(CyclePeriods[cycle]);
    }
    return converted;
  }();
  return periods;
}

std::array<double, CycleCount> CycleDistancesInSoftware(double difference) {
  return CycleDistancesIn<SoftwareFormat>(difference);
}
