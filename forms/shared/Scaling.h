#pragma once

#include <functional>

#include "TControl.h"
#include "TFont.h"

int Rounded(double value);

// How much larger the form's text is on this screen than on the designer's: the form's font
// follows the screen's resolution, and the layout follows the height of that font's text, as
// textHeight measures it.
double TextHeightScale(const TFont& designedFont, int designedPixelsPerInch, double screenDpi,
                       const std::function<int(const TFont&)>& textHeight);

// A control's settings with its edges and its font scaled, each to the nearest pixel.
ControlSettings ScaledSettings(const ControlSettings& designed, double scale);
