#pragma once

#include <ostream>
#include <string>

#include "RecordedForm.h"
#include "win32/testing/Win32TestSupport.h"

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

// An event as a failed expectation shows it: "Button1.OnClick".
inline void PrintTo(const RecordedForm::Event& event, std::ostream* out) {
  *out << event.Sender << '.' << event.Name;
}

// Delivers every message that is waiting, as the application's loop would, then returns.
void ProcessMessages();

// The name of the control with the keyboard focus, or "" when none of the form's has it.
std::string FocusedControl(TForm1& form);

// A key pressed and released on the window with the focus, as the keyboard would send it;
// held, it repeats that many times before it is released, each repeat marked as the system
// marks it.
void PressKey(WPARAM key, bool shift = false, int repeats = 0);
// A character typed into the window with the focus.
void TypeCharacter(wchar_t character);
// A click of a button as the system makes it.
void Click(TControl& button);
