#include "Fonts.h"

#include <algorithm>
#include <vector>

#include "Text.h"

namespace {

// A device context of the screen, released when it goes.
class ScreenContext {
 public:
  ScreenContext() : context_(GetDC(nullptr)) {}
  ~ScreenContext() { ReleaseDC(nullptr, context_); }
  ScreenContext(const ScreenContext&) = delete;
  ScreenContext& operator=(const ScreenContext&) = delete;

  HDC Get() const { return context_; }

 private:
  HDC context_;
};

}  // namespace

BYTE CharsetFor(std::wstring_view text) {
  const auto writes = [text](UINT codePage) {
    BOOL lossy = FALSE;
    const int length =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(),
                            static_cast<int>(text.size()), nullptr, 0, nullptr, &lossy);
    return length > 0 && lossy == FALSE;
  };
  // A UTF-8 system code page writes everything, but says nothing about the fonts.
  if (text.empty() || (GetACP() != CP_UTF8 && writes(CP_ACP))) {
    return DEFAULT_CHARSET;
  }
  for (const UINT codePage : {1251U, 1250U, 1252U, 1253U, 1254U, 1257U}) {
    CHARSETINFO info{};
    if (writes(codePage) &&
        TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(codePage)), &info,
                             TCI_SRCCODEPAGE) != FALSE) {
      return static_cast<BYTE>(info.ciCharset);
    }
  }
  return DEFAULT_CHARSET;
}

namespace {

HFONT FontOfFace(const std::wstring& face, const TFont& font, BYTE charset) {
  LOGFONTW description{};
  description.lfHeight = font.Height;
  description.lfWeight = FW_NORMAL;
  description.lfUnderline = font.Underline ? TRUE : FALSE;
  description.lfCharSet = charset;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

// The cell heights in which a bitmap face is drawn as designed, for a character set.
std::vector<LONG> DesignedCellHeights(const std::wstring& face, BYTE charset) {
  const ScreenContext screen;
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  std::vector<LONG> heights;
  EnumFontFamiliesExW(
      screen.Get(), &wanted,
      [](const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM found) {
        if ((type & RASTER_FONTTYPE) != 0) {
          reinterpret_cast<std::vector<LONG>*>(found)->push_back(metrics->tmHeight);
        }
        return 1;
      },
      reinterpret_cast<LPARAM>(&heights), 0);
  return heights;
}

// A bitmap face comes in a few sizes only; the system then gives a nearby one, or doubles a
// smaller one, and the text no longer has its designed height. A doubled one has the height,
// but under Wine its letters keep their size and only their spacing doubles.
bool MissesItsSize(HFONT handle, const std::wstring& face, int designedHeight, BYTE charset) {
  const ScreenContext screen;
  HGDIOBJ previous = SelectObject(screen.Get(), handle);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Get(), &metrics);
  SelectObject(screen.Get(), previous);
  if ((metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0 || designedHeight == 0) {
    return false;
  }
  const int height =
      designedHeight > 0 ? metrics.tmHeight : metrics.tmHeight - metrics.tmInternalLeading;
  if (height != (designedHeight > 0 ? designedHeight : -designedHeight)) {
    return true;
  }
  const std::vector<LONG> designed = DesignedCellHeights(face, charset);
  return std::find(designed.begin(), designed.end(), metrics.tmHeight) == designed.end();
}

}  // namespace

HFONT MakeFont(const TFont& font, BYTE charset) {
  const std::wstring face = Widen(font.Name);
  HFONT handle = FontOfFace(face, font, charset);
  if (!MissesItsSize(handle, face, font.Height, charset)) {
    return handle;
  }
  // The plain sans-serif face that scales to any size, on Windows and under Wine alike.
  DeleteObject(handle);
  return FontOfFace(L"Microsoft Sans Serif", font, charset);
}

int TextHeightOnScreen(const TFont& font, BYTE charset) {
  const ScreenContext screen;
  HFONT handle = MakeFont(font, charset);
  HGDIOBJ previous = SelectObject(screen.Get(), handle);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Get(), &metrics);
  SelectObject(screen.Get(), previous);
  DeleteObject(handle);
  return metrics.tmHeight;
}

SIZE TextSizeOnScreen(HFONT font, const std::wstring& text) {
  const ScreenContext screen;
  HGDIOBJ previous = SelectObject(screen.Get(), font);
  SIZE extent{0, 0};
  GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
  // An empty text still takes a line.
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Get(), &metrics);
  SelectObject(screen.Get(), previous);
  return SIZE{extent.cx, metrics.tmHeight};
}

int ScreenDotsPerInch() {
  const ScreenContext screen;
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}
