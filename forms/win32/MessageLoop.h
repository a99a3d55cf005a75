#pragma once

#include "Windows.h"

// The message loop of the application and of tests that drive a form. The forms' own keys
// (Tab, Enter, Escape) are handled before the control with the focus sees them.

// Runs until the application is told to end.
void RunMessageLoop();

// Handles every message that is waiting, then returns.
void ProcessMessages();
