#pragma once

#include <string>

#include "Windows.h"
#include "shared/BoxText.h"

// The text for a system message box shown over the owner (or on the primary monitor): broken
// into lines no wider than the narrowest text area that message boxes give, and shortened so
// that the box stays within the work area of the monitor, at most ¾ of its height.
std::wstring FittedMessageBoxText(const BoxText& text, HWND owner);
