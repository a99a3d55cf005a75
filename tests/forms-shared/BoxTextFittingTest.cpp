#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RepeatedText.h"
#include "shared/BoxTextFitting.h"
#include "shared/Utf8.h"

namespace {

constexpr std::string_view Break = "|";
constexpr std::string_view Ellipsis = "\u2026";

// One pixel for each code point, a line of ten pixels; text that is not UTF-8 is noted, so that
// a cut through a character shows.
class CodePointMetrics : public BoxTextMetrics {
 public:
  int Width(std::string_view line) const override {
    int width = 0;
    for (std::size_t at = 0; at < line.size(); ++width) {
      const CodePoint point = CodePointAt(line, at);
      brokenUtf8_ = brokenUtf8_ || point.Value == NotUtf8;
      at += point.Length;
    }
    return width;
  }
  int LineHeight() const override { return 10; }

  mutable bool brokenUtf8_ = false;
};

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(Break, from);
    lines.push_back(text.substr(from, end - from));
    if (end == std::string_view::npos) {
      return lines;
    }
    from = end + Break.size();
  }
}

std::string WithoutBreaks(std::string_view text) {
  std::string joined;
  for (const std::string_view line : LinesOf(text)) {
    joined += line;
  }
  return joined;
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  std::string fitted;  // lines joined by "|"
};

const WrapCase WrapCases[] = {
    {"breaks after the last blank that fits", "aaa bbb ccc", 8, "aaa bbb |ccc"},
    {"a word wider than the line", "abcdefghij", 4, "abcd|efgh|ij"},
    {"a blank run wider than the line", "a      b", 4, "a   |   b"},
    {"the text's own line ends", "ab\ncd\r\nef\rgh", 9, "ab|cd|ef|gh"},
    {"an empty line and a last line end", "ab\n\ncd\n", 9, "ab||cd|"},
    {"a pair of surrogates in UTF-16", "a\U0001F600\U0001F600\U0001F600b", 2,
     "a\U0001F600|\U0001F600\U0001F600|b"},
    {"combining marks stay with their letter", "e\u0301e\u0301e\u0301", 3,
     "e\u0301|e\u0301|e\u0301"},
    {"a flag's two letters", "\U0001F1F7\U0001F1FA\U0001F1F7\U0001F1FA", 3,
     "\U0001F1F7\U0001F1FA|\U0001F1F7\U0001F1FA"},
    {"an emoji joined with ZWJ", "\U0001F468\u200D\U0001F469x", 3, "\U0001F468\u200D\U0001F469|x"},
    {"a skin tone", "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD", 3,
     "\U0001F44D\U0001F3FD|\U0001F44D\U0001F3FD"},
    {"nothing", "", 4, ""},
};

TEST(BoxTextFitting, BreaksLinesAfterBlanksAndBetweenWholeCharacters) {
  for (const WrapCase& c : WrapCases) {
    const CodePointMetrics metrics;
    EXPECT_EQ(FittedBoxText({{}, c.text, {}}, metrics, {c.width, 1000}, Break), c.fitted) << c.name;
    EXPECT_FALSE(metrics.brokenUtf8_) << c.name;
  }
}

struct ShorteningCase {
  const char* name;
  std::string piece;  // the field text is this, again and again
  std::string between;
  int count;
};

const ShorteningCase ShorteningCases[] = {
    {"40,000 digits", "8", "", 40'000},
    {"40,000 blanks", " ", "", 40'000},
    {"40,000 words", "12", " ", 40'000},
    {"16,383 lines", "7", "\n", 16'383},
    {"100,000 emoji outside the BMP", "\U0001F600", "", 100'000},
    {"letters with combining marks", "e\u0301\u0323", "", 30'000},
    {"emoji joined by ZWJ", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "", 20'000},
    {"Hebrew", "\u05E9", "", 30'000},
};

// The quoted text's start and end are kept, cut between whole characters, and marked by "…";
// the wording is whole; the lines fit the room.
TEST(BoxTextFitting, ShortensOnlyTheQuotedTextBetweenWholeCharacters) {
  const std::string before = "'\u2068";
  const std::string after = "\u2069' is not a valid integer value.";
  constexpr BoxTextRoom Room{40, 300};
  for (const ShorteningCase& c : ShorteningCases) {
    const std::string middle = Repeated(c.piece, c.count, c.between);
    const CodePointMetrics metrics;
    const std::string fitted = FittedBoxText({before, middle, after}, metrics, Room, Break);
    EXPECT_FALSE(metrics.brokenUtf8_) << c.name;
    const std::vector<std::string_view> lines = LinesOf(fitted);
    EXPECT_LE(static_cast<int>(lines.size()) * metrics.LineHeight(), Room.Height) << c.name;
    for (const std::string_view line : lines) {
      EXPECT_LE(metrics.Width(line), Room.Width) << c.name << ": " << line;
    }
    const std::string shown = WithoutBreaks(fitted);
    ASSERT_TRUE(shown.starts_with(before) && shown.ends_with(after)) << c.name;
    const std::string_view quoted =
        std::string_view(shown).substr(before.size(), shown.size() - before.size() - after.size());
    const std::size_t ellipsis = quoted.find(Ellipsis);
    ASSERT_NE(ellipsis, std::string_view::npos) << c.name;
    const std::string_view start = quoted.substr(0, ellipsis);
    const std::string_view end = quoted.substr(ellipsis + Ellipsis.size());
    // A piece is one character: the ends hold whole pieces only.
    if (c.between.empty()) {
      EXPECT_EQ(start.size() % c.piece.size(), 0U) << c.name << ": " << start.size();
      EXPECT_EQ(end.size() % c.piece.size(), 0U) << c.name << ": " << end.size();
    }
    // The text's own line ends are breaks now.
    const std::string flatMiddle = Repeated(c.piece, c.count, c.between == "\n" ? "" : c.between);
    EXPECT_TRUE(flatMiddle.starts_with(start) && flatMiddle.ends_with(end)) << c.name;
    // As much is kept as fits: the room is nearly full.
    EXPECT_GE(static_cast<int>(lines.size() + 2) * metrics.LineHeight(), Room.Height) << c.name;
  }
}

TEST(BoxTextFitting, ShowsATextThatFitsWholeAndTheWordingEvenWhenItAloneIsTooLong) {
  const CodePointMetrics metrics;
  EXPECT_EQ(FittedBoxText({"'", "12345", "' bad."}, metrics, {40, 10}, Break), "'12345' bad.");
  // Room for one line only: the wording is never cut, the quoted text gives way to "…".
  EXPECT_EQ(WithoutBreaks(FittedBoxText({"'", std::string(500, '1'), "' is not a valid integer."},
                                        metrics, {10, 10}, Break)),
            "'\u2026' is not a valid integer.");
}

}  // namespace
