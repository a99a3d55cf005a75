#pragma once

#include <string>
#include <string_view>

#include "Windows.h"

// The program keeps its texts in UTF-8 and the Win32 API takes UTF-16; invalid sequences
// become replacement characters.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// A window's text, as the system holds it and as UTF-8.
std::wstring WideWindowText(HWND window);
std::string WindowText(HWND window);
