#pragma once

#include "Windows.h"

// The message loop of the application. The keys the layer decides about (Tab, Enter, the space
// bar, Escape) go to it before the control with the focus sees them.

// Runs until the application is told to end.
void RunMessageLoop();

// One message as the loop delivers it: a key to the layer first, then to its window.
void DeliverMessage(const MSG& message);
