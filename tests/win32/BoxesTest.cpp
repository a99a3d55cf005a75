#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "EConvertError.h"
#include "EventDispatch.h"
#include "FormFixture.h"
#include "RepeatedText.h"
#include "ShowMessage.h"
#include "TApplication.h"
#include "win32/Text.h"

namespace {

struct SeenBox {
  std::string Caption;
  std::string Text;
  int Icons = 0;
  int Buttons = 0;
  POINT Centre{0, 0};
  RECT Frame{};
  RECT TextArea{};    // on the screen
  RECT ButtonArea{};  // on the screen
};

SeenBox seen;
WPARAM closingKey = VK_RETURN;

BOOL CALLBACK NoteChild(HWND child, LPARAM) {
  wchar_t kind[16] = {};
  GetClassNameW(child, kind, 16);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (IsWindowVisible(child) == FALSE) {
    return TRUE;
  }
  if (_wcsicmp(kind, L"Button") == 0) {
    ++seen.Buttons;
    GetWindowRect(child, &seen.ButtonArea);
  } else if (_wcsicmp(kind, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    // A box may keep a place for an icon that it leaves empty.
    if (SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      ++seen.Icons;
    }
  } else if (_wcsicmp(kind, L"Static") == 0 && seen.Text.empty()) {
    seen.Text = WindowText(child);
    GetWindowRect(child, &seen.TextArea);
  }
  return TRUE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  wchar_t kind[16] = {};
  GetClassNameW(window, kind, 16);
  if (IsWindowVisible(window) != FALSE && std::wstring_view(kind) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// Runs inside the box's own modal loop: notes what it shows, then presses the key on it.
void CALLBACK InspectAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  if (box == nullptr) {
    return;
  }
  KillTimer(nullptr, timer);
  seen.Caption = WindowText(box);
  EnumChildWindows(box, NoteChild, 0);
  RECT place;
  GetWindowRect(box, &place);
  seen.Frame = place;
  seen.Centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  HWND button = GetFocus();
  PostMessageW(button != nullptr ? button : box, WM_KEYDOWN, closingKey, 1);
  PostMessageW(button != nullptr ? button : box, WM_KEYUP, closingKey, 0xC0000001);
}

void CloseNextBoxWith(WPARAM key) {
  seen = {};
  closingKey = key;
  SetTimer(nullptr, 0, 50, InspectAndClose);
}

RECT WorkArea() {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string WithoutLineEnds(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// The error box for a text in partner 1's day field, as it was seen, closed by the key.
SeenBox ErrorBoxFor(FormFixture& fixture, const std::string& fieldText, WPARAM key = VK_RETURN) {
  SetMessageBoxPresenter({});
  fixture.Form().Edit1->SetText(fieldText);
  CloseNextBoxWith(key);
  Click(*fixture.Form().Button1);
  return seen;
}

POINT WorkAreaCentre() {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return {(work.left + work.right) / 2, (work.top + work.bottom) / 2};
}

}  // namespace

TEST(Boxes, TheReminderHasTheTitleTheTextNoIconAndOneButtonThatEscapePresses) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  SetMessageBoxPresenter({});
  CloseNextBoxWith(VK_ESCAPE);
  ShowMessage("Сначала введите данные");
  EXPECT_EQ(seen.Caption, "biocompat");
  EXPECT_EQ(seen.Text, "Сначала введите данные");
  EXPECT_EQ(seen.Icons, 0);
  EXPECT_EQ(seen.Buttons, 1);
  const POINT centre = WorkAreaCentre();
  EXPECT_LE(std::abs(seen.Centre.x - centre.x) + std::abs(seen.Centre.y - centre.y), 40);
  // The window that was active before is active again.
  EXPECT_TRUE(fixture.WaitUntilActive());
}

TEST(Boxes, TheErrorBoxHasTheStopIconAndOneButtonThatEnterPresses) {
  FormFixture fixture;
  SetMessageBoxPresenter({});
  CloseNextBoxWith(VK_RETURN);
  Application->HandleException(
      std::make_exception_ptr(EConvertError("'12 ' is not a valid integer value")));
  EXPECT_EQ(seen.Caption, "biocompat");
  EXPECT_EQ(seen.Text, "'12 ' is not a valid integer value.");
  EXPECT_EQ(seen.Icons, 1);
  EXPECT_EQ(seen.Buttons, 1);
}

// The message exactly: no direction isolates where the field's text could not reorder the
// wording, so none drawn as missing glyphs either.
TEST(Boxes, TheErrorBoxShowsTheMessageExactly) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  EXPECT_EQ(ErrorBoxFor(fixture, "8 ").Text, "'8 ' is not a valid integer value.");
}

TEST(Boxes, TheFieldTextInTheErrorBoxStandsBetweenDirectionIsolates) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  SetMessageBoxPresenter({});
  // A right-to-left override that the field's text never ends.
  fixture.Form().Edit1->SetText("\u202E8002");
  CloseNextBoxWith(VK_RETURN);
  Click(*fixture.Form().Button1);
  EXPECT_EQ(seen.Text, "'\u2068\u202E8002\u2069' is not a valid integer value.");
  EXPECT_EQ(fixture.ResultArea(), "empty");
}

// An exception from the layer itself, outside any handler, stops at the window procedure and
// is shown; the window goes on.
TEST(Boxes, NoExceptionCrossesAWindowProcedure) {
  FormFixture fixture;
  TForm1& form = fixture.Form();
  std::vector<std::string> texts;
  SetMessageBoxPresenter([&texts](const MessageBoxRequest& box) { texts.push_back(box.Text); });
  SetEventObserver([](const TControl*, std::string_view event) {
    if (event == "OnClick") {
      throw std::runtime_error("observer failed");
    }
  });
  Click(*form.Button1);
  SetEventObserver({});
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0], "observer failed.");
  EXPECT_EQ(fixture.ResultArea(), "empty");
  Click(*form.Button1);
  EXPECT_EQ(fixture.ResultArea(), "harmony");
}

