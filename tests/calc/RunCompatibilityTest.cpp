/*
 * Runs the whole calculation, from the six field texts to the distances, the verdicts and the
 * result line, or to the error that stops it. RunOn passes the texts on partner by partner, and
 * the tables supply them with the outcome or message expected. The error cases also fix the order
 * of the checks: both days, both months and both years are converted before a month's range is
 * looked at, so the message names the first bad text in that order.
 */
#include "RunCompatibility.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "EConvertError.h"
#include "EMonthRangeError.h"

namespace {

// Day, month and year of partner 1, then of partner 2, as the fields hold them.
using FieldTexts = std::array<std::string_view, 6>;

// The array holds views and owns no text; the texts used here are string literals, which outlive
// every call.
RunOutcome RunOn(const FieldTexts& t) {
  return RunCompatibility(t[0], t[1], t[2], t[3], t[4], t[5]);
}

const FieldTexts Defaults = {"08", "02", "1955", "22", "11", "1959"};

// The dates have the day numbers 20128 and 21876, so they are 1748 days apart. Cycles 4 and 5 then
// give about 0.978 and 0.207, below the limit of 1.0, while cycle 6 gives 1.391. With no whole
// cycle among the harmonious ones the line starts with three blanks; the lines below that begin
// with T1 start with two.
TEST(RunCompatibility, DefaultDatesAreHarmoniousInCycles4And5) {
  const RunOutcome outcome = RunOn(Defaults);
  EXPECT_EQ(outcome.Distances, CycleDistances(1748));
  EXPECT_EQ(outcome.Harmonious, (std::array<bool, 6>{false, false, false, true, true, false}));
  EXPECT_TRUE(outcome.AnyHarmonious);
  EXPECT_EQ(outcome.ResultLine, "   T1/4  T2/4");
}

struct VerdictCase {
  const char* what;
  FieldTexts texts;
  bool anyHarmonious;
  std::string_view resultLine;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
  *out << c.what;
}

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, ComposeTheResultLine) {
  const VerdictCase& c = GetParam();
  const RunOutcome outcome = RunOn(c.texts);
  EXPECT_EQ(outcome.AnyHarmonious, c.anyHarmonious);
  EXPECT_EQ(outcome.ResultLine, c.resultLine);
  for (std::size_t cycle = 0; cycle < outcome.Distances.size(); ++cycle) {
    // The limit itself is not harmonious. One day gives exactly 1.0 in every cycle, so a distance
    // of 0.9999999999999999 would turn the "one day" case from no harmony into harmony.
    EXPECT_EQ(outcome.Harmonious[cycle], outcome.Distances[cycle] < 1.0) << "cycle " << cycle + 1;
  }

  // Swapping the partners changes nothing.
  const FieldTexts& t = c.texts;
  // The second partner's three texts go first. The distances must match exactly, so the sign of
  // the difference may not leave a trace even in the last bit.
  const RunOutcome swapped = RunOn({t[3], t[4], t[5], t[0], t[1], t[2]});
  EXPECT_EQ(swapped.Distances, outcome.Distances);
  EXPECT_EQ(swapped.Harmonious, outcome.Harmonious);
  EXPECT_EQ(swapped.ResultLine, outcome.ResultLine);
}

