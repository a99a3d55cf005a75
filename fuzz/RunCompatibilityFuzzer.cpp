// Any bytes as the six field texts (day, month and year of partner 1, then of partner 2),
// split at the first five line feeds; the sixth text keeps the rest, missing ones are empty.
// An error names exactly the first text that fails in the conversion order, then the first
// month out of range; a run that succeeds gives the same outcome with the partners swapped.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CycleDistance.h"
#include "EConvertError.h"
#include "EMonthRangeError.h"
#include "FuzzCheck.h"
#include "PlainIntegerCheck.h"
#include "RunCompatibility.h"

namespace {

using FieldTexts = std::array<std::string_view, 6>;

FieldTexts SplitIntoTexts(std::string_view input) {
  FieldTexts texts;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) {
      texts[i] = input;
      input = {};
    } else {
      texts[i] = input.substr(0, end);
      input.remove_prefix(end + 1);
    }
  }
  texts.back() = input;
  return texts;
}

enum class ErrorKind { None, Convert, MonthRange };

struct ExpectedError {
  ErrorKind kind = ErrorKind::None;
  std::string message;
};

// Day 1, day 2, month 1, month 2, year 1, year 2; then partner 1's month, then partner 2's.
ExpectedError ExpectedErrorFor(const FieldTexts& texts) {
  for (const std::size_t index : {0, 3, 1, 4, 2, 5}) {
    if (!PlainInteger(texts[index])) {
      return {ErrorKind::Convert,
              "'" + std::string(texts[index]) + "' is not a valid integer value"};
    }
  }
  for (const std::size_t index : {1, 4}) {
    const std::int32_t month = *PlainInteger(texts[index]);
    if (month < 1 || month > 12) {
      return {ErrorKind::MonthRange,
              "'" + std::string(texts[index]) + "' is not a valid month, expected 1 to 12"};
    }
  }
  return {};
}

RunOutcome RunOn(const FieldTexts& t) {
  return RunCompatibility(t[0], t[1], t[2], t[3], t[4], t[5]);
}

void CheckOutcome(const RunOutcome& outcome) {
  bool anyHarmonious = false;
  for (std::size_t cycle = 0; cycle < CycleCount; ++cycle) {
    const double distance = outcome.Distances[cycle];
    FUZZ_CHECK(std::isfinite(distance));
    FUZZ_CHECK(distance >= 0 && distance <= CyclePeriods[cycle] / 2);
    FUZZ_CHECK(outcome.Harmonious[cycle] == (distance < 1.0));
    anyHarmonious = anyHarmonious || outcome.Harmonious[cycle];
  }
  FUZZ_CHECK(outcome.AnyHarmonious == anyHarmonious);
  FUZZ_CHECK(outcome.ResultLine.empty() == !anyHarmonious);
}

void CheckSwapChangesNothing(const FieldTexts& t, const RunOutcome& outcome) {
  const RunOutcome swapped = RunOn({t[3], t[4], t[5], t[0], t[1], t[2]});
  for (std::size_t cycle = 0; cycle < CycleCount; ++cycle) {
    // Bit patterns, so that even a differing zero sign would show.
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(swapped.Distances[cycle]) ==
               std::bit_cast<std::uint64_t>(outcome.Distances[cycle]));
  }
  FUZZ_CHECK(swapped.Harmonious == outcome.Harmonious);
  FUZZ_CHECK(swapped.AnyHarmonious == outcome.AnyHarmonious);
  FUZZ_CHECK(swapped.ResultLine == outcome.ResultLine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FieldTexts texts =
      SplitIntoTexts(std::string_view(reinterpret_cast<const char*>(data), size));
  const ExpectedError expected = ExpectedErrorFor(texts);
  try {
    const RunOutcome outcome = RunOn(texts);
    FUZZ_CHECK(expected.kind == ErrorKind::None);
    CheckOutcome(outcome);
    CheckSwapChangesNothing(texts, outcome);
  } catch (const EConvertError& error) {
    FUZZ_CHECK(expected.kind == ErrorKind::Convert);
    FUZZ_CHECK(error.Message() == expected.message);
  } catch (const EMonthRangeError& error) {
    FUZZ_CHECK(expected.kind == ErrorKind::MonthRange);
    FUZZ_CHECK(error.Message() == expected.message);
  }
  return 0;
}
