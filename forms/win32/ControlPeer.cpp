/*
 * Gives each control of a form its colours, text and native window, or, for a label, a drawing on
 * the form itself. Until the window exists, visibility and the enabled state are kept in members,
 * which CreateWindowNow builds into the window; from then on the window itself is asked. Bounds
 * are kept unscrolled, and the form's scroll position is taken off whenever they are turned into a
 * place on screen. The form must outlive its controls, since they use its font and report back to
 * it even when destroyed.
 */
#include <algorithm>
#include <cmath>

#include "AccessibleControl.h"
#include "AccessibleEvents.h"
#include "AccessibleFormClient.h"
#include "Colors.h"
#include "Fonts.h"
#include "HighContrast.h"
#include "Peers.h"
#include "Text.h"
#include "WindowClass.h"
#include "WindowPeer.h"
#include "shared/HighContrast.h"

namespace {

constexpr wchar_t LabelClass[] = L"BiocompatLabel";
constexpr int DesignedGlyphSize = 18;
constexpr int GlyphSpacing = 4;

LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Guarded(
      [&]() -> LRESULT {
        // Null while CreateWindowExW is still running, since CreateWindowNow ties the peer only
        // afterwards.
        const ControlPeer* peer = ControlPeer::FromHandle(window);
        switch (message) {
          case WM_ERASEBKGND:
            return 1;  // painting fills the whole box
          case WM_PAINT: {
            PAINTSTRUCT paint;
            // Begun and ended even without a peer: otherwise the area stays invalid and WM_PAINT
            // keeps coming.
            HDC context = BeginPaint(window, &paint);
            if (peer != nullptr) {
              RECT box;
              GetClientRect(window, &box);
              peer->Paint(context, box);
            }
            EndPaint(window, &paint);
            return 0;
          }
          case WM_PRINTCLIENT:
            if (peer != nullptr) {
              RECT box;
              GetClientRect(window, &box);
              peer->Paint(reinterpret_cast<HDC>(wParam), box);
            }
            return 0;
          case WM_NCHITTEST:
            return HTTRANSPARENT;  // the mouse goes to what lies below, as for a drawn label
          default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
      },
      0);
}

const wchar_t* RegisteredLabelClass() {
  // Tried once, at first use. If it fails, the system's own static class is used for every such
  // control.
  static const bool registered = RegisterWindowClass(LabelClass, LabelProcedure);
  return registered ? LabelClass : L"STATIC";
}

struct NativeKind {
  const wchar_t* Class;
  DWORD Style;
  DWORD ExtendedStyle;
};

NativeKind NativeKindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::StaticText:
      return {RegisteredLabelClass(), 0, 0};
    case ControlKind::Edit:
      return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::BitBtn:
      return {L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0};
  }
  return {L"STATIC", 0, 0};
}

TextColours DesignedColoursOf(ControlKind kind, const ControlSettings& settings) {
  // A push button draws its caption in the system's button-text colour, whatever the font says.
  return {kind == ControlKind::Button ? clBtnText : settings.Font.Color, settings.Color};
}

}  // namespace

// Makes no window yet. The font belongs to the form, which shares it among controls, so the
// destructor deletes the brush but leaves the font alone.
ControlPeer::ControlPeer(FormPeer& form, ControlKind kind, const ControlSettings& settings,
                         int padding, TBitBtnKind glyphKind)
    : form_(form),
      kind_(kind),
      bounds_{settings.Left, settings.Top, settings.Left + settings.Width,
              settings.Top + settings.Height},
      padding_(padding),
      caption_(Widen(settings.Caption)),
      font_(form.FontFor(settings.Font)),
      designedColours_(DesignedColoursOf(kind, settings)) {
  TakeColours();
  if (kind == ControlKind::BitBtn) {
    glyphs_ = std::make_unique<StockGlyphs>(glyphKind);
  }
  if (kind == ControlKind::Label) {
    // A label costs its form no window: the form draws it.
    form_.InvalidateArea(BoxOnForm());
  }
}

HWND ControlPeer::Handle() const {
  // The first call makes the windows of all the form's controls, not just this one, so that they
  // stack in the right order. The answer is still null for a label, when the form has no window,
  // or when creation failed.
  if (handle_ == nullptr && kind_ != ControlKind::Label) {
    form_.CreateControlWindows();
  }
  return handle_;
}

