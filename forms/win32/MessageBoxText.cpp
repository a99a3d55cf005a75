#include "MessageBoxText.h"

#include "Text.h"
#include "shared/BoxRoom.h"
#include "shared/BoxTextFitting.h"

namespace {

// The text area of a message box is 176 dialog units wide where the system makes it
// narrowest; a wider line would be broken again by the box, and then could be too high.
constexpr int NarrowestTextAreaUnits = 176;
// What a box takes around its text vertically, in dialog units: margins and the button row.
constexpr int AroundTextUnits = 40;

class MessageFont {
 public:
  MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    context_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(context_, font_);
  }
  ~MessageFont() {
    SelectObject(context_, previous_);
    DeleteDC(context_);
    DeleteObject(font_);
  }
  MessageFont(const MessageFont&) = delete;
  MessageFont& operator=(const MessageFont&) = delete;

  HDC Context() const { return context_; }

 private:
  HFONT font_ = nullptr;
  HDC context_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// Widths as the box's static text draws them, tabs expanded; a direction control counts as a
// missing glyph, which errs on the wide side when the layer draws it unseen.
class MessageFontMetrics : public BoxTextMetrics {
 public:
  explicit MessageFontMetrics(const MessageFont& font) : context_(font.Context()) {
    GetTextMetricsW(context_, &metrics_);
  }
  int Width(std::string_view line) const override {
    const std::wstring wide = Widen(line);
    return LOWORD(
        GetTabbedTextExtentW(context_, wide.c_str(), static_cast<int>(wide.size()), 0, nullptr));
  }
  int LineHeight() const override { return metrics_.tmHeight; }

  // The horizontal dialog unit's base, as dialogs take it from their font.
  int AverageCharacterWidth() const {
    SIZE size{};
    GetTextExtentPoint32W(context_, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &size);
    return (size.cx / 26 + 1) / 2;
  }

 private:
  HDC context_;
  TEXTMETRICW metrics_{};
};

RECT WorkAreaFor(HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                                   : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  return monitor.rcWork;
}

}  // namespace

std::wstring FittedMessageBoxText(const BoxText& text, HWND owner) {
  const MessageFont font;
  const MessageFontMetrics metrics(font);
  const RECT work = WorkAreaFor(owner);
  const int frame = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
  // The system widens the box around its text as far as it needs: only the text's width
  // counts.
  const BoxTextRoom room =
      BoxTextRoomOf({work.right - work.left, work.bottom - work.top},
                    MulDiv(NarrowestTextAreaUnits, metrics.AverageCharacterWidth(), 4),
                    {0, frame + MulDiv(AroundTextUnits, metrics.LineHeight(), 8)});
  return Widen(FittedBoxText(text, metrics, room, "\r\n"));
}
