#include <gtest/gtest.h>

#include <cmath>

#include "FormFixture.h"
#include "win32/Fonts.h"

// Run on a screen of 144 dots per inch: the layout and the fonts follow the text height, the
// window's outer size does not, and the larger layout scrolls.
TEST(Scaling, ScalesControlsAndFontsButNotTheWindow) {
  ASSERT_EQ(ScreenDotsPerInch(), 144);
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();

  const double scale = form.Button1->Left() / 480.0;
  EXPECT_GT(scale, 1.4);
  EXPECT_LT(scale, 1.6);
  const auto scaledFrom = [scale](int scaled, int designed) {
    return std::abs(scaled - designed * scale) <= 1.0;
  };
  EXPECT_TRUE(scaledFrom(form.Button1->Width(), 129));
  EXPECT_TRUE(scaledFrom(form.Button1->Top(), 144));
  EXPECT_TRUE(scaledFrom(form.Edit7->Left(), 392));
  EXPECT_TRUE(scaledFrom(form.Edit7->Height(), 28));
  EXPECT_TRUE(scaledFrom(form.BitBtn1->Top(), 312));
  LOGFONTW font{};
  GetObjectW(form.Edit1->Peer().Font(), sizeof(font), &font);
  EXPECT_TRUE(scaledFrom(-font.lfHeight, 16)) << font.lfHeight;

  RECT outer;
  GetWindowRect(fixture.Window(), &outer);
  EXPECT_EQ(outer.right - outer.left, 845);
  EXPECT_EQ(outer.bottom - outer.top, 380);
  EXPECT_NE(GetWindowLongPtrW(fixture.Window(), GWL_STYLE) & WS_HSCROLL, 0);
  EXPECT_NE(GetWindowLongPtrW(fixture.Window(), GWL_STYLE) & WS_VSCROLL, 0);
}
