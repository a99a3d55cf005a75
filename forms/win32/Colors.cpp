/*
 * Turns a named colour into the value GDI draws with, reading scheme colours at each call, so a
 * kept result goes stale when the scheme changes.
 */
#include "Colors.h"

COLORREF ToColorRef(TColor color) {
  switch (color) {
    case clActiveCaption:
      return GetSysColor(COLOR_ACTIVECAPTION);
    case clInfoBk:
      return GetSysColor(COLOR_INFOBK);
    case clWindow:
      return GetSysColor(COLOR_WINDOW);
    case clWindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case clBtnFace:
      return GetSysColor(COLOR_BTNFACE);
    case clBtnText:
      return GetSysColor(COLOR_BTNTEXT);
    case clSilver:
      return RGB(192, 192, 192);
    case clRed:
      return RGB(255, 0, 0);
  }
  // A value without a case above becomes black.
  return RGB(0, 0, 0);
}
