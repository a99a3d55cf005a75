#include <gtest/gtest.h>

#include <algorithm>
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
  GetObjectW(NativeOf(*form.Edit1).Font(), sizeof(font), &font);
  EXPECT_TRUE(scaledFrom(-font.lfHeight, 16)) << font.lfHeight;

  RECT outer;
  GetWindowRect(fixture.Window(), &outer);
  EXPECT_EQ(outer.right - outer.left, 845);
  EXPECT_EQ(outer.bottom - outer.top, 380);
  EXPECT_NE(GetWindowLongPtrW(fixture.Window(), GWL_STYLE) & WS_HSCROLL, 0);
  EXPECT_NE(GetWindowLongPtrW(fixture.Window(), GWL_STYLE) & WS_VSCROLL, 0);

  // The exit button's glyph is drawn larger, from the double-size picture: its outline spans
  // 16 of 18 columns at the designed size.
  const RECT face{0, 0, form.BitBtn1->Width(), form.BitBtn1->Height()};
  HDC screen = GetDC(nullptr);
  HDC canvas = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, face.right, face.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(canvas, picture);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hwndItem = HandleOf(*form.BitBtn1);
  item.hDC = canvas;
  item.rcItem = face;
  SendMessageW(fixture.Window(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
  int first = face.right;
  int last = -1;
  for (int x = 0; x < face.right; ++x) {
    for (int y = 0; y < face.bottom; ++y) {
      if (GetPixel(canvas, x, y) == RGB(0, 0x80, 0)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  SelectObject(canvas, previous);
  DeleteObject(picture);
  DeleteDC(canvas);
  EXPECT_NEAR(last - first + 1, 16 * scale, 2.0);
}
