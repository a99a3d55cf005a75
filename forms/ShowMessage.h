#pragma once

#include <string_view>

// The simple message box: the application title as caption, the text as it stands, no icon.
void ShowMessage(std::string_view text);
