#pragma once

#include <string>

#include "RecordedForm.h"
#include "win32/Peers.h"

// The recorded form, driven with messages through the layer's own message handling.
class FormFixture : public RecordedForm {
 public:
  ~FormFixture();

  HWND Window() { return HandleOf(Form()); }
  // Shows the window as at start and waits until it is active, as a user would find it.
  bool ShowAndActivate();
  // Waits until the window is active again; the window manager may take its time.
  bool WaitUntilActive();
};

// Delivers every message that is waiting, as the application's loop would, then returns.
void ProcessMessages();

// The name of the control with the keyboard focus, or "" when none of the form's has it.
std::string FocusedControl(TForm1& form);

// A key pressed and released on the window with the focus, as the keyboard would send it.
void PressKey(WPARAM key, bool shift = false);
// A character typed into the window with the focus.
void TypeCharacter(wchar_t character);
// A click of a button as the system makes it.
void Click(TControl& button);
