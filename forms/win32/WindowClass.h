#pragma once

#include "Windows.h"

// Registers one of the program's window classes, with the arrow cursor and, for a top-level
// window, the executable's MAINICON; false when the system refuses it.
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withMainIcon = false);

// MAINICON in the system's size for ICON_BIG or, for any other request, ICON_SMALL; shared, and
// loaded once.
HICON MainIcon(WPARAM size);
