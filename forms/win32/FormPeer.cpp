#include <algorithm>
#include <span>

#include "Fonts.h"
#include "Peers.h"
#include "TApplication.h"
#include "WindowClass.h"
#include "WindowProcedure.h"
#include "shared/TabOrder.h"

namespace {

constexpr wchar_t FormClass[] = L"BiocompatForm";
constexpr int ScrollLine = 16;

const wchar_t* RegisteredFormClass(WNDPROC procedure) {
  static const bool registered = RegisterWindowClass(FormClass, procedure);
  return registered ? FormClass : nullptr;
}

// True for the first key-down of a key, not for the system's repeats while it is held.
bool FirstPress(const MSG& message) {
  return (message.lParam & (1 << 30)) == 0;
}

}  // namespace

FormPeer::FormPeer(const std::wstring& caption, RECT outer, COLORREF background, double scale,
                   BYTE charset)
    : background_(CreateSolidBrush(background)), scale_(scale), charset_(charset) {
  const ApplicationPeer* application = ApplicationPeer::Current();
  // Owned by the application window, the form has no taskbar button of its own.
  handle_ = CreateWindowExW(0, RegisteredFormClass(WindowProcedure), caption.c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top,
                            outer.right - outer.left, outer.bottom - outer.top,
                            application != nullptr ? application->Window() : nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (application != nullptr) {
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(application->Icon()));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(application->SmallIcon()));
  }
}

FormPeer::~FormPeer() {
  if (handle_ != nullptr) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  for (const SharedFont& font : fonts_) {
    DeleteObject(font.Handle);
  }
  DeleteObject(background_);
}

FormPeer* FormPeer::FromWindow(HWND window) {
  if (window == nullptr) {
    return nullptr;
  }
  HWND root = GetAncestor(window, GA_ROOT);
  wchar_t name[32] = {};
  if (root == nullptr || GetClassNameW(root, name, 32) == 0 ||
      std::wstring_view(name) != FormClass) {
    return nullptr;
  }
  return reinterpret_cast<FormPeer*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void FormPeer::Adopt(ControlPeer& control) {
  controls_.push_back(&control);
  // A later control lies above an earlier one where they overlap.
  SetWindowPos(control.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ControlsChanged();
}

HFONT FormPeer::FontFor(const TFont& font) {
  const auto same = [&font](const SharedFont& made) {
    return made.Name == font.Name && made.Height == font.Height && made.Underline == font.Underline;
  };
  if (const auto made = std::find_if(fonts_.begin(), fonts_.end(), same); made != fonts_.end()) {
    return made->Handle;
  }
  return fonts_
      .emplace_back(
          SharedFont{std::string(font.Name), font.Height, font.Underline, MakeFont(font, charset_)})
      .Handle;
}

void FormPeer::Forget(ControlPeer& control) {
  std::erase(controls_, &control);
  std::erase(tabStops_, &control);
}

void FormPeer::SetTabStops(std::vector<ControlPeer*> tabStops) {
  tabStops_ = std::move(tabStops);
}

void FormPeer::ControlsChanged() {
  UpdateScrollBars();
}

void FormPeer::FinishLoading() {
  loading_ = false;
  UpdateScrollBars();
}

bool FormPeer::IsMainForm() const {
  const TForm* main = Application->MainForm();
  return main != nullptr && &main->Peer() == this;
}

void FormPeer::ShowAtStart() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const WORD asked =
      (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : WORD{SW_SHOWNORMAL};
  ApplicationPeer* application = ApplicationPeer::Current();
  if (application != nullptr) {
    application->ShowOnTaskbar();
  }
  // Maximized or minimized when the system asks so at start; any other request is ignored.
  if (asked == SW_SHOWMINNOACTIVE && application != nullptr && IsMainForm()) {
    application->Minimize();
    return;
  }
  ShowWindow(handle_, asked == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(handle_);
}

ControlPeer* FormPeer::Focused() const {
  ControlPeer* focused = ControlPeer::FromHandle(GetFocus());
  return focused != nullptr && &focused->Form() == this ? focused : nullptr;
}

void FormPeer::Focus(ControlPeer& control) {
  SetFocus(control.Handle());
  EnsureVisible(control);
}

void FormPeer::FocusFirstTabStop() {
  ControlPeer* first = FirstTabStop(std::span<ControlPeer* const>(tabStops_),
                                    [](const ControlPeer* c) { return c->CanTakeFocus(); });
  // The window opens at its top left corner, wherever the first tab stop is.
  if (first != nullptr) {
    SetFocus(first->Handle());
  }
}

bool FormPeer::HandleKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  ControlPeer* focused = Focused();
  const bool onButton = focused != nullptr && (focused->Kind() == ControlKind::Button ||
                                               focused->Kind() == ControlKind::BitBtn);
  switch (message.wParam) {
    case VK_TAB: {
      if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) {
        return false;
      }
      const bool forward = GetKeyState(VK_SHIFT) >= 0;
      ControlPeer* next = NextTabStop(std::span<ControlPeer* const>(tabStops_), focused, forward,
                                      [](const ControlPeer* c) { return c->CanTakeFocus(); });
      if (next != nullptr) {
        Focus(*next);
        // Entering a field with the keyboard selects its whole text.
        if (next->Kind() == ControlKind::Edit) {
          SendMessageW(next->Handle(), EM_SETSEL, 0, -1);
        }
      }
      return true;
    }
    case VK_SPACE:
      // On a button the space bar clicks at once too, as Enter does: a click on its release
      // would be lost when Tab moves the focus while it is held.
      if (!onButton) {
        return false;
      }
      [[fallthrough]];
    case VK_RETURN:
      // Enter clicks the button with the focus, at once; in a field it does nothing.
      if (onButton && FirstPress(message) && IsWindowEnabled(focused->Handle())) {
        SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focused->Handle()), BN_CLICKED),
                     reinterpret_cast<LPARAM>(focused->Handle()));
      }
      return true;
    case VK_ESCAPE:
      // No button is the cancel button, and Escape closes nothing.
      return true;
    default:
      return false;
  }
}

