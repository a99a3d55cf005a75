#include "Colors.h"
#include "Win32Control.h"
#include "Win32Form.h"

// What the form's client area shows: its background and the labels it draws itself, no window
// for each, in the colours of the user's scheme.

void Win32Form::InvalidateArea(const RECT& area) const {
  if (handle_ != nullptr && !IsRectEmpty(&area)) {
    InvalidateRect(handle_, &area, TRUE);
  }
}

void Win32Form::FollowColourScheme() {
  DeleteObject(background_);
  background_ = CreateSolidBrush(ToColorRef(designedBackground_));
  for (Win32Control* control : controls_) {
    control->FollowColourScheme();
  }
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Win32Form::PaintClient(HDC context, const RECT& area) const {
  FillRect(context, &area, background_);
  for (const Win32Control* control : controls_) {
    const RECT box = control->BoxOnForm();
    RECT meeting;
    if (control->DrawnByForm() && control->Shown() &&
        IntersectRect(&meeting, &box, &area) != FALSE) {
      control->Paint(context, box);
    }
  }
}
