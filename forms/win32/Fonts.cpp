#include "Fonts.h"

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

// A bitmap face comes in a few sizes only; the system then gives a nearby one, or doubles a
// smaller one, and the text no longer has its designed height.
bool MissesItsSize(HFONT handle, int designedHeight) {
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
  return height != (designedHeight > 0 ? designedHeight : -designedHeight);
}

}  // namespace

HFONT MakeFont(const TFont& font, BYTE charset) {
  HFONT handle = FontOfFace(Widen(font.Name), font, charset);
  if (!MissesItsSize(handle, font.Height)) {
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
