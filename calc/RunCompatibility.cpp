/*
 * Carries six texts through conversion, month check, day numbers and cycle distances to a filled
 * outcome. Conversions and checks come before the arithmetic, so an exception leaves no partial
 * result.
 */
#include "RunCompatibility.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "CycleDistance.h"
#include "DayNumber.h"
#include "EMonthRangeError.h"
#include "StrToInt.h"

namespace {

// DayNumber indexes MonthStarts with month - 1 unchecked, so both months must pass here first. The
// message quotes the text as typed, not the converted number.
void RequireMonth(std::int32_t month, std::string_view text) {
  if (month < 1 || month > 12) {
    throw EMonthRangeError("'", text, "' is not a valid month, expected 1 to 12");
  }
}

// The fragments bring their own leading blanks, so joining them in cycle order needs no separator.
std::string ComposeResultLine(const std::array<bool, CycleCount>& harmonious) {
  std::string line = " ";
  for (std::size_t cycle = 0; cycle < harmonious.size(); ++cycle) {
    if (harmonious[cycle]) {
      line += ResultFragments[cycle];
    }
  }
  return line;
}

}  // namespace

RunOutcome RunCompatibility(std::string_view day1, std::string_view month1, std::string_view year1,
                            std::string_view day2, std::string_view month2,
                            std::string_view year2) {
  // The partners interleave: an error names the first bad text in this order.
  const std::int32_t day1Value = StrToInt(day1);
  const std::int32_t day2Value = StrToInt(day2);
  const std::int32_t month1Value = StrToInt(month1);
  const std::int32_t month2Value = StrToInt(month2);
  const std::int32_t year1Value = StrToInt(year1);
  const std::int32_t year2Value = StrToInt(year2);
  RequireMonth(month1Value, month1);
  RequireMonth(month2Value, month2);

  const double dayNumber1 = DayNumber(day1Value, month1Value, year1Value);
  const double dayNumber2 = DayNumber(day2Value, month2Value, year2Value);
  // The absolute value makes the partners' order irrelevant and gives CycleDistances the
  // non-negative difference it requires.
  const double difference = std::fabs(dayNumber2 - dayNumber1);

  RunOutcome outcome;
  outcome.Distances = CycleDistances(difference);
  for (std::size_t cycle = 0; cycle < outcome.Distances.size(); ++cycle) {
    // Strictly below: a distance of exactly 1 day is not harmonious. For 1748 days, cycle 4
    // (period 5.922) leaves about 0.978 and counts.
    outcome.Harmonious[cycle] = outcome.Distances[cycle] < HarmonyThreshold;
    outcome.AnyHarmonious = outcome.AnyHarmonious || outcome.Harmonious[cycle];
  }
  if (outcome.AnyHarmonious) {
    outcome.ResultLine = ComposeResultLine(outcome.Harmonious);
  }
  return outcome;
}
