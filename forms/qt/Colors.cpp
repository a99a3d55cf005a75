#include "Colors.h"

QColor ToQColor(TColor color) {
  switch (color) {
    case clActiveCaption:
      return QColor(153, 180, 209);
    case clInfoBk:
      return QColor(255, 255, 225);
    case clWindow:
      return QColor(255, 255, 255);
    case clWindowText:
    case clBtnText:
      return QColor(0, 0, 0);
    case clBtnFace:
      return QColor(240, 240, 240);
    case clSilver:
      return QColor(192, 192, 192);
    case clRed:
      return QColor(255, 0, 0);
  }
  return QColor(0, 0, 0);
}
