#include <gtest/gtest.h>

#include "ProgramResources.h"
#include "TApplication.h"
#include "Unit1.h"
#include "win32/testing/Win32TestSupport.h"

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
