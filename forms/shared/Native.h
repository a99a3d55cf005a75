#pragma once

#include <string>
#include <string_view>

#include "MessageBoxes.h"

// What each back end gives the shared part of the layer.

// The characters that end a directory in the executable's path.
std::string_view NativeDirectorySeparators();

// The text in lower case, letters beyond ASCII included, as the system lower-cases them.
std::string NativeLowerCase(std::string_view text);

// Shows a real box. Returns once it is closed where NativeBoxClosing is OnReturn; otherwise at
// once, and the back end reports the closing with MessageBoxClosed.
void ShowNativeMessageBox(const MessageBoxRequest& request);
BoxClosing NativeBoxClosing();
