#include <algorithm>

#include "Win32Control.h"
#include "Win32Form.h"

// The form scrolls its client area when it is smaller than what the controls cover; the
// controls keep their unscrolled places and move with the scroll position.

namespace {

constexpr int ScrollLine = 16;
constexpr int LinesPerWheelNotch = 3;

// One bar's range, from 0 to what the controls cover, and the page that the client area shows.
void SetBarRange(HWND window, int bar, LONG covered, LONG page) {
  SCROLLINFO info{
      sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, covered - 1, static_cast<UINT>(page), 0, 0};
  SetScrollInfo(window, bar, &info, TRUE);
}

// Moves one bar's thumb; the system keeps it within the range. Returns where it went.
int SetBarPosition(HWND window, int bar, int position) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
  SetScrollInfo(window, bar, &info, TRUE);
  return GetScrollPos(window, bar);
}

}  // namespace

void Win32Form::ControlsChanged() {
  UpdateScrollBars();
}

void Win32Form::FinishLoading() {
  loading_ = false;
  UpdateScrollBars();
}

void Win32Form::FocusMoved(const Win32Control& control) {
  // As the window opens, or returns to the focus it had, it keeps its scroll position.
  if (forwardingKey_) {
    EnsureVisible(control);
  }
}

void Win32Form::EnsureVisible(const Win32Control& control) {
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

void Win32Form::UpdateScrollBars() {
  if (loading_ || updatingScrollBars_ || handle_ == nullptr) {
    return;
  }
  updatingScrollBars_ = true;
  POINT covered{0, 0};
  for (const Win32Control* control : controls_) {
    if (control->Shown()) {
      covered.x = std::max(covered.x, control->Bounds().right);
      covered.y = std::max(covered.y, control->Bounds().bottom);
    }
  }
  // Showing one bar narrows the client area and may call for the other: twice settles it.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client;
    GetClientRect(handle_, &client);
    SetBarRange(handle_, SB_HORZ, covered.x, client.right);
    SetBarRange(handle_, SB_VERT, covered.y, client.bottom);
  }
  updatingScrollBars_ = false;
  // The system keeps the positions within the new ranges; the controls follow.
  ScrollTo(GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT));
}

void Win32Form::ScrollTo(int x, int y) {
  const POINT target{SetBarPosition(handle_, SB_HORZ, x), SetBarPosition(handle_, SB_VERT, y)};
  if (target.x == scroll_.x && target.y == scroll_.y) {
    return;
  }
  ScrollWindowEx(handle_, scroll_.x - target.x, scroll_.y - target.y, nullptr, nullptr, nullptr,
                 nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  scroll_ = target;
}

void Win32Form::ScrollByWheel(int delta) {
  const int notches = delta / WHEEL_DELTA;
  ScrollTo(scroll_.x, scroll_.y - notches * LinesPerWheelNotch * ScrollLine);
}

void Win32Form::Scroll(int bar, WORD request) {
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
