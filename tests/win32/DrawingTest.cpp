#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "shared/Xpm.h"
#include "win32/Fonts.h"

namespace {

// A picture of what a window draws into a device context of its own.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    context_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(context_, bitmap_);
    RECT all{0, 0, width, height};
    FillRect(context_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(context_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
  }

  HDC Context() const { return context_; }
  COLORREF At(int x, int y) const { return GetPixel(context_, x, y); }
  // The columns in which some pixel has the colour, inside a margin.
  std::vector<int> ColumnsWith(COLORREF colour, int margin = 0) const {
    std::vector<int> columns;
    for (int x = margin; x < width_ - margin; ++x) {
      for (int y = margin; y < height_ - margin; ++y) {
        if (At(x, y) == colour) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

 private:
  int width_;
  int height_;
  HDC context_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

}  // namespace

TEST(Drawing, ReadsTheGlyphsXpmAndRefusesBrokenOnes) {
  static const char* const glyph[] = {"3 2 2 1", "  c None", "x c #00FF00", "x x", " x "};
  const XpmImage image = ReadXpm(glyph);
  ASSERT_EQ(image.Width, 3);
  ASSERT_EQ(image.Height, 2);
  EXPECT_EQ(image.Pixels[0], 0x00FF00U);
  EXPECT_FALSE(image.Transparent[0]);
  EXPECT_TRUE(image.Transparent[1]);
  EXPECT_FALSE(image.Transparent[4]);

  static const char* const shortRow[] = {"3 1 1 1", "x c #000000", "xx"};
  static const char* const unknownPixel[] = {"2 1 1 1", "x c #000000", "xy"};
  static const char* const namedColour[] = {"1 1 1 1", "x c green", "x"};
  static const char* const noHeader[] = {"three by one", "x c #000000", "xxx"};
  for (const char* const* broken : {shortRow, unknownPixel, namedColour, noHeader}) {
    EXPECT_EQ(ReadXpm(broken).Width, 0) << broken[0];
  }
}

// The exit button: its 18 by 18 glyph 4 pixels left of its caption, the two centred, the
// caption in its font's colour.
TEST(Drawing, TheExitButtonDrawsItsGlyphLeftOfItsCaption) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  HWND button = HandleOf(*form.BitBtn1);
  Canvas canvas(83, 33);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hwndItem = button;
  item.hDC = canvas.Context();
  item.rcItem = {0, 0, 83, 33};
  ASSERT_TRUE(SendMessageW(fixture.Window(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)));

  // The walking figure's outline is dark green, its body light green.
  const std::vector<int> glyph = canvas.ColumnsWith(RGB(0, 0x80, 0));
  ASSERT_FALSE(glyph.empty());
  // Inside the button's frame, whose shadow is dark too.
  const std::vector<int> caption = canvas.ColumnsWith(GetSysColor(COLOR_WINDOWTEXT), 3);
  ASSERT_FALSE(caption.empty());
  const SIZE text = TextSizeOnScreen(NativeOf(*form.BitBtn1).Font(), L"Выход");
  const int glyphLeft = (83 - (18 + 4 + text.cx)) / 2;
  // The picture's first and last columns with outline are 1 and 16 of 18.
  EXPECT_EQ(glyph.front(), glyphLeft + 1);
  EXPECT_EQ(glyph.back(), glyphLeft + 16);
  // Caption pixels start at the caption's origin, give or take the first letter's bearing.
  const auto firstCaption =
      std::find_if(caption.begin(), caption.end(), [&](int x) { return x > glyph.back() + 1; });
  ASSERT_NE(firstCaption, caption.end());
  EXPECT_GE(*firstCaption, glyphLeft + 18 + 4);
  EXPECT_LE(*firstCaption, glyphLeft + 18 + 4 + 2);
}

TEST(Drawing, LabelsFillTheirBoxAndDrawTheirTextFromTheTopLeft) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  struct Case {
    const TLabel* Label;
    COLORREF Background;
  };
  for (const Case& c :
       {Case{form.Label2, RGB(192, 192, 192)}, Case{form.Label3, GetSysColor(COLOR_INFOBK)},
        Case{form.StaticText1, RGB(192, 192, 192)}}) {
    Canvas canvas(c.Label->Width(), c.Label->Height());
    // A static text draws in its own window; the form draws a label in its own.
    if (HandleOf(*c.Label) != nullptr) {
      SendMessageW(HandleOf(*c.Label), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Context()),
                   PRF_CLIENT);
    } else {
      SetViewportOrgEx(canvas.Context(), -c.Label->Left(), -c.Label->Top(), nullptr);
      SendMessageW(fixture.Window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Context()),
                   PRF_CLIENT);
      SetViewportOrgEx(canvas.Context(), 0, 0, nullptr);
    }
    EXPECT_EQ(canvas.At(c.Label->Width() - 1, c.Label->Height() - 1), c.Background)
        << c.Label->Name();
    const std::vector<int> ink = canvas.ColumnsWith(
        c.Label->Name() == "StaticText1" ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
    ASSERT_FALSE(ink.empty()) << c.Label->Name();
    EXPECT_LE(ink.front(), NativeOf(*c.Label).Padding() + 2) << c.Label->Name();
  }
}

// A themed button asks the form for what lies behind its box alone, through a context of the
// button's size whose origin is moved to the box: the form draws that part as a whole print has it.
TEST(Drawing, PrintingBehindABoxDrawsItAsTheWholePrintDoes) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  RECT client;
  GetClientRect(fixture.Window(), &client);
  Canvas whole(client.right, client.bottom);
  SendMessageW(fixture.Window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(whole.Context()),
               PRF_CLIENT);

