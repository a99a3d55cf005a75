#pragma once

#include <array>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "CyclePeriods.h"

// The software extended format: a 64-bit significand, as the x87 format has.
using PortableExtended = boost::multiprecision::cpp_bin_float_double_extended;

// The double's exact value. Boost's own conversion gets there through a loop of partial
// additions, which cost about as much as the arithmetic of a whole cycle.
PortableExtended ToPortableExtended(double value);

// CyclePeriods, converted once.
const std::array<PortableExtended, CycleCount>& PortablePeriods();
