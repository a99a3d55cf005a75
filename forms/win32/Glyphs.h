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

// The stock glyph of a bitmap button kind, drawn at 18 by 18 pixels on a screen of 96 dots per
// inch; the double-size picture serves larger drawings. Empty for bkCustom.
struct StockGlyphs {
  explicit StockGlyphs(TBitBtnKind kind);

  Glyph Designed;
  Glyph Large;
};
