#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "win32/MessageLoop.h"

namespace {

// The system colours of Windows' "High Contrast Black" scheme.
const std::pair<int, COLORREF> HighContrastBlack[] = {
    {COLOR_WINDOW, RGB(0, 0, 0)},          {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(0, 0, 0)},         {COLOR_BTNTEXT, RGB(255, 255, 255)},
    {COLOR_INFOBK, RGB(0, 0, 0)},          {COLOR_INFOTEXT, RGB(255, 255, 255)},
    {COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
    {COLOR_GRAYTEXT, RGB(0, 255, 0)},      {COLOR_HIGHLIGHT, RGB(26, 235, 255)},
    {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},   {COLOR_3DSHADOW, RGB(128, 128, 128)},
    {COLOR_3DLIGHT, RGB(192, 192, 192)},   {COLOR_3DHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
};

// Sets the system colours, as the user's choice of a scheme does; the system tells every
// window.
void UseColours(const std::vector<std::pair<int, COLORREF>>& scheme) {
  std::vector<INT> elements;
  std::vector<COLORREF> colours;
  for (const auto& [element, colour] : scheme) {
    elements.push_back(element);
    colours.push_back(colour);
  }
  ASSERT_TRUE(SetSysColors(static_cast<int>(elements.size()), elements.data(), colours.data()));
  ProcessMessages();
}

void UseHighContrastBlackColours() {
  UseColours({std::begin(HighContrastBlack), std::end(HighContrastBlack)});
}

double Luminance(COLORREF colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
         0.0722 * channel(GetBValue(colour));
}

double Contrast(COLORREF a, COLORREF b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// What the screen shows of a box of the client area: its most frequent colour, taken as the
// background, and the next most frequent, taken as the text.
struct Shown {
  COLORREF Background;
  COLORREF Text;
};

Shown ShownIn(HWND form, RECT box) {
  MapWindowPoints(form, nullptr, reinterpret_cast<POINT*>(&box), 2);
  HDC screen = GetDC(nullptr);
  std::map<COLORREF, int> counts;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      ++counts[GetPixel(screen, x, y)];
    }
  }
  ReleaseDC(nullptr, screen);
  std::vector<std::pair<int, COLORREF>> byCount;
  for (const auto& [colour, count] : counts) {
    byCount.emplace_back(count, colour);
  }
  std::sort(byCount.rbegin(), byCount.rend());
  if (byCount.size() < 2) {
    return {byCount.empty() ? CLR_INVALID : byCount[0].second, CLR_INVALID};
  }
  return {byCount[0].second, byCount[1].second};
}

// The part of a control's box where its text is: inside a field's or a button's frame, and for
// the exit button right of its picture.
RECT TextArea(const TControl& control) {
  RECT area{control.Left(), control.Top(), control.Left() + control.Width(),
            control.Top() + control.Height()};
  switch (control.Kind()) {
    case ControlKind::Edit:
      InflateRect(&area, -3, -3);
      break;
    case ControlKind::BitBtn:
      area.left += control.Width() / 2 - 8;
      InflateRect(&area, -5, -5);
      break;
    case ControlKind::Button:
      InflateRect(&area, -5, -5);
      break;
    case ControlKind::Label:
    case ControlKind::StaticText:
      break;
  }
  return area;
}

// Measures every visible text of the window.
void ExpectContrastOfShownTexts(HWND window, TForm1& form) {
  UpdateWindow(window);
  ProcessMessages();
  const std::vector<TControl*> texts = {
      form.Label2, form.Label3,  form.Label4,  form.Label6,      form.Label7,     form.Label8,
      form.Label9, form.Label11, form.Label12, form.Label13,     form.Label14,    form.Label15,
      form.Label1, form.Button1, form.Edit1,   form.Edit2,       form.Edit3,      form.Edit5,
      form.Edit6,  form.Edit7,   form.BitBtn1, form.StaticText1, form.StaticText2};
  for (TControl* control : texts) {
    if (!control->Visible()) {
      continue;
    }
    const Shown shown = ShownIn(window, TextArea(*control));
    ASSERT_NE(shown.Text, CLR_INVALID) << control->Name() << ": no text drawn";
    const double contrast = Contrast(shown.Text, shown.Background);
    std::printf("%-12s text %06lx on %06lx: %.1f:1\n", control->Name().c_str(), shown.Text,
                shown.Background, contrast);
    EXPECT_GE(contrast, 4.5) << control->Name();
  }
}

// Each test leaves the colours of the system as it found them.
class HighContrast : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [element, colour] : HighContrastBlack) {
      before_.emplace_back(element, GetSysColor(element));
    }
  }
  void TearDown() override {
    AssumeHighContrastForTests(false);
    UseColours(before_);
  }

 private:
  std::vector<std::pair<int, COLORREF>> before_;
};

// Every text of the window, the result area's included, at least 4.5 to 1 against what it is
// drawn on, as the guidelines for the web ask of body text.
TEST_F(HighContrast, EveryTextKeepsItsContrastInABlackScheme) {
  UseHighContrastBlackColours();
  AssumeHighContrastForTests(true);
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  Click(*form.Button1);
  ASSERT_EQ(fixture.ResultArea(), "harmony");
  ExpectContrastOfShownTexts(fixture.Window(), form);
  // Partner 2 born a day after partner 1: no cycle.
  form.Edit5->SetText("09");
  form.Edit6->SetText("02");
  form.Edit7->SetText("1955");
  Click(*form.Button1);
  ASSERT_EQ(fixture.ResultArea(), "no harmony");
  ExpectContrastOfShownTexts(fixture.Window(), form);
}

// Outside the mode the designed colours stand, whatever the scheme.
TEST_F(HighContrast, OffTheDesignedFixedColoursStand) {
  UseHighContrastBlackColours();
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  form.StaticText2->Show();
  UpdateWindow(fixture.Window());
  ProcessMessages();
  const Shown heading = ShownIn(fixture.Window(), TextArea(*form.Label2));
  EXPECT_EQ(heading.Background, RGB(192, 192, 192));
  EXPECT_EQ(heading.Text, RGB(255, 255, 255));  // the scheme's window text
  const Shown message = ShownIn(fixture.Window(), TextArea(*form.StaticText2));
  EXPECT_EQ(message.Background, RGB(192, 192, 192));
  EXPECT_EQ(message.Text, RGB(255, 0, 0));
}

// The user turns the mode on while the program runs: the window follows at once.
TEST_F(HighContrast, TurnedOnWhileTheProgramRunsTheWindowFollows) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  Click(*form.Button1);
  ASSERT_EQ(ShownIn(fixture.Window(), TextArea(*form.Label2)).Background, RGB(192, 192, 192));

  UseHighContrastBlackColours();
  AssumeHighContrastForTests(true);
  SendMessageW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  ProcessMessages();
  ExpectContrastOfShownTexts(fixture.Window(), form);

  // And back: the designed colours again.
  AssumeHighContrastForTests(false);
  SendMessageW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  ProcessMessages();
  UpdateWindow(fixture.Window());
  EXPECT_EQ(ShownIn(fixture.Window(), TextArea(*form.Label2)).Background, RGB(192, 192, 192));
}

}  // namespace
