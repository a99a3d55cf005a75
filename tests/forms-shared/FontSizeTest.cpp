/*
 * Checks how CharacterPixels sizes a font: a negative height gives its magnitude, a positive one
 * is divided by the line height and rounded, as 23 / 1.15 = 20.
 */
#include "shared/FontSize.h"

#include <gtest/gtest.h>

namespace {

TEST(FontSize, ACellHeightBecomesTheCharacterHeightWhoseLineIsThatTall) {
  struct Case {
    int Height;
    double LineHeightPerPixel;
    int Pixels;
  };
  // A height of 0, or a positive height with no line height to divide by, gives 16.
  for (const Case& c : {Case{-13, 1.15, 13}, Case{-24, 0.0, 24}, Case{23, 1.15, 20},
                        Case{16, 1.15, 14}, Case{1, 1.15, 1}, Case{0, 1.15, 16}, Case{20, 0, 16}}) {
    EXPECT_EQ(CharacterPixels({"MS Sans Serif", c.Height}, c.LineHeightPerPixel), c.Pixels)
        << c.Height << " at " << c.LineHeightPerPixel;
  }
}

}  // namespace