void FormPeer::EnsureVisible(const ControlPeer& control) {
  RECT client;
  GetClientRect(handle_, &client);
  const RECT& bounds = control.Bounds();
  POINT target = scroll_;
  if (bounds.right > target.x + client.right) {
    target.x = bounds.right - client.right;
  }
  if (bounds.left < target.x) {
    target.x = bounds.left;
  }
  if (bounds.bottom > target.y + client.bottom) {
    target.y = bounds.bottom - client.bottom;
  }
  if (bounds.top < target.y) {
    target.y = bounds.top;
  }
  if (target.x != scroll_.x || target.y != scroll_.y) {
    ScrollTo(target.x, target.y);
  }
}

void FormPeer::UpdateScrollBars() {
  if (loading_ || updatingScrollBars_ || handle_ == nullptr) {
    return;
  }
  updatingScrollBars_ = true;
  POINT covered{0, 0};
  for (const ControlPeer* control : controls_) {
    if (control->Shown()) {
      covered.x = std::max(covered.x, control->Bounds().right);
      covered.y = std::max(covered.y, control->Bounds().bottom);
    }
  }
  // Showing one bar narrows the client area and may call for the other: twice settles it.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client;
    GetClientRect(handle_, &client);
    SCROLLINFO horizontal{sizeof(SCROLLINFO),
                          SIF_RANGE | SIF_PAGE,
                          0,
                          covered.x - 1,
                          static_cast<UINT>(client.right),
                          0,
                          0};
    SetScrollInfo(handle_, SB_HORZ, &horizontal, TRUE);
    SCROLLINFO vertical{sizeof(SCROLLINFO),
                        SIF_RANGE | SIF_PAGE,
                        0,
                        covered.y - 1,
                        static_cast<UINT>(client.bottom),
                        0,
                        0};
    SetScrollInfo(handle_, SB_VERT, &vertical, TRUE);
  }
  updatingScrollBars_ = false;
  // The system keeps the positions within the new ranges; the controls follow.
  ScrollTo(GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT));
}