// At 24 days cycles 1 and 4 are both about 0.312 and cycle 6 is 0.873, while the other three are
// above 1.0. The other spellings stand for the default dates, 0x16 being 22, and so must give the
// same line.
INSTANTIATE_TEST_SUITE_P(
    Runs, Verdicts,
    testing::Values(VerdictCase{"equal dates",
                                {"8", "2", "1955", "8", "2", "1955"},
                                true,
                                "  T1  T2  T3  T1/4  T2/4  T3/4"},
                    VerdictCase{
                        "24 days", {"1", "5", "1990", "25", "5", "1990"}, true, "  T1  T1/4  T3/4"},
                    VerdictCase{"one day", {"1", "5", "1990", "2", "5", "1990"}, false, ""},
                    VerdictCase{"other spellings of 8",
                                {" 8", "$2", "1955", "0x16", "+11", "1959"},
                                true,
                                "   T1/4  T2/4"},
                    VerdictCase{"negative day",
                                {"-5", "1", "1990", "-5", "1", "1990"},
                                true,
                                "  T1  T2  T3  T1/4  T2/4  T3/4"}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a test name, so "24 days" becomes
      // "24_days". The cast is needed because isalnum is undefined for negative char values.
      std::string name = info.param.what;
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

struct ErrorCase {
  const char* what;
  FieldTexts texts;
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.what;
}

class Errors : public testing::TestWithParam<ErrorCase> {};

// The handler takes the common base class, so this test accepts either kind of error and compares
// only its text and span; ErrorsAreOfTheirOwnKinds tells the kinds apart.
TEST_P(Errors, NameTheFirstBadTextInConversionOrder) {
  const ErrorCase& c = GetParam();
  try {
    RunOn(c.texts);
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), c.message);
    // The quoted text is the field's, between the quotes.
    ASSERT_TRUE(error.Quoted().has_value());
    EXPECT_EQ(error.Quoted()->Offset, 1U);
    // The two characters after the span must be the closing quote and a blank. For "'8 ' is
    // not..." the span is offset 1 and length 2, so they are read from 3; for an empty field its
    // length is 0 and they are read from 1.
    EXPECT_EQ(error.Message().substr(error.Quoted()->Offset + error.Quoted()->Length, 2), "' ");
  }
}

// Month texts are quoted as typed, so " 13" keeps its blank in the message. In the last case both
// months are out of range, $FFFFFFFF being -1, and partner 1's is named.
INSTANTIATE_TEST_SUITE_P(Runs, Errors,
                         testing::Values(ErrorCase{"trailing blank",
                                                   {"8 ", "02", "1955", "22", "11", "1959"},
                                                   "'8 ' is not a valid integer value"},
                                         ErrorCase{"empty field",
                                                   {"08", "02", "1955", "22", "11", ""},
                                                   "'' is not a valid integer value"},
                                         // Partner 2's day is converted before partner 1's month.
                                         ErrorCase{"day 2 before month 1",
                                                   {"08", "abc", "1955", "", "11", "1959"},
                                                   "'' is not a valid integer value"},
                                         ErrorCase{"month 2 before year 1",
                                                   {"08", "02", "x", "22", "y", "1959"},
                                                   "'y' is not a valid integer value"},
                                         ErrorCase{"year 1 before year 2",
                                                   {"08", "02", "1955 ", "22", "11", "19 59"},
                                                   "'1955 ' is not a valid integer value"},
                                         // A bad month only counts once all six texts are integers.
                                         ErrorCase{"conversion before month range",
                                                   {"08", "13", "1955", "22", "11", "z"},
                                                   "'z' is not a valid integer value"},
                                         ErrorCase{"month 13",
                                                   {"08", " 13", "1955", "22", "11", "1959"},
                                                   "' 13' is not a valid month, expected 1 to 12"},
                                         ErrorCase{"month 0 of partner 2",
                                                   {"08", "02", "1955", "22", "0", "1959"},
                                                   "'0' is not a valid month, expected 1 to 12"},
                                         ErrorCase{"partner 1's month first",
                                                   {"08", "-1", "1955", "22", "$FFFFFFFF", "1959"},
                                                   "'-1' is not a valid month, expected 1 to 12"}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// The trailing blank fails in conversion, whereas 13 converts well and fails only the month range.
TEST(RunCompatibility, ErrorsAreOfTheirOwnKinds) {
  EXPECT_THROW(RunOn({"08", "02", "1955", "22", "11", "1959 "}), EConvertError);
  EXPECT_THROW(RunOn({"08", "02", "1955", "22", "13", "1959"}), EMonthRangeError);
}

// These dates lie about 1.57 * 10^12 days apart, far beyond 32 bits. The upper bound is half of
// the longest period, 33.16381203 / 2, which no distance can exceed. A NaN would fail both
// comparisons.
TEST(RunCompatibility, ExtremeYearsGiveAFiniteVerdict) {
  const RunOutcome outcome =
      RunOn({"-2147483648", "1", "-2147483648", "2147483647", "12", "2147483647"});
  for (const double distance : outcome.Distances) {
    EXPECT_GE(distance, 0.0);
    EXPECT_LE(distance, 16.581906015);
  }
}

}  // namespace
