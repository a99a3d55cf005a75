#include <new>

#include "AccessibleFormClient.h"
#include "Peers.h"
#include "WindowClass.h"

// The form's window procedure: each message goes to the part of the form that answers it.

LRESULT FormPeer::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painting fills the whole area it draws
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC context = BeginPaint(handle_, &paint);
      PaintClient(context, paint.rcPaint);
      EndPaint(handle_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      // A themed button asks for the form behind its own box only: the rest is clipped away.
      HDC context = reinterpret_cast<HDC>(wParam);
      RECT area;
      if (GetClipBox(context, &area) == ERROR) {
        GetClientRect(handle_, &area);
      }
      PaintClient(context, area);
      return 0;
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
    case WM_MOUSEWHEEL:
      ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_ACTIVATE:
      Activated(wParam);
      return 0;
    case WM_SETFOCUS:
      FocusTaken();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Minimize();
        return 0;
      }
      break;
    case WM_SYSCOLORCHANGE:
      FollowColourScheme();
      break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETHIGHCONTRAST) {
        FollowColourScheme();
      }
      break;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (auto* client = new (std::nothrow) AccessibleFormClient(handle_)) {
          return client->Answer(wParam);
        }
      }
      break;
    case WM_SHOWWINDOW:
      // The controls' windows are made as the form first shows, with what loading and
      // OnCreate gave them: each change of a window before then would cost its own server calls.
      if (wParam != FALSE) {
        CreateControlWindows();
      }
      break;
    case WM_GETICON:
      // MAINICON is the class's and is answered here, never set: under Wine each WM_SETICON
      // on a top-level window converts both pictures for the window manager once more.
      return reinterpret_cast<LRESULT>(MainIcon(wParam));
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
