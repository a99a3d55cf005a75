#include "PortableExtended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

PortableExtended ToPortableExtended(double value) {
  if (value == 0 || !std::isfinite(value)) {
    return PortableExtended(value);  // keeps the zero's sign, infinities and NaN
  }
  // value = significand * 2^exponent with 0.5 <= |significand| < 1, so the significand's 53
  // bits make an exact integer, and the extended format holds both it and the exponent.
  int exponent = 0;
  const double significand = std::frexp(value, &exponent);
  const auto integer = static_cast<std::int64_t>(std::ldexp(significand, DBL_MANT_DIG));
  return ldexp(PortableExtended(integer), exponent - DBL_MANT_DIG);
}

const std::array<PortableExtended, CycleCount>& PortablePeriods() {
  static const std::array<PortableExtended, CycleCount> periods = [] {
    std::array<PortableExtended, CycleCount> converted;
    for (std::size_t cycle = 0; cycle < converted.size(); ++cycle) {
      converted[cycle] = ToPortableExtended(CyclePeriods[cycle]);
    }
    return converted;
  }();
  return periods;
}
