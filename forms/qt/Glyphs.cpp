/*
 * Makes pixmaps from XPM lines; an empty span has no header to read.
 */
#include "Glyphs.h"

QPixmap GlyphPixmap(std::span<const char* const> xpm) {
  return xpm.empty() ? QPixmap() : QPixmap(xpm.data());
}