void ControlPeer::CreateWindowNow() {
  if (handle_ != nullptr || kind_ == ControlKind::Label) {
    return;
  }
  // Made with the text, state and visibility that loading and OnCreate gave the control, each
  // of which would otherwise cost a change of the window under Wine.
  const NativeKind native = NativeKindOf(kind_);
  const POINT scroll = form_.ScrollPosition();
  handle_ = CreateWindowExW(native.ExtendedStyle, native.Class, caption_.c_str(),
                            WS_CHILD | WS_CLIPSIBLINGS | native.Style | (shown_ ? WS_VISIBLE : 0) |
                                (enabled_ ? 0 : WS_DISABLED),
                            bounds_.left - scroll.x, bounds_.top - scroll.y,
                            bounds_.right - bounds_.left, bounds_.bottom - bounds_.top,
                            form_.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) {
    // The control then lives on with the state in its members, as before its window was made.
    return;
  }
  TieToWindow(handle_, this);
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (kind_ == ControlKind::Edit) {
    // No limit of the program's own; the system's default would cut long pastes silently.
    SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  }
  AnswerScreenReaders(handle_);
}

ControlPeer::~ControlPeer() {
  // The form lets go of its pointer first, so that the repaint asked for below no longer finds
  // this label.
  form_.Forget(*this);
  if (handle_ != nullptr) {
    TieToWindow(handle_, nullptr);
    DestroyWindow(handle_);
  } else if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
  }
  DeleteObject(background_);
}

void ControlPeer::TakeColours() {
  // Worked out from the designed colours each time, not from those last shown, so they come back
  // when high contrast is turned off.
  const TextColours shown = ShownColours(designedColours_, HighContrastOn());
  textColour_ = ToColorRef(shown.Text);
  backgroundColour_ = ToColorRef(shown.Background);
  if (background_ != nullptr) {
    DeleteObject(background_);
  }
  background_ = CreateSolidBrush(backgroundColour_);
}

