#pragma once

#include <string_view>

#include "RunOutcome.h"

// One compatibility run on the six field texts, each exactly as its field holds it.
// Converts them in the order day 1, day 2, month 1, month 2, year 1, year 2; the first text
// that is not an integer throws EConvertError. A month outside 1 to 12 then throws
// EMonthRangeError (partner 1's first). Nothing is computed after an error.
RunOutcome RunCompatibility(std::string_view day1, std::string_view month1, std::string_view year1,
                            std::string_view day2, std::string_view month2, std::string_view year2);
