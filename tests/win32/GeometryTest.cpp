#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FormFixture.h"
#include "win32/Fonts.h"
#include "win32/Text.h"

namespace {

// Where a control's window really is, in the client area's coordinates.
RECT NativePlace(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool HasScrollBar(HWND window, DWORD style) {
  return (GetWindowLongPtrW(window, GWL_STYLE) & style) != 0;
}

// A form with one label beyond the lower right corner of its client area, and nothing that
// moves or shows a control once it is loaded.
class FarLabelForm : public TForm {
 public:
  FarLabelForm();

  TLabel* Far = nullptr;
};

constexpr TFont FarFont{"MS Sans Serif", -13, clWindowText, false};
const std::array<ControlDescription<FarLabelForm>, 1> FarControls = {{
    {&FarLabelForm::Far,
     {"Far", 900, 500, 40, 16, "Far", FarFont, clInfoBk, false, ""},
     NoTabStop,
     nullptr,
     bkCustom},
}};
// A test form at the program's place, with nothing to do on creation and nothing announced.
template <class Form>
FormDescription<Form> TestFormDescription(std::string_view caption, int width, int height,
                                          std::span<const ControlDescription<Form>> controls) {
  return {
      .Caption = caption,
      .Left = 196,
      .Top = 114,
      .Width = width,
      .Height = height,
      .Color = clActiveCaption,
      .Font = {"MS Sans Serif", 28, clWindowText, false},
      .PixelsPerInch = 96,
      .OnCreate = nullptr,
      .Controls = controls,
      .Announcements = {},
  };
}

FarLabelForm::FarLabelForm() {
  Load(*this, TestFormDescription<FarLabelForm>("Far", 845, 380, FarControls));
}

// Three fields: the second overlaps the first, the third meets neither.
class OverlappingFieldsForm : public TForm {
 public:
  OverlappingFieldsForm();

  TEdit* First = nullptr;
  TEdit* Second = nullptr;
  TEdit* Apart = nullptr;
};

const std::array<ControlDescription<OverlappingFieldsForm>, 3> OverlappingControls = {{
    {&OverlappingFieldsForm::First,
     {"First", 10, 10, 80, 24, "First", FarFont, clWindow, false, ""},
     0,
     nullptr,
     bkCustom},
    {&OverlappingFieldsForm::Second,
     {"Second", 50, 20, 80, 24, "Second", FarFont, clWindow, false, ""},
     1,
     nullptr,
     bkCustom},
    {&OverlappingFieldsForm::Apart,
     {"Apart", 10, 100, 80, 24, "Apart", FarFont, clWindow, false, ""},
     2,
     nullptr,
     bkCustom},
}};
OverlappingFieldsForm::OverlappingFieldsForm() {
  Load(*this,
       TestFormDescription<OverlappingFieldsForm>("Overlapping", 400, 300, OverlappingControls));
}

// How far from the top of its siblings' z-order a window lies.
int Depth(HWND window) {
  int depth = 0;
  for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr;
       above = GetWindow(above, GW_HWNDPREV)) {
    ++depth;
  }
  return depth;
}

}  // namespace

TEST(Geometry, TheWindowOpensAtItsDesignedOuterPlaceAndSize) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  RECT outer;
  GetWindowRect(fixture.Window(), &outer);
  EXPECT_EQ(outer.left, 196);
  EXPECT_EQ(outer.top, 114);
  EXPECT_EQ(outer.right - outer.left, 845);
  EXPECT_EQ(outer.bottom - outer.top, 380);
  const LONG_PTR style = GetWindowLongPtrW(fixture.Window(), GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
}

