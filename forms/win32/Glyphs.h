#pragma once

#include "TBitBtn.h"
#include "Windows.h"
#include "shared/Xpm.h"

// A picture with transparent pixels, ready to draw at any size.
class Glyph {
 public:
  explicit Glyph(const XpmImage& image);
  ~Glyph();
  Glyph(const Glyph&) = delete;
  Glyph& operator=(const Glyph&) = delete;

  bool Empty() const { return width_ == 0; }
  // Draws the picture into the square of side size at left, top; the transparent pixels leave
  // what is there.
  void Draw(HDC context, int left, int top, int size) const;

 private:
  int width_;
  int height_;
  HBITMAP colour_ = nullptr;  // transparent pixels black
  HBITMAP mask_ = nullptr;    // monochrome: 1 where transparent
};

// The pictures of a bitmap button kind's stock glyph (StockGlyphOf), made once for drawing.
// Empty for bkCustom.
struct StockGlyphs {
  explicit StockGlyphs(TBitBtnKind kind);

  Glyph Designed;
  Glyph Large;
};
