#pragma once

#include "TBitBtnKind.h"
#include "shared/ControlPeer.h"

// A bitmap button's face, the same on every back end: its glyph and caption side by side,
// centred together, shown one pixel down and right while the button is pressed.

// The stock glyph of a kind, as XPM: the designed picture, drawn at 18 by 18 pixels on the
// designed screen, and one of twice its size for larger drawings. Null for bkCustom.
struct StockGlyph {
  const char* const* Designed = nullptr;
  const char* const* Large = nullptr;
};
StockGlyph StockGlyphOf(TBitBtnKind kind);

struct BitBtnFace {
  // Both in the button's own coordinates; the glyph's is empty when it has none.
  Bounds Glyph;
  // The caption is drawn from its box's left edge, centred in its height.
  Bounds Caption;
  // The large picture, where the designed one would be enlarged.
  bool LargeGlyph = false;
};

// scale: the layout's scale to the screen; pixelRatio: the device pixels of one layout pixel,
// where the toolkit scales the layout itself.
BitBtnFace BitBtnFaceOf(int width, int height, int captionWidth, bool hasGlyph, bool pressed,
                        double scale, double pixelRatio);
