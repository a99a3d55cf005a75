#pragma once

#include "TLabel.h"

// A static text: like a label, with 2 pixels of its colour around the text on each side.
class TStaticText : public TLabel {
 public:
  TStaticText(FormPeer& form, const ControlSettings& settings);
};
