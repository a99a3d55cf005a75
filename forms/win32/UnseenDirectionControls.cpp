/*
 * A CBT hook on the current thread waits for dialog windows to be activated and subclasses their
 * text-bearing static children, whose WM_PAINT then goes to Uniscribe. The constructor sets the
 * hook and the destructor takes it off. A subclass already placed outlives the hook and goes when
 * its own window is destroyed.
 */
#include "UnseenDirectionControls.h"

// The common controls' and Uniscribe's headers need the Win32 API's types first.
#include <commctrl.h>
#include <usp10.h>

#include <string>
#include <string_view>

#include "Text.h"

namespace {

// Together with the procedure's address this identifies the subclass, so a box activated a second
// time updates its entry instead of stacking another.
constexpr UINT_PTR SubclassId = 0x42C0;

// One line of text at the given place, laid out and drawn by Uniscribe.
void DrawLine(HDC context, std::wstring_view line, int x, int y) {
  // Uniscribe refuses a string of length zero; the caller still moves down by a line.
  if (line.empty()) {
    return;
  }
  SCRIPT_CONTROL control{};
  SCRIPT_STATE state{};
  SCRIPT_STRING_ANALYSIS analysis = nullptr;
  const int length = static_cast<int>(line.size());
  // The glyph buffer grows with the text: 10 characters give 10 * 3 / 2 + 16 = 31. The -1 marks
  // the text as UTF-16. If the analysis fails, the line stays undrawn and there is nothing to
  // free.
  if (SUCCEEDED(ScriptStringAnalyse(context, line.data(), length, length * 3 / 2 + 16, -1,
                                    SSA_GLYPHS | SSA_FALLBACK | SSA_TAB, 0, &control, &state,
                                    nullptr, nullptr, nullptr, &analysis))) {
    ScriptStringOut(analysis, x, y, 0, nullptr, 0, 0, FALSE);
    ScriptStringFree(&analysis);
  }
}

void Paint(HWND text) {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(text, &paint);
  // The box chooses the colours of its texts, as for the static text's own drawing.
  auto* brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(text), WM_CTLCOLORSTATIC,
                                                      reinterpret_cast<WPARAM>(context),
                                                      reinterpret_cast<LPARAM>(text)));
  RECT area;
  GetClientRect(text, &area);
  FillRect(context, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_3DFACE));
  SetBkMode(context, TRANSPARENT);
  HGDIOBJ previous =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  const std::wstring whole = WideWindowText(text);
  int y = 0;
  // For "ab\r\nc", size 5, the first pass finds the break at 3 and draws "ab", the second starts
  // at 4 and draws "c", and from = 6 ends the loop. With <=, a text ending in a break still yields
  // its empty last line.
  for (std::size_t from = 0; from <= whole.size();) {
    std::size_t end = whole.find(L'\n', from);
    end = end == std::wstring::npos ? whole.size() : end;
    std::wstring_view line(whole.data() + from, end - from);
    if (line.ends_with(L'\r')) {
      line.remove_suffix(1);
    }
    DrawLine(context, line, 0, y);
    y += metrics.tmHeight;
    from = end + 1;
  }
  SelectObject(context, previous);
  EndPaint(text, &paint);
}

LRESULT CALLBACK PaintWithUniscribe(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_NCDESTROY:
      // The subclass must be off before the window is gone; the message still travels on to the
      // control's own procedure below.
      RemoveWindowSubclass(window, PaintWithUniscribe, SubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

BOOL CALLBACK TakeOverText(HWND child, LPARAM) {
  wchar_t kind[16] = {};
  GetClassNameW(child, kind, 16);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  // Icons are statics too and keep their own drawing, as do statics without text.
  if (_wcsicmp(kind, L"Static") == 0 && (style & SS_TYPEMASK) != SS_ICON &&
      GetWindowTextLengthW(child) > 0) {
    SetWindowSubclass(child, PaintWithUniscribe, SubclassId, 0);
    InvalidateRect(child, nullptr, TRUE);
  }
  return TRUE;
}

LRESULT CALLBACK WatchForBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    auto* window = reinterpret_cast<HWND>(wParam);
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    if (std::wstring_view(kind) == L"#32770") {
      EnumChildWindows(window, TakeOverText, 0);
    }
  }
  // The next hook's answer is returned, since a nonzero result here would prevent the activation.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

UnseenDirectionControls::UnseenDirectionControls()
    : hook_(SetWindowsHookExW(WH_CBT, WatchForBoxes, nullptr, GetCurrentThreadId())) {}

UnseenDirectionControls::~UnseenDirectionControls() {
  if (hook_ != nullptr) {
    UnhookWindowsHookEx(hook_);
  }
}
