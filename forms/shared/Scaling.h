#pragma once

#include <string_view>

#include "TControl.h"
#include "TFont.h"

class BackEnd;

int Rounded(double value);

// How much larger the form's text is on this screen than on the designer's: the form's font
// follows the screen's resolution, and the layout follows the height of that font's text, as
// the back end measures it for a form with that caption.
double TextHeightScale(const TFont& designedFont, int designedPixelsPerInch, double screenDpi,
                       const BackEnd& backEnd, std::string_view caption);

// A control's settings with its edges and its font scaled, each to the nearest pixel.
ControlSettings ScaledSettings(const ControlSettings& designed, double scale);
