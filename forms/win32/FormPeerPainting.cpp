#include "Peers.h"

// The form draws its labels itself, in its own window: no window per label.

void FormPeer::InvalidateArea(const RECT& area) const {
  if (handle_ != nullptr && !IsRectEmpty(&area)) {
    InvalidateRect(handle_, &area, TRUE);
  }
}

void FormPeer::PaintClient(HDC context, const RECT& area) const {
  FillRect(context, &area, background_);
  for (const ControlPeer* control : controls_) {
    const RECT box = control->BoxOnForm();
    RECT meeting;
    if (control->Handle() == nullptr && control->Shown() &&
        IntersectRect(&meeting, &box, &area) != FALSE) {
      control->Paint(context, box);
    }
  }
}
