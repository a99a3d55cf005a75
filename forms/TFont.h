#pragma once

#include <string_view>

#include "TColor.h"

// A font as designed: a positive height is the cell height in pixels (internal leading
// included), a negative one the character height.
struct TFont {
  std::string_view Name;
  int Height = 0;
  TColor Color = clWindowText;
  bool Underline = false;
};
