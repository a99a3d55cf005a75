#include "DayNumber.h"

double DayNumber(std::int32_t day, std::int32_t month, std::int32_t year) {
  // 64 bits: 365 * (year - 1900) leaves the 32-bit range for years far from 1900.
  const std::int64_t years = std::int64_t{year} - 1900;
  const std::int64_t leapDays = years > 0 ? years / 4 : 0;
  const std::int64_t days = years * 365 + leapDays + MonthStarts[month - 1] + day;
  // |days| < 2^41, well inside the range where a double is exact.
  return static_cast<double>(days);
}
