#pragma once

#include <array>

inline constexpr int CycleCount = 6;

// Period in days of cycles 1 to 6 (index 0 is cycle 1). Cycles 4 to 6 are exactly a quarter
// of cycles 1 to 3: division by 4 only lowers the exponent.
inline constexpr std::array<double, CycleCount> CyclePeriods = {
    23.68843717, 28.4261246, 33.16381203, 23.68843717 / 4, 28.4261246 / 4, 33.16381203 / 4,
};
