#pragma once

#include <array>
#include <cstdint>

inline constexpr int CycleCount = 6;

// Period in days of cycles 1 to 6 (index 0 is cycle 1). Cycles 4 to 6 are exactly a quarter
// of cycles 1 to 3: division by 4 only lowers the exponent.
inline constexpr std::array<double, CycleCount> CyclePeriods = {
    23.68843717, 28.4261246, 33.16381203, 23.68843717 / 4, 28.4261246 / 4, 33.16381203 / 4,
};

// Distance in days from the difference to the nearest whole number of the cycle's periods,
// from 0 to half a period. Precondition: 1 <= cycle <= 6, difference >= 0.
// Test seam: the program calls CycleDistances below; the tests hold it to this, one cycle at
// a time.
double CycleDistance(std::int32_t cycle, double difference);

// CycleDistance of cycles 1 to 6 (index 0 is cycle 1) in one call, as a run needs them: the
// difference is converted to the extended format once, not six times.
std::array<double, CycleCount> CycleDistances(double difference);
