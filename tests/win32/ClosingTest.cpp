#include <gtest/gtest.h>

#include "FormFixture.h"
#include "ProgramResources.h"
#include "TApplication.h"
#include "Unit1.h"

namespace {

bool timedOut = false;

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
  timedOut = true;
  PostQuitMessage(1);
}

}  // namespace

// The exit button, the close box, the system menu and Alt+F4 all close the main window without
// a question, which ends the application's loop: Run returns, and the program with it.
TEST(Closing, EveryWayEndsTheApplicationsLoop) {
  struct Way {
    const char* Name;
    void (*Close)();
  };
  const Way ways[] = {
      {"exit button", [] { PostMessageW(HandleOf(*Form1->BitBtn1), BM_CLICK, 0, 0); }},
      {"close box", [] { PostMessageW(HandleOf(*Form1), WM_CLOSE, 0, 0); }},
      {"system menu", [] { PostMessageW(HandleOf(*Form1), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4",
       [] {
         PostMessageW(HandleOf(*Form1->Edit1), WM_SYSKEYDOWN, VK_F4,
                      static_cast<LPARAM>(1 | (1U << 29)));
       }},
  };
  for (const Way& way : ways) {
    Application->Initialize(ProgramResources);
    Application->CreateForm(Form1);
    way.Close();
    timedOut = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10000, GiveUp);
    Application->Run();
    KillTimer(nullptr, timer);
    EXPECT_FALSE(timedOut) << way.Name;
    EXPECT_EQ(Application->MainForm(), nullptr) << way.Name;
  }
  Application->Initialize(ProgramResources);
}

namespace {

int focusGivenOnFreeing = 0;

LRESULT CALLBACK CountFocusGiven(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_SETFOCUS && wParam != 0) {
    ++focusGivenOnFreeing;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class FreedForm : public FormFixture {
 public:
  using FormFixture::DestroyForm;
};

}  // namespace

// As a form frees its controls, the focus that one of them had goes nowhere: were it given on,
// the layer would be asked where it goes while it frees its controls.
TEST(Closing, FreeingAFormGivesTheFocusToNoWindow) {
  FreedForm fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  ASSERT_EQ(FocusedControl(fixture.Form()), "Edit2");
  HHOOK hook = SetWindowsHookExW(WH_CBT, CountFocusGiven, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  focusGivenOnFreeing = 0;
  fixture.DestroyForm();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(focusGivenOnFreeing, 0);
}
