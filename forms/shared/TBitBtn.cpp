#include "TBitBtn.h"

// Unlike a push button, a bitmap button draws its caption in its font's colour.
TBitBtn::TBitBtn(FormPeer& form, const ControlSettings& settings, TBitBtnKind kind)
    : TButton(form, settings, {ControlKind::BitBtn, settings.Font.Color, 0, kind}) {}
