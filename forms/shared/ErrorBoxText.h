#pragma once

#include <string>
#include <string_view>

// The error display's text: the message, with a full stop added when it is not empty and its
// last character comes after the full stop in code order.
std::string ErrorBoxText(std::string_view message);
