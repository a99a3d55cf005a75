#include "Glyphs.h"

#include <vector>

#include "shared/BitBtnFace.h"

Glyph::Glyph(const XpmImage& image) : width_(image.Width), height_(image.Height) {
  if (Empty()) {
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  colour_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Monochrome rows are padded to whole 16-bit words.
  const int maskStride = ((width_ + 15) / 16) * 2;
  // For a width of 18 the stride is (18 + 15) / 16 * 2 = 4 bytes; zeroed bits mean opaque.
  std::vector<BYTE> mask(static_cast<std::size_t>(maskStride * height_), 0);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * width_ + x);
      if (image.Transparent[i]) {
        if (pixels != nullptr) {
          pixels[i] = 0;
        }
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second byte.
        mask[static_cast<std::size_t>(y * maskStride + x / 8)] |=
            static_cast<BYTE>(0x80 >> (x % 8));
      } else if (pixels != nullptr) {
        pixels[i] = image.Pixels[i];  // 0xRRGGBB is the DIB's blue, green, red order
      }
    }
  }
  mask_ = CreateBitmap(width_, height_, 1, 1, mask.data());
}

Glyph::~Glyph() {
  if (colour_ != nullptr) {
    DeleteObject(colour_);
  }
  if (mask_ != nullptr) {
    DeleteObject(mask_);
  }
}

void Glyph::Draw(HDC context, int left, int top, int size) const {
  if (Empty() || colour_ == nullptr || mask_ == nullptr) {
    return;
  }
  HDC source = CreateCompatibleDC(context);
  // COLORONCOLOR drops or repeats whole pixels without blending, so no mixed colours arise at the
  // edges.
  const int previousMode = SetStretchBltMode(context, COLORONCOLOR);
  // A monochrome source takes the target's colours: 1 bits become white, which SRCAND leaves
  // unchanged, and 0 bits black, which clears the opaque pixels for SRCPAINT to fill.
  const COLORREF previousBack = SetBkColor(context, RGB(255, 255, 255));
  const COLORREF previousText = SetTextColor(context, RGB(0, 0, 0));
  HGDIOBJ previous = SelectObject(source, mask_);
  StretchBlt(context, left, top, size, size, source, 0, 0, width_, height_, SRCAND);
  SelectObject(source, colour_);
  StretchBlt(context, left, top, size, size, source, 0, 0, width_, height_, SRCPAINT);
  // The colour bitmap must leave the context, since GDI does not delete a bitmap that is still
  // selected.
  SelectObject(source, previous);
  SetTextColor(context, previousText);
  SetBkColor(context, previousBack);
  SetStretchBltMode(context, previousMode);
  DeleteDC(source);
}

StockGlyphs::StockGlyphs(TBitBtnKind kind)
    : Designed(ReadXpm(StockGlyphOf(kind).Designed)), Large(ReadXpm(StockGlyphOf(kind).Large)) {}
