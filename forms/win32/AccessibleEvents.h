#pragma once

#include <string>

#include "Windows.h"

// Tells screen readers that an announced control came on screen: an alert on its object
// (child CHILDID_SELF of its own window, or a child of the form's client), whose name is the
// text they read out, and, where the system has it, a UI Automation notification with the
// same text.
void RaiseAnnouncement(HWND window, LONG child, const std::wstring& text);
