#include "Win32Control.h"

#include "AccessibleControl.h"
#include "AccessibleEvents.h"
#include "Colors.h"
#include "Fonts.h"
#include "HighContrast.h"
#include "Text.h"
#include "Win32Form.h"
#include "WindowClass.h"
#include "WindowPeer.h"
#include "shared/BitBtnFace.h"

namespace {

constexpr wchar_t LabelClass[] = L"BiocompatLabel";

LRESULT CALLBACK LabelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Guarded(
      [&]() -> LRESULT {
        const Win32Control* peer = Win32Control::FromHandle(window);
        switch (message) {
          case WM_ERASEBKGND:
            return 1;  // painting fills the whole box
          case WM_PAINT: {
            PAINTSTRUCT paint;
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

RECT RectOf(const Bounds& bounds) {
  return {bounds.Left, bounds.Top, bounds.Left + bounds.Width, bounds.Top + bounds.Height};
}

}  // namespace

Win32Control::Win32Control(Win32Form& form, const ControlLook& look, ControlEvents& events)
    : form_(form),
      events_(events),
      kind_(look.Kind),
      bounds_(RectOf(look.Place)),
      padding_(look.Padding),
      caption_(Widen(look.Text)),
      font_(form.FontFor(look.Font)),
      designedColours_{look.TextColor, look.Color},
      traits_(look.Traits),
      accessibleName_(Widen(look.AccessibleName)),
      nameFollowsCaption_(look.Kind != ControlKind::Edit && look.AccessibleName == look.Text) {
  TakeColours();
  if (kind_ == ControlKind::BitBtn) {
    glyphs_ = std::make_unique<StockGlyphs>(look.Glyph);
  }
  if (kind_ == ControlKind::Label) {
    // A label costs its form no window: the form draws it.
    form_.InvalidateArea(BoxOnForm());
  }
}

void Win32Control::CreateWindowNow() {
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
    return;
  }
  // Tied only now: what the window reports while it is made is not the user's doing.
  TieToWindow(handle_, this);
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (kind_ == ControlKind::Edit) {
    // No limit of the program's own; the system's default would cut long pastes silently.
    SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  }
  AnswerScreenReaders(handle_);
}

Win32Control::~Win32Control() {
  form_.Forget(*this);
  if (handle_ != nullptr) {
    TieToWindow(handle_, nullptr);
    // The focus goes nowhere with it. The system would give it to the form, which would ask
    // the layer where it goes while the layer frees its controls.
    if (GetFocus() == handle_) {
      SetFocus(nullptr);
    }
    DestroyWindow(handle_);
  } else if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
  }
  DeleteObject(background_);
}

void Win32Control::TakeColours() {
  const TextColours shown = ShownColours(designedColours_, HighContrastOn());
  textColour_ = ToColorRef(shown.Text);
  backgroundColour_ = ToColorRef(shown.Background);
  if (background_ != nullptr) {
    DeleteObject(background_);
  }
  background_ = CreateSolidBrush(backgroundColour_);
}

void Win32Control::FollowColourScheme() {
  TakeColours();
  if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
    return;
  }
  if (handle_ == nullptr) {
    return;
  }
  // The system's own controls keep colours of their own too.
  SendMessageW(handle_, WM_SYSCOLORCHANGE, 0, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

Win32Control* Win32Control::FromHandle(HWND window) {
  // Every control is a direct child of a form; the user data of other windows is not ours.
  if (window == nullptr) {
    return nullptr;
  }
  HWND parent = GetAncestor(window, GA_PARENT);
  if (parent != GetAncestor(window, GA_ROOT) || Win32Form::FromWindow(parent) == nullptr) {
    return nullptr;
  }
  return TiedPeer<Win32Control>(window);
}

const AccessibleElement* AccessibleElementOf(HWND control) {
  return Win32Control::FromHandle(control);
}

RECT Win32Control::BoxOnForm() const {
  const POINT scroll = form_.ScrollPosition();
  RECT box = bounds_;
  OffsetRect(&box, -scroll.x, -scroll.y);
  return box;
}

RECT Win32Control::ScreenBox() const {
  RECT box = BoxOnForm();
  MapWindowPoints(form_.Handle(), nullptr, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

void Win32Control::SetBounds(const Bounds& bounds) {
  if (kind_ == ControlKind::Label) {
    // Only where the label was and where it goes is drawn again.
    form_.InvalidateArea(BoxOnForm());
    bounds_ = RectOf(bounds);
    form_.InvalidateArea(BoxOnForm());
  } else {
    bounds_ = RectOf(bounds);
    if (handle_ != nullptr) {
      const RECT box = BoxOnForm();
      SetWindowPos(handle_, nullptr, box.left, box.top, bounds.Width, bounds.Height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(handle_, nullptr, TRUE);
    }
  }
  form_.ControlsChanged();
}

void Win32Control::SetShown(bool shown) {
  if (shown == shown_) {
    return;
  }
  shown_ = shown;
  if (handle_ != nullptr) {
    ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE);
  } else if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
    // What the system tells of a window's showing, told of the label.
    NotifyWinEvent(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, form_.Handle(), OBJID_CLIENT,
                   form_.ChildIdOf(*this));
  }
  form_.ControlsChanged();
}

void Win32Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (handle_ != nullptr) {
    EnableWindow(handle_, enabled ? TRUE : FALSE);
  }
}

void Win32Control::SetText(std::string_view text) {
  caption_ = Widen(text);
  if (nameFollowsCaption_) {
    accessibleName_ = caption_;
  }
  if (kind_ == ControlKind::Label) {
    form_.InvalidateArea(BoxOnForm());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form_.Handle(), OBJID_CLIENT, form_.ChildIdOf(*this));
    return;
  }
  if (handle_ == nullptr) {
    return;
  }
  settingText_ = true;
  SetWindowTextW(handle_, caption_.c_str());
  settingText_ = false;
  if (kind_ != ControlKind::Edit) {
    InvalidateRect(handle_, nullptr, TRUE);  // an edit field redraws itself
  }
}

std::string Win32Control::Text() const {
  return handle_ != nullptr ? WindowText(handle_) : Narrow(caption_);
}

TextSize Win32Control::MeasureText(std::string_view text) const {
  const SIZE size = TextSizeOnScreen(font_, Widen(text));
  return {size.cx, size.cy};
}

void Win32Control::Focus(bool selectAll) {
  form_.CreateControlWindows();
  if (handle_ == nullptr) {
    return;
  }
  SetFocus(handle_);
  if (selectAll) {
    SendMessageW(handle_, EM_SETSEL, 0, -1);
  }
  form_.FocusMoved(*this);
}

void Win32Control::ShowPressed(bool pressed) {
  if (handle_ != nullptr) {
    SendMessageW(handle_, BM_SETSTATE, pressed ? TRUE : FALSE, 0);
  }
}

void Win32Control::ReportTextEdited() {
  if (!settingText_) {
    events_.TextEdited();
  }
}

std::wstring Win32Control::AccessibleName() const {
  return announcement_.value_or(accessibleName_);
}

void Win32Control::Announce(std::string_view announcement) {
  announcement_ = Widen(announcement);
  // A windowed control is its own object; one the form draws is a child of the form's client.
  // Before the form makes its controls' windows nobody can read them: the name waits.
  if (DrawnByForm()) {
    RaiseAnnouncement(form_.Handle(), form_.ChildIdOf(*this), *announcement_);
  } else if (handle_ != nullptr) {
    RaiseAnnouncement(handle_, CHILDID_SELF, *announcement_);
  }
}

// Hidden, it holds no verdict of an earlier run that a reader could still come upon.
void Win32Control::Unannounce() {
  announcement_ = std::wstring();
}

void Win32Control::Paint(HDC context, const RECT& box) const {
  FillRect(context, &box, background_);
  HGDIOBJ previous = SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, textColour_);
  RECT text = box;
  text.left += padding_;
  text.top += padding_;
  DrawTextW(context, caption_.c_str(), static_cast<int>(caption_.size()), &text,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, previous);
}

void Win32Control::DrawButton(const DRAWITEMSTRUCT& item) const {
  HDC context = item.hDC;
  RECT frame = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(context, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

  const BitBtnFace face =
      BitBtnFaceOf(item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top,
                   TextSizeOnScreen(font_, caption_).cx, !glyphs_->Designed.Empty(), pressed,
                   form_.Scale(), 1.0);
  const Glyph& glyph = face.LargeGlyph ? glyphs_->Large : glyphs_->Designed;
  glyph.Draw(context, item.rcItem.left + face.Glyph.Left, item.rcItem.top + face.Glyph.Top,
             face.Glyph.Width);

  HGDIOBJ previous = SelectObject(context, font_);
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context,
               (item.itemState & ODS_DISABLED) != 0 ? GetSysColor(COLOR_GRAYTEXT) : textColour_);
  RECT caption = RectOf(face.Caption);
  OffsetRect(&caption, item.rcItem.left, item.rcItem.top);
  DrawTextW(context, caption_.c_str(), static_cast<int>(caption_.size()), &caption,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, previous);

  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(context, &focus);
  }
}
