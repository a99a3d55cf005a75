#include <new>

#include "AccessibleFormClient.h"
#include "Win32Control.h"
#include "Win32Form.h"
#include "WindowClass.h"

// The form's window procedure: each message goes to the part of the form that answers it.

LRESULT Win32Form::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_COMMAND:
      Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const Win32Control* control = Win32Control::FromHandle(reinterpret_cast<HWND>(lParam));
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
      const Win32Control* control = Win32Control::FromHandle(item->hwndItem);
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
    // The layer decides where the focus goes; nothing is reported while the window is
    // minimized, when the system gives it the activation without a control to focus.
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        events_.Deactivated();
      } else if (HIWORD(wParam) == 0) {
        events_.Activated();
      }
      return 0;
    case WM_SETFOCUS:
      if (IsIconic(handle_) == FALSE) {
        events_.Activated();
      }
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
      events_.Closed();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

// A pointer's click of a button, or the system's own by an assistive technology; the keys that
// click never reach a button. A field reports every change of its text, the program's own too.
void Win32Form::Command(HWND window, WORD code) {
  Win32Control* control = Win32Control::FromHandle(window);
  if (control == nullptr || &control->Form() != this) {
    return;
  }
  const bool field = control->Kind() == ControlKind::Edit;
  if (code == BN_CLICKED && !field) {
    control->ReportClicked();
  } else if (code == EN_CHANGE && field) {
    control->ReportTextEdited();
  }
}
