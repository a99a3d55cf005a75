#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "win32/Peers.h"

// A fresh main window for each test, with its message boxes and events recorded instead of
// shown, so that nothing blocks. Input goes to the window as messages through the layer's
// own message handling.
class FormFixture {
 public:
  struct Event {
    std::string Sender;
    std::string Name;
    bool operator==(const Event&) const = default;
  };

  FormFixture();
  ~FormFixture();

  TForm1& Form() { return *form_; }
  HWND Window() { return HandleOf(*form_); }
  // Shows the window as at start and waits until it is active, as a user would find it.
  bool ShowAndActivate();
  // Waits until the window is active again; the window manager may take its time.
  bool WaitUntilActive();

  const std::vector<MessageBoxRequest>& Boxes() const { return boxes_; }
  const std::vector<Event>& Events() const { return events_; }
  void ForgetBoxesAndEvents();

  // The result area as one word: "empty", "harmony" or "no harmony"; "mixed" otherwise.
  std::string ResultArea();

 private:
  std::vector<MessageBoxRequest> boxes_;
  std::vector<Event> events_;
  std::unique_ptr<TForm1> form_;
};

// The name of the control with the keyboard focus, or "" when none of the form's has it.
std::string FocusedControl(TForm1& form);

// A key pressed and released on the window with the focus, as the keyboard would send it.
void PressKey(WPARAM key, bool shift = false);
// A character typed into the window with the focus.
void TypeCharacter(wchar_t character);
// A click of a button as the system makes it.
void Click(TControl& button);
