/*
 * Sorts the named colours into fixed and system ones.
 */
#include "HighContrast.h"

namespace {

bool IsFixed(TColor color) {
  // With no default, a compiler can warn when a new colour is missing here.
  switch (color) {
    case clSilver:
    case clRed:
      return true;
    case clActiveCaption:
    case clInfoBk:
    case clWindow:
    case clWindowText:
    case clBtnFace:
    case clBtnText:
      break;
  }
  return false;
}

}  // namespace

TextColours ShownColours(TextColours designed, bool highContrast) {
  // Both colours change together: clRed on clBtnFace becomes clWindowText on clWindow.
  if (highContrast && (IsFixed(designed.Text) || IsFixed(designed.Background))) {
    return {clWindowText, clWindow};
  }
  return designed;
}
