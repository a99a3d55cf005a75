#pragma once

#include "TColor.h"
#include "Windows.h"

// The concrete colour of each named colour: system colours from the user's scheme.
COLORREF ToColorRef(TColor color);
