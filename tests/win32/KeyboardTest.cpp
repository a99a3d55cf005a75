#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "MessageBoxes.h"

namespace {

// A key's state as the system holds it for the thread, as a real press and release set it.
void HoldKey(WPARAM key, bool held) {
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  keys[key] = held ? 0x80 : 0;
  SetKeyboardState(keys.data());
}

bool LooksPressed(const TControl& button) {
  return (SendMessageW(HandleOf(button), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

std::vector<std::string> FocusPath(TForm1& form, int steps, bool backward) {
  std::vector<std::string> path;
  for (int step = 0; step < steps; ++step) {
    PressKey(VK_TAB, backward);
    // Recorded after the key press, so the path leaves out the control that had the focus at the
    // start.
    path.push_back(FocusedControl(form));
  }
  return path;
}

}  // namespace

TEST(Keyboard, TabAndShiftTabFollowTheTabOrderAndWrap) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  // The focus starts on Button1. Eight presses go round all eight stops back to it, and the ninth
  // shows the wrap to Edit1.
  const std::vector<std::string> forward = {"Edit1", "Edit2",   "Edit3",   "Edit5", "Edit6",
                                            "Edit7", "BitBtn1", "Button1", "Edit1"};
  EXPECT_EQ(FocusPath(form, 9, false), forward);
  // Continues from Edit1, where the forward walk ended, so the two walks can't be swapped without
  // changing both lists.
  const std::vector<std::string> backward = {"Button1", "BitBtn1", "Edit7", "Edit6",  "Edit5",
                                             "Edit3",   "Edit2",   "Edit1", "Button1"};
  EXPECT_EQ(FocusPath(form, 9, true), backward);
}

TEST(Keyboard, TabSkipsHiddenAndDisabledControls) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  form.Edit3->SetEnabled(false);
  form.Edit6->Hide();
  const std::vector<std::string> forward = {"Edit1", "Edit2", "Edit5", "Edit7", "BitBtn1"};
  EXPECT_EQ(FocusPath(form, 5, false), forward);
}

TEST(Keyboard, EnteringAFieldWithTabSelectsItsWholeText) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  ASSERT_EQ(FocusedControl(form), "Edit3");
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(HandleOf(*form.Edit3), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0U);
  // Edit3 opens with "1955", so a full selection runs from 0 to 4, the end being exclusive.
  EXPECT_EQ(end, 4U);
}

// Enter and the space bar click the button with the focus, once, right after start-up.
TEST(Keyboard, EnterOrSpaceOnTheStartButtonRunsOnce) {
  for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}}) {
    // Built inside the loop so that the second key also meets an empty result area and the focus
    // on Button1.
    FormFixture fixture;
    ASSERT_TRUE(fixture.ShowAndActivate());
    fixture.ForgetBoxesAndEvents();
    PressKey(key);
    EXPECT_EQ(fixture.ResultArea(), "harmony") << key;
    const std::vector<FormFixture::Event> one = {{"Button1", "OnClick"}};
    EXPECT_EQ(fixture.Events(), one) << key;
  }
}

// Held down, the key repeats; the button is still clicked once.
TEST(Keyboard, HoldingEnterOrSpaceOnTheStartButtonClicksOnce) {
  for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}}) {
    FormFixture fixture;
    ASSERT_TRUE(fixture.ShowAndActivate());
    fixture.ForgetBoxesAndEvents();
    PressKey(key, false, 5);
    const std::vector<FormFixture::Event> one = {{"Button1", "OnClick"}};
    EXPECT_EQ(fixture.Events(), one) << key;
    EXPECT_EQ(fixture.ResultArea(), "harmony") << key;
  }
}

// The space bar clicks as it goes down: held while Tab moves the focus on, it has still run,
// as a fast typist means it to.
TEST(Keyboard, SpaceHeldWhileTabMovesOnHasRunOnce) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  fixture.ForgetBoxesAndEvents();
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_SPACE, 1 | scan);
  ProcessMessages();
  PressKey(VK_TAB);
  // Bits 30 and 31 mark a key that was down and is now released. GetFocus is asked again after the
  // Tab, so the release goes to Edit1 and the button never receives it.
  PostMessageW(GetFocus(), WM_KEYUP, VK_SPACE, 1 | scan | (1 << 30) | (1U << 31));
  ProcessMessages();
  const std::vector<FormFixture::Event> one = {{"Button1", "OnClick"}};
  EXPECT_EQ(fixture.Events(), one);
  EXPECT_EQ(fixture.ResultArea(), "harmony");
  EXPECT_EQ(FocusedControl(fixture.Form()), "Edit1");
}

TEST(Keyboard, EnterInAFieldAndEscapeAnywhereClickNothingAndCloseNothing) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  fixture.ForgetBoxesAndEvents();
  PressKey(VK_ESCAPE);  // on the start button
  PressKey(VK_TAB);
  PressKey(VK_RETURN);  // in Edit1
  PressKey(VK_ESCAPE);
  // Tab has selected the whole text, so any character that Enter or Escape typed would have
  // replaced "08".
  EXPECT_EQ(form.Edit1->Text(), "08");
  EXPECT_TRUE(fixture.Events().empty());
  EXPECT_EQ(fixture.ResultArea(), "empty");
  EXPECT_TRUE(IsWindowVisible(fixture.Window()));
}

TEST(Keyboard, EnterOnTheExitButtonClosesTheWindow) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  // Shift+Tab from Button1 steps back to BitBtn1, the stop before it.
  PressKey(VK_TAB, true);
  ASSERT_EQ(FocusedControl(fixture.Form()), "BitBtn1");
  fixture.ForgetBoxesAndEvents();
  PressKey(VK_RETURN);
  const std::vector<FormFixture::Event> one = {{"BitBtn1", "OnClick"}};
  EXPECT_EQ(fixture.Events(), one);
  // IsWindowVisible is also false for a destroyed window, so this holds whether closing hides or
  // destroys the form.
  EXPECT_FALSE(IsWindowVisible(fixture.Window()));
}

// The button that Enter clicks looks pressed while the key is held, and no longer once it is
// released, even when it went up while the click's box was on screen and the box took its
// release: closed with the mouse, say.
TEST(Keyboard, TheClickedButtonLooksPressedOnlyWhileItsKeyIsHeld) {
  FormFixture fixture;
  ASSERT_TRUE(fixture.ShowAndActivate());
  TForm1& form = fixture.Form();
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC)) << 16;
  HoldKey(VK_RETURN, true);
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1 | scan);
  ProcessMessages();
  EXPECT_TRUE(LooksPressed(*form.Button1));
  HoldKey(VK_RETURN, false);
  PostMessageW(GetFocus(), WM_KEYUP, VK_RETURN, 1 | scan | (1 << 30) | (1U << 31));
  ProcessMessages();
  EXPECT_FALSE(LooksPressed(*form.Button1));

  form.Edit1->SetText("8 ");
  SetMessageBoxPresenter([](const MessageBoxRequest&) { HoldKey(VK_RETURN, false); });
  HoldKey(VK_RETURN, true);
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1 | scan);
  ProcessMessages();
  EXPECT_EQ(fixture.ResultArea(), "empty");
  EXPECT_FALSE(LooksPressed(*form.Button1));
}
