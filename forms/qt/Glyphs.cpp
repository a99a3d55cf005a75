/*
 * Builds the glyph pixmaps from compiled-in XPM data; kinds other than bkIgnore get a null pixmap.
 */
#include "Glyphs.h"

#include "../glyphs/bkIgnore.xpm"
#include "../glyphs/bkIgnore@2x.xpm"

QPixmap StockGlyph(TBitBtnKind kind) {
  return kind == bkIgnore ? QPixmap(bkIgnore_xpm) : QPixmap();
}

QPixmap LargeStockGlyph(TBitBtnKind kind) {
  if (kind != bkIgnore) {
    return QPixmap();
  }
  QPixmap glyph(bkIgnore_2x_xpm);
  // Makes its logical size half its pixel size.
  glyph.setDevicePixelRatio(2.0);
  return glyph;
}
