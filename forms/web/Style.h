#pragma once

#include <string>

#include "TColor.h"
#include "TFont.h"

// How a designed font is drawn in the page: the served sans-serif face at its pixel height.
std::string CssFont(const TFont& font);
// A named colour as CSS.
std::string CssColour(TColor color);
