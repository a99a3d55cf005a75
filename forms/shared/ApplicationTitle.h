#pragma once

#include <string>
#include <string_view>

// The executable's file name without its directory, cut at its first full stop, with every
// character after the first in lower case: "/opt/SAMPLE.EXE" gives "Sample".
std::string ApplicationTitle(std::string_view executablePath);