// The designed places of the controls that keep their size, and where their windows are.
TEST(Geometry, ControlsSitAtTheirDesignedClientAreaPlaces) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  struct Place {
    const TControl* Control;
    RECT Designed;  // left, top, width, height
  };
  const std::vector<Place> places = {
      {form.Label3, {40, 152, 129, 25}},  {form.Label9, {616, 9, 180, 16}},
      {form.Label13, {616, 56, 180, 16}}, {form.Button1, {480, 144, 129, 49}},
      {form.Edit1, {192, 153, 50, 21}},   {form.Edit2, {296, 153, 50, 28}},
      {form.Edit3, {392, 153, 50, 28}},   {form.Edit5, {192, 194, 50, 28}},
      {form.Edit6, {296, 194, 50, 28}},   {form.Edit7, {392, 194, 50, 28}},
      {form.BitBtn1, {0, 312, 83, 33}},
  };
  for (const Place& place : places) {
    const std::string& name = place.Control->Name();
    EXPECT_EQ(place.Control->Left(), place.Designed.left) << name;
    EXPECT_EQ(place.Control->Top(), place.Designed.top) << name;
    EXPECT_EQ(place.Control->Width(), place.Designed.right) << name;
    EXPECT_EQ(place.Control->Height(), place.Designed.bottom) << name;
    if (HandleOf(*place.Control) == nullptr) {
      continue;  // a label, drawn by the form at its place
    }
    const RECT native = NativePlace(HandleOf(*place.Control));
    EXPECT_EQ(native.left, place.Designed.left) << name;
    EXPECT_EQ(native.top, place.Designed.top) << name;
    EXPECT_EQ(native.right - native.left, place.Designed.right) << name;
    EXPECT_EQ(native.bottom - native.top, place.Designed.bottom) << name;
  }
  // Auto-sized texts keep their corner and take the size of their text, a static text with 2
  // pixels more on each side.
  EXPECT_EQ(form.Label2->Left(), 48);
  EXPECT_EQ(form.Label2->Top(), 32);
  const SIZE title = TextSizeOnScreen(NativeOf(*form.Label2).Font(), Widen(form.Label2->Caption()));
  EXPECT_EQ(form.Label2->Width(), title.cx);
  EXPECT_EQ(form.Label2->Height(), title.cy);
  EXPECT_EQ(form.StaticText1->Left(), 128);
  EXPECT_EQ(form.StaticText1->Top(), 272);
  const SIZE heading =
      TextSizeOnScreen(NativeOf(*form.StaticText1).Font(), Widen(form.StaticText1->Caption()));
  EXPECT_EQ(form.StaticText1->Width(), heading.cx + 4);
  EXPECT_EQ(form.StaticText1->Height(), heading.cy + 4);
}

// Where two windows overlap, the one placed later lies above, and the part it covers of the
// other is its own for the mouse.
TEST(Geometry, ALaterControlLiesAboveAnEarlierOneItOverlaps) {
  const OverlappingFieldsForm form;
  EXPECT_LT(Depth(HandleOf(*form.Second)), Depth(HandleOf(*form.First)));
  EXPECT_EQ(ChildWindowFromPoint(HandleOf(form), POINT{60, 25}), HandleOf(*form.Second));
  EXPECT_NE(HandleOf(*form.Apart), nullptr);
}

TEST(Geometry, EditFieldsHaveASunkenFrame) {
  FormFixture fixture;
  for (const TEdit* field : {fixture.Form().Edit1, fixture.Form().Edit7}) {
    EXPECT_NE(GetWindowLongPtrW(HandleOf(*field), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0)
        << field->Name();
  }
}

// Placing the controls leaves the scroll bars to the end of loading, which must not forget them.
TEST(Geometry, AFormWhoseControlsOutgrowItHasScrollBarsOnceLoaded) {
  const FarLabelForm form;
  EXPECT_TRUE(HasScrollBar(HandleOf(form), WS_HSCROLL));
  EXPECT_TRUE(HasScrollBar(HandleOf(form), WS_VSCROLL));
}

TEST(Geometry, ASmallWindowScrollsAndKeepsEveryControlInPlace) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  EXPECT_FALSE(HasScrollBar(fixture.Window(), WS_HSCROLL));
  EXPECT_FALSE(HasScrollBar(fixture.Window(), WS_VSCROLL));

  SetWindowPos(fixture.Window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  ProcessMessages();
  EXPECT_TRUE(HasScrollBar(fixture.Window(), WS_HSCROLL));
  EXPECT_TRUE(HasScrollBar(fixture.Window(), WS_VSCROLL));
  EXPECT_EQ(form.Edit7->Left(), 392);
  EXPECT_EQ(form.Edit7->Top(), 194);

  // Scrolled to the right, the controls' windows move and their places stay.
  SendMessageW(fixture.Window(), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
  ProcessMessages();
  const int scrolled = GetScrollPos(fixture.Window(), SB_HORZ);
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(NativePlace(HandleOf(*form.Edit7)).left, 392 - scrolled);
  EXPECT_EQ(form.Edit7->Left(), 392);
  // A result line that takes a new size while scrolled stays in its place too, and so does
  // its heading's window.
  Click(*form.Button1);
  EXPECT_EQ(form.Label1->Left(), 536);
  EXPECT_EQ(NativePlace(HandleOf(*form.StaticText1)).left, 128 - scrolled);

  ShowWindow(fixture.Window(), SW_MAXIMIZE);
  ProcessMessages();
  EXPECT_FALSE(HasScrollBar(fixture.Window(), WS_HSCROLL));
  EXPECT_EQ(NativePlace(HandleOf(*form.Edit7)).left, 392);
  EXPECT_EQ(form.BitBtn1->Top(), 312);
}
