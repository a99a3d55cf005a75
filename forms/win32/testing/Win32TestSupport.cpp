/*
 * Casts a layer object's peer to its native control or form to reach the window, and sets the
 * high-contrast flag.
 */
#include "Win32TestSupport.h"

#include "win32/HighContrast.h"

Win32Control& NativeOf(const TControl& control) {
  // A peer of another type makes this reference cast throw std::bad_cast, never yield null.
  return dynamic_cast<Win32Control&>(control.Peer());
}

Win32Form& NativeOf(const TForm& form) {
  return dynamic_cast<Win32Form&>(form.Peer());
}

HWND HandleOf(const TControl& control) {
  Win32Control& native = NativeOf(control);
  native.Form().CreateControlWindows();
  return native.Handle();
}

HWND HandleOf(const TForm& form) {
  return NativeOf(form).Handle();
}

void AssumeHighContrastForTests(bool on) {
  HighContrastAssumedOn = on;
}