void FormPeer::ScrollTo(int x, int y) {
  SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, x, 0};
  SetScrollInfo(handle_, SB_HORZ, &horizontal, TRUE);
  SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, y, 0};
  SetScrollInfo(handle_, SB_VERT, &vertical, TRUE);
  const POINT target{GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT)};
  if (target.x == scroll_.x && target.y == scroll_.y) {
    return;
  }
  ScrollWindowEx(handle_, scroll_.x - target.x, scroll_.y - target.y, nullptr, nullptr, nullptr,
                 nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  scroll_ = target;
}

void FormPeer::Scroll(int bar, WORD request) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(handle_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= ScrollLine;
      break;
    case SB_LINEDOWN:
      position += ScrollLine;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  if (bar == SB_HORZ) {
    ScrollTo(position, scroll_.y);
  } else {
    ScrollTo(scroll_.x, position);
  }
}

void FormPeer::Minimize() {
  ApplicationPeer* application = ApplicationPeer::Current();
  if (application != nullptr && IsMainForm()) {
    application->Minimize();
  } else {
    ShowWindow(handle_, SW_MINIMIZE);
  }
}

LRESULT CALLBACK FormPeer::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* peer = static_cast<FormPeer*>(creation->lpCreateParams);
    peer->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
  }
  auto* peer = reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (peer == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return Guarded([&] { return peer->Handle(message, wParam, lParam); }, 0);
}

LRESULT FormPeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(handle_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
      return 1;
    }
    case WM_COMMAND: {
      ControlPeer* control = ControlPeer::FromHandle(reinterpret_cast<HWND>(lParam));
      const WORD code = HIWORD(wParam);
      if (control != nullptr && &control->Form() == this && control->OnCommand &&
          ((code == BN_CLICKED && control->Kind() != ControlKind::Edit) ||
           (code == EN_CHANGE && control->Kind() == ControlKind::Edit))) {
        control->OnCommand();
      }
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const ControlPeer* control = ControlPeer::FromHandle(reinterpret_cast<HWND>(lParam));
      if (control == nullptr) {
        break;
      }
      auto context = reinterpret_cast<HDC>(wParam);
      SetTextColor(context, control->TextColour());
      SetBkColor(context, control->BackgroundColour());
      return reinterpret_cast<LRESULT>(control->BackgroundBrush());
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const ControlPeer* control = ControlPeer::FromHandle(item->hwndItem);
      if (control == nullptr || control->Kind() != ControlKind::BitBtn) {
        break;
      }
      control->DrawButton(*item);
      return TRUE;
    }
    case WM_SIZE:
      UpdateScrollBars();
      break;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      ScrollTo(scroll_.x, scroll_.y - notches * 3 * ScrollLine);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) {
          lastFocus_ = focus;
        }
        return 0;
      }
      if (HIWORD(wParam) == 0) {  // not while minimized
        // The first activation gives the focus to the first tab stop; later ones give it back
        // to the control that had it.
        ControlPeer* last = activatedOnce_ ? ControlPeer::FromHandle(lastFocus_) : nullptr;
        activatedOnce_ = true;
        if (last != nullptr && &last->Form() == this && last->CanTakeFocus()) {
          SetFocus(last->Handle());
        } else {
          FocusFirstTabStop();
        }
      }
      return 0;
    case WM_SETFOCUS:
      if (activatedOnce_) {
        ControlPeer* last = ControlPeer::FromHandle(lastFocus_);
        if (last != nullptr && last->CanTakeFocus()) {
          SetFocus(last->Handle());
        } else {
          FocusFirstTabStop();
        }
      }
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Minimize();
        return 0;
      }
      break;
    case WM_CLOSE:
      // Closing asks nothing; closing the main form ends the application.
      ShowWindow(handle_, SW_HIDE);
      if (OnClosed) {
        OnClosed();
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}
