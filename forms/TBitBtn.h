#pragma once

#include "TButton.h"

// Stock kinds of bitmap buttons; each gives the button its glyph.
enum TBitBtnKind {
  bkCustom,
  bkIgnore,
};

// A button drawn with a glyph left of its caption, both centred, the caption in its font's
// colour.
class TBitBtn : public TButton {
 public:
  TBitBtn(FormPeer& form, const ControlSettings& settings, TBitBtnKind kind);
};
