/*
 * Builds a label with 2 pixels of room around its text.
 */
#include "TStaticText.h"

namespace {
constexpr int StaticTextPadding = 2;
}

TStaticText::TStaticText(FormPeer& form, const ControlSettings& settings)
    : TLabel(form, settings, ControlKind::StaticText, StaticTextPadding) {}
