/*
 * Checks how a box's text is split into Before, Middle and After, and when directional isolates go
 * round the middle. Each case becomes a MessageBoxRequest for BoxTextOf, and the three parts are
 * joined with brackets round the middle, so that one string shows both the split and the isolates.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/BoxText.h"

namespace {

struct IsolationCase {
  const char* name;
  std::string text;
  // Start and length in UTF-8 bytes: {1, 8} skips the quote and covers two Cyrillic letters of two
  // bytes and an emoji of four. Without a span the whole text is the middle.
  std::optional<TextSpan> quoted;
  // Isolates stand outside the brackets because they belong to Before and After; the middle holds
  // the quoted text alone.
  std::string shown;  // the quoted text marked by brackets
};

// Must stay above the table, whose strings are built from it during initialisation in order of
// definition.
const std::string Wording = "' is not a valid integer value.";

const IsolationCase IsolationCases[] = {
    {"nothing quoted", "disk on fire.", std::nullopt, "[disk on fire.]"},
    {"nothing quoted, right-to-left", "\u05E9\u05DC\u05D5\u05DD", std::nullopt,
     "[\u05E9\u05DC\u05D5\u05DD]"},
    {"digits and a blank", "'8 " + Wording, TextSpan{1, 2}, "'[8 ]" + Wording},
    {"an empty field", "'" + Wording, TextSpan{1, 0}, "'[]" + Wording},
    {"Cyrillic and an emoji", "'да\U0001F600" + Wording, TextSpan{1, 8},
     "'[да\U0001F600]" + Wording},
    {"a span past the end", "'ab", TextSpan{1, 9}, "'[ab]"},
    {"right-to-left override, never closed", "'\u202E8002" + Wording, TextSpan{1, 7},
     "'\u2068[\u202E8002]\u2069" + Wording},
    {"right-to-left override around digits", "'\u202E8002\u202C" + Wording, TextSpan{1, 10},
     "'\u2068[\u202E8002\u202C]\u2069" + Wording},
    {"right-to-left mark and Hebrew", "'\u200F\u05E9\u05DC" + Wording, TextSpan{1, 7},
     "'\u2068[\u200F\u05E9\u05DC]\u2069" + Wording},
    {"right-to-left embedding", "'\u202B12" + Wording, TextSpan{1, 5},
     "'\u2068[\u202B12]\u2069" + Wording},
    {"Arabic letter mark", "'\u061C1" + Wording, TextSpan{1, 3},
     "'\u2068[\u061C1]\u2069" + Wording},
    {"a pop isolate alone", "'1\u2069" + Wording, TextSpan{1, 4},
     "'\u2068[1\u2069]\u2069" + Wording},
    {"Arabic beyond the BMP", "'\U0001EE00" + Wording, TextSpan{1, 4},
     "'\u2068[\U0001EE00]\u2069" + Wording},
};

}  // namespace

// Only a quoted text that could reorder the wording stands between isolates; any other box
// shows its text exactly.
TEST(BoxText, IsolatesTheQuotedTextOnlyWhereItCouldReorderTheWording) {
  for (const IsolationCase& c : IsolationCases) {
    MessageBoxRequest request{"biocompat", c.text, MessageBoxIcon::Stop, c.quoted};
    const BoxText parts = BoxTextOf(request);
    EXPECT_EQ(parts.Before + "[" + parts.Middle + "]" + parts.After, c.shown) << c.name;
  }
}
