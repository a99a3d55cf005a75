#include <gtest/gtest.h>

#include "shared/Scaling.h"

namespace {

struct Place {
  int Left;
  int Top;
  int Width;
  int Height;
  int FontHeight;
};

struct ScalingCase {
  const char* what;
  double scale;
  Place designed;
  Place scaled;
};

// A control's edges are scaled, and its size is what lies between them, so that controls
// that touch at the designed size still touch: a size scaled alone can be a pixel off.
const ScalingCase ScalingCases[] = {
    // Edit1: its top, 229.5, rounds up and its bottom is 261, so 31 high, where 21 * 1.5
    // alone would round to 32.
    {"Edit1 at 150 %", 1.5, {192, 153, 50, 21, -16}, {288, 230, 75, 31, -24}},
    {"Edit1 at 125 %", 1.25, {192, 153, 50, 21, -16}, {240, 191, 63, 27, -20}},
    // Halves round away from zero, for a font's negative height too.
    {"Label11 at 150 %", 1.5, {616, 25, 180, 16, -13}, {924, 38, 270, 24, -20}},
    {"Label1 at 150 %", 1.5, {536, 272, 73, 29, -24}, {804, 408, 110, 44, -36}},
    {"BitBtn1 at 200 %", 2.0, {0, 312, 83, 33, -16}, {0, 624, 166, 66, -32}},
    {"Edit1 as designed", 1.0, {192, 153, 50, 21, -16}, {192, 153, 50, 21, -16}},
};

}  // namespace

TEST(Scaling, AControlsSizeIsWhatLiesBetweenItsScaledEdges) {
  for (const ScalingCase& c : ScalingCases) {
    ControlSettings designed;
    designed.Left = c.designed.Left;
    designed.Top = c.designed.Top;
    designed.Width = c.designed.Width;
    designed.Height = c.designed.Height;
    designed.Font.Height = c.designed.FontHeight;
    const ControlSettings scaled = ScaledSettings(designed, c.scale);
    EXPECT_EQ(scaled.Left, c.scaled.Left) << c.what;
    EXPECT_EQ(scaled.Top, c.scaled.Top) << c.what;
    EXPECT_EQ(scaled.Width, c.scaled.Width) << c.what;
    EXPECT_EQ(scaled.Height, c.scaled.Height) << c.what;
    EXPECT_EQ(scaled.Font.Height, c.scaled.FontHeight) << c.what;
  }
}
