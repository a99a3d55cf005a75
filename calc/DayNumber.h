#pragma once

#include <array>
#include <cstdint>

// Day of the year on which each month begins in a common year (1 January is day 1).
// There is no leap-year variant: leap days come from the leap count alone.
inline constexpr std::array<std::int32_t, 12> MonthStarts = {1,   32,  60,  91,  121, 152,
                                                             182, 213, 244, 274, 305, 335};

// Whole days on a scale on which 1 January 1900 is day 2. Every fourth year after 1900 is a
// leap year (no century rule), counted for the whole of that year; years up to 1900 get no
// leap days. Day and year are used as given, so any 32-bit year gives its exact number.
// Precondition: 1 <= month <= 12.
double DayNumber(std::int32_t day, std::int32_t month, std::int32_t year);
