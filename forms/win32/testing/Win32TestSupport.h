#pragma once

#include "TControl.h"
#include "TForm.h"
#include "win32/Win32Control.h"
#include "win32/Win32Form.h"

// Test seams of the Win32 back end, for its own tests only: the native side of the layer's
// objects. The program never links them.

// The native side of a control or a form that the Win32 back end made.
Win32Control& NativeOf(const TControl& control);
Win32Form& NativeOf(const TForm& form);

// A control's window, its form's control windows made first if they are not made yet, as the
// form's first showing makes them; null for a label, which the form draws.
HWND HandleOf(const TControl& control);
HWND HandleOf(const TForm& form);

// Wine 8 always answers that the high-contrast mode is off.
void AssumeHighContrastForTests(bool on);
