/*
 * Pure arithmetic on sizes the caller has already measured; nothing is drawn or kept here.
 */
#include "BitBtnFace.h"

#include "shared/Scaling.h"

#include "../glyphs/bkIgnore.xpm"
#include "../glyphs/bkIgnore@2x.xpm"

namespace {
constexpr int DesignedGlyphSize = 18;
constexpr int GlyphSpacing = 4;
}  // namespace

StockGlyph StockGlyphOf(TBitBtnKind kind) {
  if (kind == bkIgnore) {
    return {bkIgnore_xpm, bkIgnore_2x_xpm};
  }
  return {};
}

BitBtnFace BitBtnFaceOf(int width, int height, int captionWidth, bool hasGlyph, bool pressed,
                        double scale, double pixelRatio) {
  const int glyphSize = hasGlyph ? Rounded(DesignedGlyphSize * scale) : 0;
  const int glyphWidth = hasGlyph ? glyphSize + Rounded(GlyphSpacing * scale) : 0;
  const int shift = pressed ? 1 : 0;
  const int left = (width - glyphWidth - captionWidth) / 2 + shift;
  BitBtnFace face;
  face.Glyph = {left, (height - glyphSize) / 2 + shift, glyphSize, glyphSize};
  // The box ends at the button's right edge, moved by shift: width 75, glyph 18 + 4 and caption 31
  // give left 11, so the caption starts at 33 and is 42 wide.
  face.Caption = {left + glyphWidth, shift, width + shift - (left + glyphWidth), height};
  // Strictly greater: 18 at ratio 1 keeps the designed picture, 18 at 1.25 (22.5) takes the large
  // one.
  face.LargeGlyph = hasGlyph && glyphSize * pixelRatio > DesignedGlyphSize;
  return face;
}
