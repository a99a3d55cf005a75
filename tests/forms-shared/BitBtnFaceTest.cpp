/*
 * Checks where a button's glyph and caption are placed, and which glyph picture is chosen, against
 * a table of worked layouts. Each table row becomes one test that makes a single call and compares
 * both rectangles and the picture size. A last test looks at the stock pictures themselves.
 */
#include "shared/BitBtnFace.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets a failed comparison show a rectangle as "8,7 18x18".
void PrintTo(const Bounds& b, std::ostream* out) {
  *out << b.Left << "," << b.Top << " " << b.Width << "x" << b.Height;
}

namespace {

struct FaceCase {
  // Also the generated test's name, so it must be unique and made of letters and digits.
  const char* Name;
  int Width;
  int Height;
  int CaptionWidth;
  bool HasGlyph;
  bool Pressed;
  double Scale;
  double PixelRatio;
  Bounds Glyph;
  // Runs from the text's left edge for the rest of the button's width: 83 - 30 = 53 as designed.
  // Pressing moves it by one pixel without narrowing it.
  Bounds Caption;
  bool Large;

  friend void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.Name; }
};

class BitBtnFaces : public testing::TestWithParam<FaceCase> {};

// As designed, glyph 18, gap 4 and caption 44 make 66, so the glyph starts at (83 - 66) / 2 = 8,
// rounded down, and the caption at 8 + 18 + 4 = 30.
TEST_P(BitBtnFaces, GlyphAndCaptionCentredTogether) {
  const FaceCase& c = GetParam();
  const BitBtnFace face =
      BitBtnFaceOf(c.Width, c.Height, c.CaptionWidth, c.HasGlyph, c.Pressed, c.Scale, c.PixelRatio);
  EXPECT_EQ(face.Glyph, c.Glyph);
  EXPECT_EQ(face.Caption, c.Caption);
  EXPECT_EQ(face.LargeGlyph, c.Large);
}

// The exit button as designed: 83 by 33, a caption 44 pixels wide.
INSTANTIATE_TEST_SUITE_P(
    Faces, BitBtnFaces,
    testing::Values(
        FaceCase{
            "Designed", 83, 33, 44, true, false, 1.0, 1.0, {8, 7, 18, 18}, {30, 0, 53, 33}, false},
        FaceCase{
            "Pressed", 83, 33, 44, true, true, 1.0, 1.0, {9, 8, 18, 18}, {31, 1, 53, 33}, false},
        FaceCase{"WithoutGlyph",
                 83,
                 33,
                 44,
                 false,
                 false,
                 1.0,
                 1.0,
                 {19, 16, 0, 0},
                 {19, 0, 64, 33},
                 false},
        FaceCase{"ScaledLayout",
                 125,
                 50,
                 66,
                 true,
                 false,
                 1.5,
                 1.0,
                 {13, 11, 27, 27},
                 {46, 0, 79, 50},
                 true},
        FaceCase{"DenseScreen",
                 83,
                 33,
                 44,
                 true,
                 false,
                 1.0,
                 2.0,
                 {8, 7, 18, 18},
                 {30, 0, 53, 33},
                 true}),
    [](const testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.Name); });

// Both sizes must exist for a stock kind, since a face may ask for either.
TEST(StockGlyphs, OnlyAStockKindHasPictures) {
  EXPECT_NE(StockGlyphOf(bkIgnore).Designed, nullptr);
  EXPECT_NE(StockGlyphOf(bkIgnore).Large, nullptr);
  EXPECT_EQ(StockGlyphOf(bkCustom).Designed, nullptr);
}

}  // namespace
