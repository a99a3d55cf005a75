#pragma once

#include "TBitBtnKind.h"
#include "TButton.h"

// A button drawn with a glyph left of its caption, both centred, the caption in its font's
// colour.
class TBitBtn : public TButton {
 public:
  TBitBtn(FormPeer& form, const ControlSettings& settings, TBitBtnKind kind);
};
