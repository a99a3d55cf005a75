#include <gtest/gtest.h>

#include "FormFixture.h"
#include "win32/Text.h"

// The taskbar shows a button for each shown top-level window that no other window owns and
// that is no tool window, with that window's text and icon. The program's button is the
// application window's: the application title and MAINICON, not the form's caption.
TEST(Taskbar, TheApplicationWindowStandsForTheProgram) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  HWND application = GetWindow(fixture.Window(), GW_OWNER);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(WindowText(application), "biocompat");
  EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowVisible(application));
  EXPECT_EQ(GetWindowLongPtrW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  RECT place;
  GetWindowRect(application, &place);
  EXPECT_EQ(place.right - place.left, 0);
  EXPECT_EQ(place.bottom - place.top, 0);
  // The form is owned, and does not ask for a button of its own.
  EXPECT_EQ(GetWindowLongPtrW(fixture.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  const auto mainIcon = reinterpret_cast<LPARAM>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                 GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
  ASSERT_NE(mainIcon, 0);
  EXPECT_EQ(SendMessageW(application, WM_GETICON, ICON_BIG, 0), mainIcon);
  // The title bar shows the application icon too: the system draws it there from the class.
  EXPECT_EQ(SendMessageW(fixture.Window(), WM_GETICON, ICON_BIG, 0), mainIcon);
  const auto smallIcon = reinterpret_cast<LPARAM>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
  EXPECT_EQ(SendMessageW(fixture.Window(), WM_GETICON, ICON_SMALL, 0), smallIcon);
  EXPECT_EQ(GetClassLongPtrW(fixture.Window(), GCLP_HICONSM), smallIcon);
  EXPECT_EQ(GetClassLongPtrW(application, GCLP_HICONSM), smallIcon);
}

// Minimizing the main form minimizes the program to its taskbar button; restoring the button
// brings the form back.
TEST(Taskbar, MinimizingGoesToTheApplicationsButtonAndBack) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  HWND application = GetWindow(fixture.Window(), GW_OWNER);
  SendMessageW(fixture.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ProcessMessages();
  EXPECT_FALSE(IsWindowVisible(fixture.Window()));
  EXPECT_TRUE(IsIconic(application));

  SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  ProcessMessages();
  EXPECT_TRUE(IsWindowVisible(fixture.Window()));
  EXPECT_FALSE(IsIconic(application));
}
