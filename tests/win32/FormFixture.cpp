/*
 * Drives the recorded form by posting or sending messages and then draining the queue on the same
 * thread. PressKey, TypeCharacter and Click end in ProcessMessages, so the handlers have run when
 * they return. Keys and characters go to the window with the focus, so the form must be active
 * first.
 */
#include "FormFixture.h"

#include <array>

#include "win32/MessageLoop.h"

void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for whatever loop runs next.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DeliverMessage(message);
  }
}

FormFixture::~FormFixture() {
  DestroyForm();
  ProcessMessages();
}

bool FormFixture::ShowAndActivate() {
  NativeOf(Form()).ShowAtStart();
  SetForegroundWindow(Window());
  return WaitUntilActive();
}

bool FormFixture::WaitUntilActive() {
  // At most 500 rounds of 10 ms, some five seconds, before giving up.
  for (int wait = 0; wait < 500; ++wait) {
    ProcessMessages();
    if (GetActiveWindow() == Window() && GetFocus() != nullptr) {
      return true;
    }
    Sleep(10);
  }
  return false;
}

std::string FocusedControl(TForm1& form) {
  const std::array<const TControl*, 10> focusable = {
      form.Button1, form.Edit1, form.Edit2,       form.Edit3,       form.Edit5,
      form.Edit6,   form.Edit7, form.StaticText1, form.StaticText2, form.BitBtn1};
  for (const TControl* control : focusable) {
    if (HandleOf(*control) == GetFocus()) {
      return control->Name();
    }
  }
  return "";
}

void PressKey(WPARAM key, bool shift, int repeats) {
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  const BYTE shiftBefore = keys[VK_SHIFT];
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys.data());
  // Read once: the release goes to this window too, even when the press moves the focus.
  HWND target = GetFocus();
  const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
  // Repeat count 1, scan code from bit 16: Tab's 0x0F gives 0x000F0001, and its release
  // 0xC00F0001.
  PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  // A repeat has bit 30 set: the key was already down.
  for (int repeat = 0; repeat < repeats; ++repeat) {
    PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16) | (1U << 30)));
  }
  PostMessageW(target, WM_KEYUP, key,
               static_cast<LPARAM>(1 | (scan << 16) | (1U << 30) | (1U << 31)));
  // Posted keys leave the thread's key state alone, so Shift must stay set until they are handled.
  ProcessMessages();
  keys[VK_SHIFT] = shiftBefore;
  SetKeyboardState(keys.data());
}

void TypeCharacter(wchar_t character) {
  PostMessageW(GetFocus(), WM_CHAR, character, 1);
  ProcessMessages();
}

void Click(TControl& button) {
  SendMessageW(HandleOf(button), BM_CLICK, 0, 0);
  ProcessMessages();
}
