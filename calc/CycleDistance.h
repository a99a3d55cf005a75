#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "CyclePeriods.h"

// Distance in days from the difference to the nearest whole number of the cycle's periods,
// from 0 to half a period. Precondition: 1 <= cycle <= 6, difference >= 0.
// Uses the hardware extended format where the platform has it, else the portable one.
double CycleDistance(std::int32_t cycle, double difference);

// CycleDistance of cycles 1 to 6 (index 0 is cycle 1), computed in one call: six separate
// calls cost several times as much as the arithmetic itself.
std::array<double, CycleCount> CycleDistances(double difference);

// The same, always through the software implementation of the extended format.
double CycleDistancePortable(std::int32_t cycle, double difference);
std::array<double, CycleCount> CycleDistancesPortable(double difference);

#if LDBL_MANT_DIG == 64
#define BIOCOMPAT_HAS_HARDWARE_EXTENDED 1
// The same, through long double, which is the x87 extended format on this platform.
double CycleDistanceHardware(std::int32_t cycle, double difference);
#endif