struct LongTextCase {
  const char* name;
  std::string fieldText;
  WPARAM closingKey;
};

// However long the field's text, the box stays within the work area, its wording and OK
// button on it, its text laid out in the lines the layer gave it.
TEST(Boxes, ALongFieldTextLeavesTheErrorBoxWithinTheWorkArea) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  const LongTextCase cases[] = {
      {"40,000 digits", std::string(40'000, '8'), VK_RETURN},
      {"40,000 blanks", std::string(40'000, ' '), VK_ESCAPE},
      {"100,000 characters with emoji", Repeated("12345678\U0001F600", 11'112), VK_RETURN},
      {"16,383 lines", Repeated("7", 16'383, "\n"), VK_ESCAPE},
  };
  const RECT work = WorkArea();
  for (const LongTextCase& c : cases) {
    const SeenBox box = ErrorBoxFor(fixture, c.fieldText, c.closingKey);
    EXPECT_TRUE(Inside(box.Frame, work)) << c.name << ": " << box.Frame.right - box.Frame.left
                                         << "x" << box.Frame.bottom - box.Frame.top;
    EXPECT_TRUE(Inside(box.ButtonArea, box.Frame)) << c.name;
    EXPECT_TRUE(Inside(box.TextArea, box.Frame)) << c.name;
    EXPECT_LE(box.Frame.bottom - box.Frame.top, (work.bottom - work.top) * 3 / 4 + 100) << c.name;
    // The box's lines end in CR LF, the field's own line ends too.
    const std::string start = WithoutLineEnds(c.fieldText.substr(0, 8));
    EXPECT_EQ(WithoutLineEnds(box.Text).substr(0, start.size() + 1), '\'' + start) << c.name;
    EXPECT_TRUE(box.Text.ends_with("' is not a valid integer value.")) << c.name;
    EXPECT_NE(box.Text.find("\u2026"), std::string::npos) << c.name;
    // No isolates where nothing can reorder the wording.
    EXPECT_EQ(box.Text.find("\u2068"), std::string::npos) << c.name;
    EXPECT_EQ(fixture.ResultArea(), "empty") << c.name;
  }
}
