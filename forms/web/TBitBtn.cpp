#include "TBitBtn.h"

#include "Peers.h"

// The layer draws it: its glyph left of its caption, the caption in its font's colour.
TBitBtn::TBitBtn(FormPeer& form, const ControlSettings& settings, TBitBtnKind kind)
    : TButton(std::make_unique<ControlPeer>(form, ControlKind::BitBtn, settings, 0, kind),
              settings) {}
