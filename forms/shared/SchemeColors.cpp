/*
 * Turns a named colour into constant red, green and blue values without asking the system.
 */
#include "SchemeColors.h"

RgbColor SchemeColor(TColor color) {
  switch (color) {
    case clActiveCaption:
      return {153, 180, 209};
    case clInfoBk:
      return {255, 255, 225};
    case clWindow:
      return {255, 255, 255};
    case clWindowText:
    case clBtnText:
      return {0, 0, 0};
    case clBtnFace:
      return {240, 240, 240};
    case clSilver:
      return {192, 192, 192};
    case clRed:
      return {255, 0, 0};
  }
  // Reached only by a value outside the cases above.
  return {0, 0, 0};
}