  // Part of the heading, its text and its background, and the form's background around it.
  const RECT box{form.Label2->Left() - 10, form.Label2->Top() - 4, form.Label2->Left() + 70,
                 form.Label2->Top() + 20};
  Canvas behind(box.right - box.left, box.bottom - box.top);
  SetViewportOrgEx(behind.Context(), -box.left, -box.top, nullptr);
  SendMessageW(fixture.Window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(behind.Context()),
               PRF_CLIENT);
  SetViewportOrgEx(behind.Context(), 0, 0, nullptr);
  int differing = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      differing += behind.At(x - box.left, y - box.top) != whole.At(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // Not a blank part: the form's background, the heading's, and its letters.
  std::vector<COLORREF> colours;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (std::find(colours.begin(), colours.end(), whole.At(x, y)) == colours.end()) {
        colours.push_back(whole.At(x, y));
      }
    }
  }
  EXPECT_GE(colours.size(), 3U);
}

// Every text of the window is Cyrillic: its fonts take the system's character set where the
// system's code page can write the texts, else one that can.
TEST(Drawing, FontsTakeACharacterSetThatCanShowTheTexts) {
  EXPECT_EQ(CharsetFor(L"Edit1"), DEFAULT_CHARSET);
  EXPECT_EQ(CharsetFor(L"\u0421\u043e\u0432\u043c\u0435\u0441\u0442\u0438\u043c\u043e"),
            GetACP() == 1251 ? DEFAULT_CHARSET : RUSSIAN_CHARSET);
  EXPECT_EQ(CharsetFor(L"\u03a9\u03bc\u03ad\u03b3\u03b1"),
            GetACP() == 1253 ? DEFAULT_CHARSET : GREEK_CHARSET);
}

// Each control draws with its designed size and underline; controls whose fonts differ only in
// colour share one GDI font, since the colour is set as they draw.
TEST(Drawing, ControlsDrawWithTheirDesignedFontsOneGdiFontForEach) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  struct Case {
    const TControl* Control;
    LONG Height;
    bool Underline;
    const TControl* SameFontAs;
  };
  for (const Case& c : {
           Case{form.Label2, -24, false, nullptr},
           Case{form.StaticText2, -24, false, form.Label2},
           Case{form.Label1, -24, true, nullptr},
           Case{form.StaticText1, -24, true, form.Label1},
           Case{form.Label3, -16, false, nullptr},
           Case{form.Edit1, -16, false, form.Label3},
           Case{form.BitBtn1, -16, false, form.Label3},
           Case{form.Button1, -16, true, nullptr},
           Case{form.Label9, -13, false, nullptr},
           Case{form.Label15, -13, false, form.Label9},
       }) {
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(NativeOf(*c.Control).Font(), sizeof(font), &font), 0) << c.Control->Name();
    EXPECT_EQ(font.lfHeight, c.Height) << c.Control->Name();
    EXPECT_EQ(font.lfUnderline != FALSE, c.Underline) << c.Control->Name();
    // What a native control draws with itself; the layer draws labels with the font it holds.
    if (c.Control->Kind() != ControlKind::Label && c.Control->Kind() != ControlKind::StaticText) {
      EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(HandleOf(*c.Control), WM_GETFONT, 0, 0)),
                NativeOf(*c.Control).Font())
          << c.Control->Name();
    }
    if (c.SameFontAs != nullptr) {
      EXPECT_EQ(NativeOf(*c.Control).Font(), NativeOf(*c.SameFontAs).Font()) << c.Control->Name();
    }
  }
  // Unlike fonts stay apart.
  EXPECT_NE(NativeOf(*form.Label2).Font(), NativeOf(*form.Label1).Font());
  EXPECT_NE(NativeOf(*form.Label3).Font(), NativeOf(*form.Button1).Font());
}

// The form draws its labels itself: a label that changes has its own box drawn again, where it
// was and where it is now, and nothing else.
TEST(Drawing, AChangedLabelRedrawsOnlyItsBox) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  const auto described = [](const RECT& box) {
    return std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
           std::to_string(box.right) + "," + std::to_string(box.bottom);
  };
  const auto redrawn = [&] {
    RECT update{};
    GetUpdateRect(fixture.Window(), &update, FALSE);
    ValidateRect(fixture.Window(), nullptr);
    return described(update);
  };
  const auto box = [](const TControl& control) {
    return RECT{control.Left(), control.Top(), control.Left() + control.Width(),
                control.Top() + control.Height()};
  };
  UpdateWindow(fixture.Window());
  ValidateRect(fixture.Window(), nullptr);

  form.Label3->Hide();
  EXPECT_EQ(redrawn(), described(box(*form.Label3)));
  form.Label3->Show();
  EXPECT_EQ(redrawn(), described(box(*form.Label3)));

  // Shown, the result line grows with its text from its corner.
  form.Label1->Show();
  redrawn();
  const RECT before = box(*form.Label1);
  form.Label1->SetCaption("  T1  T2  T3  T1/4  T2/4  T3/4");
  const RECT after = box(*form.Label1);
  RECT both;
  UnionRect(&both, &before, &after);
  // As far as the client area goes.
  RECT client;
  GetClientRect(fixture.Window(), &client);
  IntersectRect(&both, &both, &client);
  EXPECT_EQ(redrawn(), described(both));
}
