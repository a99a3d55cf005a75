#pragma once

#include <QPixmap>
#include <span>

// A glyph's picture from its XPM lines (StockGlyphOf); null for none.
QPixmap GlyphPixmap(std::span<const char* const> xpm);
