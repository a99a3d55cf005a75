#pragma once

#include "Windows.h"

// The message loop of the application. The forms' own keys (Tab, Enter, Escape) are handled
// before the control with the focus sees them.

// Runs until the application is told to end.
void RunMessageLoop();

// One message as the loop delivers it: to the form's own keys first, then to its window.
void DeliverMessage(const MSG& message);
