#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A picture read from an XPM held as its C array: pixels row by row, 0xRRGGBB, with the
// transparent ones ("None") apart.
struct XpmImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::vector<bool> Transparent;
};

// Reads the kind of XPM that the layer's glyphs use (colours by "#RRGGBB" or "None"), given as
// its lines, so that a header that announces more lines than there are is found out; an image
// it cannot read comes back empty.
XpmImage ReadXpm(std::span<const char* const> xpm);
