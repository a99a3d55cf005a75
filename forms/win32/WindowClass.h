#pragma once

#include "Windows.h"

// Registers one of the program's window classes, with the arrow cursor and the icons given;
// false when the system refuses it.
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                         HICON smallIcon = nullptr);
