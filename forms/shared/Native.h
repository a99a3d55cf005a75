#pragma once

#include <string>
#include <string_view>

#include "MessageBoxes.h"

// What each back end gives the shared part of the layer.

// The characters that end a directory in the executable's path.
std::string_view NativeDirectorySeparators();

// The text in lower case, letters beyond ASCII included, as the system lower-cases them.
std::string NativeLowerCase(std::string_view text);

// Shows a real box and returns once it is closed.
void ShowNativeMessageBox(const MessageBoxRequest& request);
