#pragma once

#include <array>
#include <cstddef>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "CycleDistance.h"

// The extended format in software: a 64-bit significand, as the x87 format has, for platforms
// whose long double is another format.
using SoftwareExtended = boost::multiprecision::cpp_bin_float_double_extended;

// The double's exact value. Boost's own conversion gets there through a loop of partial
// additions, which cost about as much as the arithmetic of a whole cycle.
SoftwareExtended ToSoftwareExtended(double value);

// CyclePeriods, converted once.
const std::array<SoftwareExtended, CycleCount>& SoftwarePeriods();

struct SoftwareFormat {
  using Extended = SoftwareExtended;
  static Extended Convert(double value) { return ToSoftwareExtended(value); }
  static const Extended& Period(std::size_t index) { return SoftwarePeriods()[index]; }
};
