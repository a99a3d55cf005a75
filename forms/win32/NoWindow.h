#pragma once

#include <string_view>

// Ends the program with status 1 when it cannot make the window it needs (no display under
// Wine, no desktop for the process): one line on standard error, and a message box where the
// program has no standard error and a box can still show.
[[noreturn]] void EndForWantOfAWindow(std::string_view program, std::string_view window);
