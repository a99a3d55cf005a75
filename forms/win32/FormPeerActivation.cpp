#include <span>

#include "Peers.h"
#include "shared/TabOrder.h"

// Where the focus goes as the form becomes active or is given the focus: the first tab stop
// the first time, the control that had it every later time.

void FormPeer::Activated(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(handle_, focus)) {
      lastFocus_ = focus;
    }
    return;
  }
  if (HIWORD(wParam) != 0) {  // not while minimized
    return;
  }
  const bool first = !activatedOnce_;
  activatedOnce_ = true;
  if (first) {
    FocusFirstTabStop();
  } else {
    RestoreFocus();
  }
}

void FormPeer::FocusTaken() {
  if (activatedOnce_) {
    RestoreFocus();
  }
}

void FormPeer::FocusFirstTabStop() {
  ControlPeer* first = FirstTabStop(std::span<ControlPeer* const>(tabStops_),
                                    [](const ControlPeer* c) { return c->CanTakeFocus(); });
  // The window opens at its top left corner, wherever the first tab stop is.
  if (first != nullptr) {
    SetFocus(first->Handle());
  }
}

void FormPeer::RestoreFocus() {
  ControlPeer* last = ControlPeer::FromHandle(lastFocus_);
  if (last != nullptr && &last->Form() == this && last->CanTakeFocus()) {
    SetFocus(last->Handle());
  } else {
    FocusFirstTabStop();
  }
}
