/*
 * Checks which texts convert to an integer and which are refused, through StrToInt and
 * TryStrToInt. The accepted table pairs spellings with values; each rejected text must give no
 * value from one function and an EConvertError quoting it in full from the other. A last test uses
 * very long texts.
 */
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "EConvertError.h"

namespace {

struct Accepted {
  std::string_view text;
  std::int32_t value;
};

void PrintTo(const Accepted& c, std::ostream* out) {
  *out << "'" << c.text << "'";
}

class AcceptedForms : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedForms, ConvertToTheirValue) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

// The limits depend on the sign: 2147483648 is refused below, but with a minus it is the lowest
// value. Length is no measure of size either, as leading zeros may take a text past ten digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedForms,
    testing::Values(Accepted{"8", 8}, Accepted{" 8", 8}, Accepted{"   8", 8}, Accepted{"08", 8},
                    Accepted{"+8", 8}, Accepted{"$8", 8}, Accepted{"0x8", 8}, Accepted{"0X8", 8},
                    Accepted{"x8", 8}, Accepted{"X8", 8}, Accepted{"-5", -5}, Accepted{"0", 0},
                    Accepted{"-0", 0}, Accepted{"+0", 0}, Accepted{"  -0010", -10},
                    Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", INT32_MIN},
                    Accepted{"000000000002147483647", 2147483647}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"$80000000", INT32_MIN}, Accepted{"$7fffffff", 2147483647},
                    Accepted{"$0000000000FFffFFff", -1}, Accepted{"0xaBcD", 0xABCD},
                    Accepted{" $0", 0}));

class RejectedForms : public testing::TestWithParam<std::string> {};

// The parameter is a std::string, so that a text can contain a NUL and still be compared whole
// with the message.
TEST_P(RejectedForms, ThrowTheConversionErrorNamingTheWholeText) {
  const std::string& text = GetParam();
  EXPECT_FALSE(TryStrToInt(text).has_value());
  try {
    StrToInt(text);
    FAIL() << "accepted '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    // The error display tells the quoted field text from the wording by this span.
    ASSERT_TRUE(error.Quoted().has_value());
    EXPECT_EQ(error.Message().substr(error.Quoted()->Offset, error.Quoted()->Length), text);
  }
}

using namespace std::string_literals;

// The s suffix keeps the NUL in the text: a plain "8\0" would be cut to "8", which is accepted.
// The digits from other scripts are several bytes each in UTF-8, none of them an ASCII digit.
INSTANTIATE_TEST_SUITE_P(Forms, RejectedForms,
                         testing::Values("", " ", "   ", "8 ", "12 ", "+", "-", "$", "x", "0x",
                                         "0X", "+-8", "--8", "++8", "-$10", "+$10", "-0x10", "+x8",
                                         "8a", "a8", "abc", "\t8", "8\t", "\n8", "1 2",
                                         "2147483648", "-2147483649", "99999999999999999999",
                                         "$100000000", "0x1FFFFFFFF", "$G", "0x-1", "$ 8", "0 x8",
                                         "00x8", "1e3", "1.5", "٨", "８", "\xff\xfe"s, "8\0"s,
                                         "\0"s,
                                         // A non-breaking space is not a blank.
                                         "\u00a08"));

// Blanks and zeros in front add nothing to the value, however many there are. Too many digits must
// be refused, not wrapped: the low 32 bits of 100,000 F digits alone would read as -1.
TEST(StrToInt, HandlesLongTextsWithoutOverflow) {
  EXPECT_EQ(StrToInt(std::string(100'000, ' ') + "7"), 7);
  EXPECT_EQ(StrToInt(std::string(100'000, '0') + "7"), 7);
  EXPECT_EQ(StrToInt("$" + std::string(100'000, '0') + "F"), 15);
  EXPECT_FALSE(TryStrToInt(std::string(100'000, '9')).has_value());
  EXPECT_FALSE(TryStrToInt("$" + std::string(100'000, 'F')).has_value());
}

}  // namespace
