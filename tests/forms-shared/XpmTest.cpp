/*
 * Checks ReadXpm on small pictures given as lines: a header with width, height, number of colours
 * and characters per pixel, then the colours, then the rows. Pixels come back row by row as
 * 0xRRGGBB beside a list of transparency flags, and a malformed picture comes back with width 0
 * and no pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shared/Xpm.h"

namespace {

// Each picture's lines in a vector of their own count, so that a read past the last line or
// past a line's end is a fault the sanitizers see.
using Lines = std::vector<const char*>;

TEST(Xpm, ReadsColoursTransparencyAndWiderPixelKeys) {
  // The header may have two more numbers, hexadecimal digits may be of either case, and a further
  // key after the colour is passed over.
  const Lines lines = {"2 2 3 2 0 0",         "aa c #00FF00", "bb c None",
                       "cc c #0a0B0c s name", "aabb",         "ccaa"};
  const XpmImage image = ReadXpm(lines);
  ASSERT_EQ(image.Width, 2);
  ASSERT_EQ(image.Height, 2);
  // "aabb" gives green and a transparent pixel, whose colour is 0; "ccaa" gives 0x0A0B0C and
  // green.
  EXPECT_EQ(image.Pixels, (std::vector<std::uint32_t>{0x00FF00, 0, 0x0A0B0C, 0x00FF00}));
  EXPECT_EQ(image.Transparent, (std::vector<bool>{false, true, false, false}));
}

TEST(Xpm, AKeyGivenTwiceHasItsLaterColour) {
  // Both colour lines define x. Had the first one won, the pixel would be 1 and opaque.
  const Lines lines = {"1 1 2 1", "x c #000001", "x c None", "x"};
  const XpmImage image = ReadXpm(lines);
  EXPECT_EQ(image.Pixels, (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(image.Transparent, (std::vector<bool>{true}));
}

TEST(Xpm, RefusesMalformedPicturesWithoutReadingPastThem) {
  // The lines must be exactly the header, the colours and the rows: "1 1 1 1" calls for three, so
  // a fourth is refused like a missing one.
  const struct {
    const char* Fault;
    Lines Xpm;
  } cases[] = {
      {"no lines", {}},
      {"no header", {nullptr}},
      {"empty header", {""}},
      {"three numbers", {"1 1 1", "x c #000000", "x"}},
      {"words", {"three by one", "x c #000000", "xxx"}},
      {"a sign", {"1 -1 1 1", "x c #000000", "x"}},
      {"zero width", {"0 1 1 1", "x c #000000", ""}},
      {"zero characters per pixel", {"1 1 1 0", "x c #000000", "x"}},
      {"too large a number", {"1 99999999999999999999 1 1", "x c #000000", "x"}},
      {"a number run into a word", {"1 1 1 1x", "x c #000000", "x"}},
      {"more colours than lines", {"1 1 5 1", "x c #000000", "x"}},
      {"more rows than lines", {"1 4 1 1", "x c #000000", "x"}},
      {"a row too many", {"1 1 1 1", "x c #000000", "x", "x"}},
      {"a missing line", {"1 1 1 1", nullptr, "x"}},
      {"a colour line shorter than its key", {"1 1 1 3", "x", "xxx"}},
      {"no colour key", {"1 1 1 1", "x #000000", "x"}},
      {"a named colour", {"1 1 1 1", "x c green", "x"}},
      {"a short colour", {"1 1 1 1", "x c #00000", "x"}},
      {"a long colour", {"1 1 1 1", "x c #0000000", "x"}},
      {"not hexadecimal", {"1 1 1 1", "x c #00000g", "x"}},
      {"a signed colour", {"1 1 1 1", "x c #-00000", "x"}},
      {"a short row", {"3 1 1 1", "x c #000000", "xx"}},
      {"a long row", {"1 1 1 1", "x c #000000", "xx"}},
      {"a row not a whole number of pixels", {"1 1 1 2", "xx c #000000", "xxx"}},
      {"an unknown pixel", {"2 1 1 1", "x c #000000", "xy"}},
  };
  for (const auto& test : cases) {
    const XpmImage image = ReadXpm(test.Xpm);
    EXPECT_EQ(image.Width, 0) << test.Fault;
    EXPECT_TRUE(image.Pixels.empty()) << test.Fault;
  }
}

}  // namespace
