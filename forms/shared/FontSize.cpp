/*
 * Turns either sign of font height into a pixel size.
 */
#include "FontSize.h"

#include <algorithm>
#include <cmath>

int CharacterPixels(const TFont& font, double lineHeightPerPixel) {
  if (font.Height < 0) {
    return -font.Height;
  }
  if (font.Height == 0 || lineHeightPerPixel <= 0) {
    return 16;
  }
  // 23 at 1.15 gives 20; a tiny cell still gives 1.
  return std::max(1, static_cast<int>(std::lround(font.Height / lineHeightPerPixel)));
}
