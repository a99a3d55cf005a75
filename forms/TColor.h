#pragma once

// Named colours: system colours of the user's scheme, or fixed ones.
enum TColor {
  clActiveCaption,
  clInfoBk,
  clWindow,
  clWindowText,
  clBtnFace,
  clBtnText,
  clSilver,
  clRed,
};