void ControlPeer::FollowColourScheme() {
  TakeColours();
  if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
    return;
  }
  // A window made later starts with the colours just taken.
  if (handle_ == nullptr) {
    return;
  }
  // The system's own controls keep colours of their own too.
  SendMessageW(handle_, WM_SYSCOLORCHANGE, 0, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

ControlPeer* ControlPeer::FromHandle(HWND window) {
  // Every control is a direct child of a form; the user data of other windows is not ours.
  if (window == nullptr) {
    return nullptr;
  }
  HWND parent = GetAncestor(window, GA_PARENT);
  // For a direct child of a form, parent and root are the same window. A window nested deeper has
  // another parent, and a top-level one has the desktop as parent, so both stop here.
  if (parent != GetAncestor(window, GA_ROOT) || FormPeer::FromWindow(parent) == nullptr) {
    return nullptr;
  }
  return TiedPeer<ControlPeer>(window);
}

// Where the control lies in the form's client area now: with a top of 300 and the form scrolled
// down by 100, the box starts at 200.
RECT ControlPeer::BoxOnForm() const {
  const POINT scroll = form_.ScrollPosition();
  RECT box = bounds_;
  OffsetRect(&box, -scroll.x, -scroll.y);
  return box;
}

void ControlPeer::SetBounds(int left, int top, int width, int height) {
  if (kind_ == ControlKind::Label) {
    // Only where the label was and where it goes is drawn again.
    form_.InvalidateArea(BoxOnForm());
    bounds_ = {left, top, left + width, top + height};
    form_.InvalidateArea(BoxOnForm());
  } else if (handle_ == nullptr) {
    bounds_ = {left, top, left + width, top + height};
  } else {
    // The unscrolled bounds are kept, and only the window gets the scrolled place; keeping the
    // latter would take the scroll off twice.
    bounds_ = {left, top, left + width, top + height};
    const POINT scroll = form_.ScrollPosition();
    SetWindowPos(handle_, nullptr, left - scroll.x, top - scroll.y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
  }
  form_.ControlsChanged();
}

bool ControlPeer::Shown() const {
  // The style bit tells of the control alone; IsWindowVisible would also say no while the form is
  // hidden.
  return handle_ == nullptr ? shown_ : (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlPeer::SetShown(bool shown) {
  // Read before the change: a label's event is sent only on a real change, and an announcement is
  // made only when a hidden control appears. Showing a control twice announces it once.
  const bool wasShown = Shown();
  if (handle_ != nullptr) {
    // Shown without activation, so the focus stays where it is. shown_ is left as it was, since
    // Shown asks the window from now on.
    ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE);
  } else if (kind_ == ControlKind::Label) {
    shown_ = shown;
    if (shown != wasShown) {
      form_.InvalidateArea(BoxOnForm());
      // What the system tells of a window's showing, told of the label.
      NotifyWinEvent(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, form_.Handle(), OBJID_CLIENT,
                     ChildIdOf(*this));
    }
  } else {
    shown_ = shown;  // its window is made so
  }
  if (announced_ && shown && !wasShown) {
    AnnounceShown(*this);
  }
}

bool ControlPeer::Enabled() const {
  return handle_ == nullptr ? enabled_ : IsWindowEnabled(handle_) != FALSE;
}

void ControlPeer::SetEnabled(bool enabled) {
  // enabled_ counts only until the window is made, which then starts with WS_DISABLED if need be.
  if (handle_ == nullptr) {
    enabled_ = enabled;
  } else {
    EnableWindow(handle_, enabled ? TRUE : FALSE);
  }
}

bool ControlPeer::CanTakeFocus() const {
  return kind_ != ControlKind::Label && kind_ != ControlKind::StaticText && Shown() && Enabled();
}

void ControlPeer::SetCaption(std::wstring caption) {
  caption_ = std::move(caption);
  if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
    // A label has no window for which the system would report the new name, so the form's window
    // reports it with the label's child id.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form_.Handle(), OBJID_CLIENT, ChildIdOf(*this));
    return;
  }
  if (handle_ == nullptr) {
    return;
  }
  SetWindowTextW(handle_, caption_.c_str());
  if (kind_ != ControlKind::Edit) {
    InvalidateRect(handle_, nullptr, TRUE);  // an edit field redraws itself
  }
}

std::string ControlPeer::Text() const {
  // The user may have typed into an edit field since caption_ was set, so the window's text counts
  // once there is one.
  return handle_ != nullptr ? WindowText(handle_) : Narrow(caption_);
}

// Draws into the box it is given, in the context's coordinates, so it needs no window of its own.
// With a box at 10, 20 and a padding of 2, the text starts at 12, 22, on one line, with an
// ampersand shown as it is.
void ControlPeer::Paint(HDC context, const RECT& box) const {
  FillRect(context, &box, background_);
  HGDIOBJ previous = SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, textColour_);
  RECT text = box;
  text.left += padding_;
  text.top += padding_;
  DrawTextW(context, caption_.c_str(), static_cast<int>(caption_.size()), &text,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  // A font still selected in a context cannot be deleted properly, and the form deletes this one
  // at its end.
  SelectObject(context, previous);
}

// Only for a BitBtn: glyphs_ is made for that kind alone and is used here without a check.
void ControlPeer::DrawButton(const DRAWITEMSTRUCT& item) const {
  HDC context = item.hDC;
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(context, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

  const double scale = form_.Scale();
  // At a scale of 1.5 the glyph takes 27 pixels and the gap 6. As 27 is more than 18, the large
  // glyph is used if there is one; at a scale of 1 it is the designed one.
  const int glyphSize = static_cast<int>(std::lround(DesignedGlyphSize * scale));
  const int spacing = static_cast<int>(std::lround(GlyphSpacing * scale));
  const Glyph& glyph =
      glyphSize > DesignedGlyphSize && !glyphs_->Large.Empty() ? glyphs_->Large : glyphs_->Designed;
  // Without a glyph the gap goes too, so that the caption alone is centred.
  const int glyphWidth = glyph.Empty() ? 0 : glyphSize + spacing;
  const SIZE text = TextSizeOnScreen(font_, caption_);
  const int width = item.rcItem.right - item.rcItem.left;
  const int height = item.rcItem.bottom - item.rcItem.top;
  // A pressed button shows its face one pixel down and right.
  const int shift = pressed ? 1 : 0;
  // Glyph, gap and caption are centred as one block. In a button 120 wide, with 33 for glyph and
  // gap and 41 for the text, the block starts at (120 - 33 - 41) / 2 = 23 and the caption at 56.
  const int left = item.rcItem.left + (width - glyphWidth - text.cx) / 2 + shift;
  glyph.Draw(context, left, item.rcItem.top + (height - glyphSize) / 2 + shift, glyphSize);

  HGDIOBJ previous = SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  // The grey of a disabled button goes before the control's own colour.
  SetTextColor(context,
               (item.itemState & ODS_DISABLED) != 0 ? GetSysColor(COLOR_GRAYTEXT) : textColour_);
  RECT caption{left + glyphWidth, item.rcItem.top + shift, item.rcItem.right + shift,
               item.rcItem.bottom + shift};
  DrawTextW(context, caption_.c_str(), static_cast<int>(caption_.size()), &caption,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, previous);

  // Drawn last, over the face. The system sets ODS_NOFOCUSRECT while keyboard cues are hidden, so
  // a focused button may still go without the rectangle.
  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(context, &focus);
  }
}
