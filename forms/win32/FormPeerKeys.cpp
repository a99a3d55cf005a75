#include <span>

#include "Peers.h"
#include "shared/TabOrder.h"

// The form's own keys, which it takes before the control with the focus sees them.

namespace {

// True for the first key-down of a key, not for the system's repeats while it is held.
bool FirstPress(const MSG& message) {
  return (message.lParam & (1 << 30)) == 0;
}

}  // namespace

ControlPeer* FormPeer::Focused() const {
  ControlPeer* focused = ControlPeer::FromHandle(GetFocus());
  return focused != nullptr && &focused->Form() == this ? focused : nullptr;
}

void FormPeer::Focus(ControlPeer& control) {
  SetFocus(control.Handle());
  EnsureVisible(control);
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
