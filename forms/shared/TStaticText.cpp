#include "TStaticText.h"

namespace {
constexpr int StaticTextPadding = 2;
}

TStaticText::TStaticText(QWidget* parent, const ControlSettings& settings)
    : TLabel(parent, settings, StaticTextPadding) {}
