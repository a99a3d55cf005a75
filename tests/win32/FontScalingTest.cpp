#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FormFixture.h"
#include "Unit1Form.h"
#include "win32/Fonts.h"
#include "win32/Text.h"

namespace {

struct Ink {
  int Width = 0;
  int Height = 0;  // above the baseline: how deep a face's descenders go is its own
};

// The ink of a text drawn in a font: its width, and its height from the baseline up.
Ink InkOf(const std::wstring& text, HFONT font) {
  HDC screen = GetDC(nullptr);
  HDC canvas = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, 600, 200);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previousPicture = SelectObject(canvas, picture);
  HGDIOBJ previousFont = SelectObject(canvas, font);
  RECT area{0, 0, 600, 200};
  FillRect(canvas, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(canvas, RGB(0, 0, 0));
  DrawTextW(canvas, text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX);
  RECT ink{area.right, area.bottom, -1, -1};
  for (int y = 0; y < area.bottom; ++y) {
    for (int x = 0; x < area.right; ++x) {
      if (GetPixel(canvas, x, y) != RGB(255, 255, 255)) {
        ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
               std::max<LONG>(ink.right, x), std::max<LONG>(ink.bottom, y)};
      }
    }
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(canvas, &metrics);
  SelectObject(canvas, previousFont);
  SelectObject(canvas, previousPicture);
  DeleteObject(picture);
  DeleteDC(canvas);
  return {static_cast<int>(ink.right - ink.left + 1), static_cast<int>(metrics.tmAscent - ink.top)};
}

// The font that the form's description gives the control of that name.
TFont DesignedFontOf(const std::string& name) {
  for (const auto& control : Form1Description().Controls) {
    if (control.Settings.Name == name) {
      return control.Settings.Font;
    }
  }
  ADD_FAILURE() << "no control " << name;
  return {};
}

}  // namespace

// Run at 120, 144, 168 and 192 dots per inch: each column heading's letters are drawn as large
// as at 96 dots per inch times the scale, in both directions, not merely spaced wider.
TEST(FontScaling, HeadingsKeepTheirShapeAtTheScreensScale) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  const double scale = ScreenDotsPerInch() / 96.0;
  ASSERT_GT(scale, 1.1);
  for (const TLabel* heading : {form.Label7, form.Label6, form.Label8}) {
    // At 96 dots per inch the heading's font is the designed one itself.
    HFONT designed =
        MakeFont(DesignedFontOf(heading->Name()), CharsetFor(Widen(heading->Caption())));
    const Ink atDesign = InkOf(Widen(heading->Caption()), designed);
    DeleteObject(designed);
    const Ink scaled = InkOf(Widen(heading->Caption()), NativeOf(*heading).Font());
    EXPECT_NEAR(scaled.Height, atDesign.Height * scale, atDesign.Height * scale * 0.1)
        << heading->Name() << " at " << ScreenDotsPerInch() << " dpi";
    EXPECT_NEAR(scaled.Width, atDesign.Width * scale, atDesign.Width * scale * 0.1)
        << heading->Name() << " at " << ScreenDotsPerInch() << " dpi";
  }
}
